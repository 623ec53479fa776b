#pragma once

#include <QIcon>

/// The icons that a module carries, by resource id, for the windows whose templates name them.
///
/// A module sets its icons when it loads and removes them (a null icon) when it unloads. A window whose icon
/// is not set gets none.
void setResourceIcon(int id, const QIcon& icon);

/// Null when no icon has that id.
QIcon resourceIcon(int id);
