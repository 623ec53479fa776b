#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

/// Where a tool strip finds the picture of a button, by the button's resource name ("buttonSave.Image"). A
/// null pixmap leaves the button blank.
using ToolStripPictureSource = std::function<QPixmap(const QString& resourceName)>;

/// The pictures built into the module; null for a name that has none.
QPixmap toolStripPicture(const QString& resourceName);
