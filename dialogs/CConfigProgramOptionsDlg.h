#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// The program's options: when a trail is a loop, how photos are merged and resized, the grid's row
/// heights, the elevation search radius, and the colours of the status and coordinates lines, which two
/// samples show as they are picked.
class CConfigProgramOptionsDlg : public OptionDialog {
public:
    explicit CConfigProgramOptionsDlg(StoredSettings* dft, QWidget* pParent = nullptr);

private:
    static std::vector<OptionField> fields(StoredSettings& dft, CConfigProgramOptionsDlg* self);
};
