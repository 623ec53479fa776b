#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the contour lines, interpolated and director ones on layers of their own.
class CCadMDTDibujarCurvasDlg : public DrawingOptionDialog {
public:
    /// Dialog 32741.
    static constexpr int IDD = 32741;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadMDTDibujarCurvasDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
