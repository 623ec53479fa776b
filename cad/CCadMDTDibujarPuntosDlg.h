#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the points of the terrain model.
class CCadMDTDibujarPuntosDlg : public DrawingOptionDialog {
public:
    /// Dialog 32742.
    static constexpr int IDD = 32742;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadMDTDibujarPuntosDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
