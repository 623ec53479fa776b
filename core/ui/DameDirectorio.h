#pragma once

#include "core/settings/SettingTypes.h"

namespace LibreriaVertano {

class DameDirectorio {
public:
    /// The folder the user chooses, starting from `dirActivo`; empty when they cancel.
    static QString SeleccionarDirectorio(const QString& descripcion, const QString& dirActivo);
};

} // namespace LibreriaVertano

/// Lets the user replace a folder setting. `title` is already translated. False, with `folder` unchanged,
/// when they cancel, or after an error message when the path does not fit: cut short, it would name another
/// folder.
bool SeleccionaDirectorio(SettingText& folder, const QString& title);
