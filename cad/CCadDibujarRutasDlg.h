#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the selected trails in map-pixel coordinates.
class CCadDibujarRutasDlg : public DrawingOptionDialog {
public:
    /// Dialog 22355.
    static constexpr int IDD = 22355;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadDibujarRutasDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
