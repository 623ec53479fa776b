#include "platform/base/ByteWriter.h"

#include <fcntl.h>

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

/// The written part of a file from which the disk is asked to start writing, so that the disk works while
/// the writer goes on, and commit() finds little left to wait for.
constexpr qint64 kWriteBehind = qint64{8} << 20;

} // namespace

ByteWriter::ByteWriter(const QString& path)
    : file_(path), buffer_(kBufferSize),
      // Unbuffered, so that a full disk shows in our write() and not in a flush that commit() ignores.
      good_(!path.isEmpty() && file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
{
}

void ByteWriter::flush()
{
    const auto size = static_cast<qint64>(std::exchange(used_, 0));
    good_ = good_ && file_.write(reinterpret_cast<const char*>(buffer_.data()), size) == size;
    written_ += size;
    if (good_ && written_ - startedUpTo_ >= kWriteBehind) {
        // Only a request: the commit still waits for every byte.
        sync_file_range(file_.handle(), startedUpTo_, written_ - startedUpTo_, SYNC_FILE_RANGE_WRITE);
        startedUpTo_ = written_;
    }
}

bool ByteWriter::commit()
{
    flush();
    return good_ && file_.commit();
}
