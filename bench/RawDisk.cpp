/*
 * Reads and writes whole files through unbuffered QFile calls, with POSIX calls for syncing and
 * cache eviction.
 */
#include "bench/RawDisk.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Unbuffered, so fsync finds all the bytes already in the kernel; a short write returns false
    // unsynced.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
           fsync(file.handle()) == 0;
}

bool readRaw(const QString& path)
{
    QFile file(path);
    std::vector<char> buffer(1 << 20);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    // A read gives 0 at the end and -1 on an error; both stop the loop.
    while (file.read(buffer.data(), qint64(buffer.size())) > 0) {
    }
    return file.atEnd();
}

void dropFromCache(const QString& path)
{
    QFile file(path);
    // Length 0 means up to the end of the file; unsynced pages would stay cached.
    if (file.open(QIODevice::ReadOnly))
        posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
}
