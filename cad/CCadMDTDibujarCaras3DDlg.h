#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the triangles of the terrain model as 3D faces.
class CCadMDTDibujarCaras3DDlg : public DrawingOptionDialog {
public:
    /// Dialog 32740.
    static constexpr int IDD = 32740;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadMDTDibujarCaras3DDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
