#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// How a trail exported as KML looks: the colour, opacity and width of its line, and the icons of its way
/// points, plain and under the pointer.
class CConfigKmlFileOptionsDlg : public OptionDialog {
public:
    explicit CConfigKmlFileOptionsDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
