#include "platform/base/ByteReader.h"

#include <QFileDevice>

#include <fcntl.h>

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

/// How far ahead of the reader the disk is asked to read, so that a reader that works on what it reads does
/// not wait for the disk at every refill. The system takes such requests a few megabytes at a time.
constexpr qint64 kReadAhead = qint64{32} << 20;
constexpr qint64 kRequest = qint64{4} << 20;

} // namespace

void ByteReader::askForWhatFollows()
{
    const auto* const file = qobject_cast<const QFileDevice*>(&device_);
    const int handle = file ? file->handle() : -1;
    if (handle < 0)
        return;
    const qint64 position = device_.pos();
    askedUpTo_ = std::max(askedUpTo_, position);
    for (; askedUpTo_ < position + kReadAhead; askedUpTo_ += kRequest)
        posix_fadvise(handle, askedUpTo_, kRequest, POSIX_FADV_WILLNEED);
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
