#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// The map's provider, its position and zoom at the next start, whether it shows tile grid lines and way
/// points, and the widths and colours of what the map control draws: trails, selected segments, the mark
/// cross and contour lines.
class CConfigMapControlDlg : public OptionDialog {
public:
    explicit CConfigMapControlDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
