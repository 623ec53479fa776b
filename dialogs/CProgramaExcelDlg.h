#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// The folder of the spreadsheet program that opens exported tables, browsed for or searched among the
/// usual places. The folder is stored as soon as it is chosen, so OK and Cancel only close the dialog.
class CProgramaExcelDlg : public OptionDialog {
public:
    explicit CProgramaExcelDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
