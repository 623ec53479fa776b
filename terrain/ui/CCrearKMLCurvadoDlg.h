#pragma once

#include "core/ui/OptionDialog.h"

class CDefectoSendaro;

/// The options of the KMZ export of the contour lines, edited in the settings' `crearKMLCurvado`.
class CCrearKMLCurvadoDlg : public OptionDialog {
public:
    explicit CCrearKMLCurvadoDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
