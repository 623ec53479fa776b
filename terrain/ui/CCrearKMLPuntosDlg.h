#pragma once

#include "core/ui/OptionDialog.h"

class CDefectoSendaro;

/// The options of the KMZ export of the points, edited in the settings' `crearKMLPuntos`. The two colour
/// check boxes are stored at once and make their colour, its label and its opacity available.
class CCrearKMLPuntosDlg : public OptionDialog {
public:
    explicit CCrearKMLPuntosDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
