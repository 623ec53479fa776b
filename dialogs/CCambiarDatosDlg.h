#pragma once

#include "core/ui/OptionDialog.h"

struct StoredSettings;

/// Which fields of the selected rows a batch change sets, and to what. It edits `cambiarCampo` and
/// `valorCampo` of the settings, indexed by BatchItem, where they stay as the defaults of the next use.
///
/// A tick is stored as it is clicked, so Cancel keeps it; the values only by "Change", texts cut to 255
/// units. A list's value is the decimal index of its name ("-1" when no name is selected, as after opening
/// on an index that its table lacks): whoever applies the values checks the index against the table.
class CCambiarDatosDlg : public OptionDialog {
public:
    /// The lists take the names of the loaded language, which have to be filled by then.
    explicit CCambiarDatosDlg(StoredSettings* dft, QWidget* pParent = nullptr);
};
