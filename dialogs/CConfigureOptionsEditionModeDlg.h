#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// How the map's edition mode works and looks: the length of freehand segments, the pick distance, what the
/// label of the mark shows, and the widths and colours of new trails, drag lines and the cross mark.
class CConfigureOptionsEditionModeDlg : public OptionDialog {
public:
    explicit CConfigureOptionsEditionModeDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
