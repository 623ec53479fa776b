#pragma once

// Thumbnails of photos: a copy of a small photo, or the photo resized by the image converter.

#include "platform/win/ChildProcess.h"

#include <QString>

#include <chrono>

/// The image converter, looked up in PATH, and how long a thumbnail is waited for.
inline constexpr const char* kImageConverter = "convert";
inline constexpr std::chrono::milliseconds kImageConverterWait{10'000};

/// Makes `thumbnail` from `photo` unless it exists, in which case it is used as it is: a copy of the photo
/// when that is at most `maximoKB` kilobytes (bytes / 1024), else the photo resized by the image converter to
/// `width` pixels across. The thumbnail's folder is created. True when the thumbnail exists afterwards.
///
/// The converter writes a file of its own beside the thumbnail, renamed to the thumbnail only when the
/// converter ended in time with success. One that outlasts its wait is left running (it may be writing), and
/// can leave only that file behind, never a half-written thumbnail; the next thumbnail of the same photo
/// removes it.
bool makeThumbnail(const QString& photo, const QString& thumbnail, int width, double maximoKB);

/// The arguments that make the converter write `photo` resized to `width` pixels across into `output`, as
/// JPEG whatever the output's name. Both paths are absolute.
QStringList converterArguments(const QString& photo, int width, const QString& output);
