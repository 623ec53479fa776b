#pragma once

#include <QString>

/// Saves the working database as an ASCII DXF file of release 2000. On failure an earlier file is left
/// intact.
[[nodiscard]] bool saveDxf(const QString& path);
