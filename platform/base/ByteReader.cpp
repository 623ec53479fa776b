#include "platform/base/ByteReader.h"

#include <QFileDevice>

#include <fcntl.h>

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

/// How far ahead of the reader the disk is asked to read. The kernel's own read-ahead is a fraction of a
/// megabyte, so a reader that works on what it reads would otherwise wait for the disk at every refill.
constexpr qint64 kReadAhead = qint64{32} << 20;

} // namespace

void ByteReader::askForWhatFollows()
{
    const auto* const file = qobject_cast<const QFileDevice*>(&device_);
    const int handle = file ? file->handle() : -1;
    const qint64 position = device_.pos();
    if (handle < 0 || position + kReadAhead / 2 < askedUpTo_)
        return;
    const qint64 from = std::max(position, askedUpTo_);
    askedUpTo_ = position + kReadAhead;
    posix_fadvise(handle, from, askedUpTo_ - from, POSIX_FADV_WILLNEED);
}

qint64 ByteReader::remaining() const
{
    // Asking a file for its size is a system call, and readers ask before every list.
    if (size_ < 0)
        size_ = device_.size();
    return size_ - device_.pos() + static_cast<qint64>(end_ - next_);
}

bool ByteReader::refill(std::size_t wanted)
{
    buffer_.resize(std::max({buffer_.size(), kBufferSize, wanted}));
    end_ -= next_;
    std::memmove(buffer_.data(), buffer_.data() + next_, end_);
    next_ = 0;
    askForWhatFollows();
    while (end_ < wanted) {
        const qint64 count = device_.read(reinterpret_cast<char*>(buffer_.data() + end_),
                                          static_cast<qint64>(buffer_.size() - end_));
        if (count <= 0)
            return false;
        end_ += static_cast<std::size_t>(count);
    }
    return true;
}
