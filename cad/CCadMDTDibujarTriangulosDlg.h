#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the triangles of the terrain model as lines.
class CCadMDTDibujarTriangulosDlg : public DrawingOptionDialog {
public:
    /// Dialog 32743.
    static constexpr int IDD = 32743;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadMDTDibujarTriangulosDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
