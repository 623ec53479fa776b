#pragma once

#include <QString>

#include <chrono>

/// How long 7-Zip may take to hand over one tile; one that hangs must not hold the window for ever.
constexpr std::chrono::seconds kUnpackLimit{10};

/// Writes `tilePath` from the member of a zip archive that has its file name, provided that it holds exactly
/// `size` bytes. Archives come from outside: nothing else is ever written, and after a failure (a 7-Zip that
/// outlasts `kUnpackLimit` included) not even that.
bool unpackTile(const QString& archive, const QString& tilePath, qint64 size);
