#pragma once

#include <QString>

/// Writes `tilePath` from the member of a zip archive that has its file name, provided that it holds exactly
/// `size` bytes. Archives come from outside: nothing else is ever written, and after a failure not even that.
bool unpackTile(const QString& archive, const QString& tilePath, qint64 size);
