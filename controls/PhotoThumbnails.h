#pragma once

// Thumbnails of photos: a copy of a small photo, or the photo resized by the image converter; and photos
// turned a quarter round by the same converter.

#include "platform/win/ChildProcess.h"

#include <QString>

#include <chrono>

/// The image converter's name, and how long a thumbnail or a rotation is waited for.
inline constexpr const char* kImageConverter = "convert";
inline constexpr std::chrono::milliseconds kImageConverterWait{10'000};

/// The image converter: the one in the program folder when that folder holds it as a program, else the
/// name, which is looked up in PATH.
QString imageConverter();

/// Makes `thumbnail` from `photo` unless it exists, in which case it is used as it is: a copy of the photo
/// when that is at most `maximoKB` kilobytes (bytes / 1024), else the photo resized by the image converter to
/// `width` pixels across. The thumbnail's folder is created. True when the thumbnail exists afterwards.
///
/// The converter writes a file of its own beside the thumbnail, renamed to the thumbnail only when the
/// converter ended in time with success. One that outlasts its wait is left running (it may be writing), and
/// can leave only that file behind, never a half-written thumbnail; the next thumbnail of the same photo
/// removes it.
bool makeThumbnail(const QString& photo, const QString& thumbnail, int width, double maximoKB);

/// Turns a picture a quarter round clockwise in place, by the image converter. As for a thumbnail, the
/// converter writes a file of its own beside the picture, which replaces the picture only when the converter
/// ended in time with success; the picture is otherwise left as it was. True when it was replaced.
bool rotatePicture(const QString& picture);

/// The arguments that make the converter write `photo` resized to `width` pixels across into `output`, as
/// JPEG whatever the output's name. Both paths are absolute.
QStringList converterArguments(const QString& photo, int width, const QString& output);

/// The same for `picture` turned a quarter round clockwise.
QStringList rotationArguments(const QString& picture, const QString& output);
