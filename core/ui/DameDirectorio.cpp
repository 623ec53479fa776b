/*
 * Lets the user pick a folder through the UI services and writes it to a setting only if it fits.
 * An empty answer counts as a cancel, and the present folder is the starting point.
 */
#include "core/ui/DameDirectorio.h"

#include "core/language/LeeString.h"
#include "core/ui/Messages.h"
#include "platform/win/UiServices.h"

#include <utility>

QString LibreriaVertano::DameDirectorio::SeleccionarDirectorio(const QString& descripcion,
                                                               const QString& dirActivo)
{
    return uiServices().chooseFolder(descripcion, dirActivo);
}

bool SeleccionaDirectorio(SettingText& folder, const QString& title)
{
    const QString chosen = LibreriaVertano::DameDirectorio::SeleccionarDirectorio(
        title.isEmpty() ? LeeString("Seleccione el directorio que desee") : title, folder.toQString());
    if (chosen.isEmpty())
        return false;
    // Counts UTF-16 units; a path of exactly `capacity` units still passes.
    if (std::cmp_greater(chosen.size(), SettingText::capacity)) {
        showError(LeeString("The path of that folder is too long."));
        return false;
    }
    folder = chosen;
    return true;
}
