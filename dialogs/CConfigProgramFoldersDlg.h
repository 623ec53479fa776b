#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// The folders in which the program finds trails to import and photos, and saves exports and map captures.
/// A folder chosen with its browse button is stored at once, so OK and Cancel only close the dialog.
class CConfigProgramFoldersDlg : public OptionDialog {
public:
    explicit CConfigProgramFoldersDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
