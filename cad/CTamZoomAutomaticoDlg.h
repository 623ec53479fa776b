#pragma once

#include "core/ui/OptionDialog.h"

/// Edits the size of the view that a double click on a row header of the trail table zooms to.
class CTamZoomAutomaticoDlg : public OptionDialog {
public:
    /// Dialog 20315.
    static constexpr int IDD = 20315;

    /// `tamZoom` in drawing units; the caller stores TamZoom after OK.
    explicit CTamZoomAutomaticoDlg(double tamZoom, QWidget* pParent = nullptr);

    /// Changes only when OK finds a number from 0.001 to 1000000.
    double TamZoom;
};
