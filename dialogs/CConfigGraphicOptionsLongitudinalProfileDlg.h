#pragma once

#include "core/ui/OptionDialog.h"

class CDefectoSendaro;

/// How the longitudinal profile is drawn: scale, colours, widths, texts and grid, edited in the settings in
/// place. Colours and the maximum-scale box are stored at once, so Cancel keeps them.
class CConfigGraphicOptionsLongitudinalProfileDlg : public OptionDialog {
public:
    explicit CConfigGraphicOptionsLongitudinalProfileDlg(CDefectoSendaro* dft, QWidget* pParent = nullptr);
};
