#pragma once

#include "cad/DrawingOptionDialog.h"

class CDefectoSendaro;

/// The options of drawing the map as a picture: what it shows, and the layer of the pictures.
class CCadDibujarImagenMapaDlg : public DrawingOptionDialog {
public:
    /// Dialog 18325.
    static constexpr int IDD = 18325;

    /// Edits the settings in place; what it stores stays stored after Cancel too.
    explicit CCadDibujarImagenMapaDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
