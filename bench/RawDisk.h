#pragma once

// What the disk can do with no work on the bytes: the yardstick for our readers and writers.

#include <QString>

/// One write, synced as a saved file is.
bool writeRaw(const QString& path, const QByteArray& bytes);

/// Reads a file through a small buffer and keeps nothing.
bool readRaw(const QString& path);

/// Makes the next read of a file go to the disk.
void dropFromCache(const QString& path);
