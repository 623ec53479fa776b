#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// The options of the terrain model: the source of its heights, the contour lines, the margin and the point
/// limit of a build, and whether one model serves every trail of the file. They are edited in the settings
/// in place; a caller that cares whether the equidistance changed keeps its value from before.
class CConfigDTMDlg : public OptionDialog {
public:
    explicit CConfigDTMDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
