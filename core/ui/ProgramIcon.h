#pragma once

#include <QIcon>

/// The resource id of the program's icon, which the main window and most dialogs carry in their templates.
inline constexpr int IDI_PROGRAM_ICON = 18283;

/// The program's icon, built into the module.
QIcon programIcon();

/// Makes the program's icon known to the windows under its resource id, or forgets it (before the module that
/// holds its picture is unloaded).
void registerProgramIcon(bool known);
