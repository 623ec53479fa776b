#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the selected trails in UTM coordinates.
class CCadDibujarRutasXYZDlg : public DrawingOptionDialog {
public:
    /// Dialog 22354.
    static constexpr int IDD = 22354;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadDibujarRutasXYZDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
