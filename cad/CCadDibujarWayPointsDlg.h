#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the way points as flags, with their photos.
class CCadDibujarWayPointsDlg : public DrawingOptionDialog {
public:
    /// Dialog 22356.
    static constexpr int IDD = 22356;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadDibujarWayPointsDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
