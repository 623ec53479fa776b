#pragma once

#include "core/ui/OptionDialog.h"

class CDefectoSendaro;

/// The options of the KMZ export of the triangles, edited in the settings' `crearKMLTriangulacion`.
class CCrearKMLTriangulacionDlg : public OptionDialog {
public:
    explicit CCrearKMLTriangulacionDlg(CDefectoSendaro* _dft, QWidget* pParent = nullptr);
};
