#include "platform/base/ByteReader.h"

namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
}

qint64 ByteReader::remaining() const
{
    return device_.size() - device_.pos() + static_cast<qint64>(end_ - next_);
}

bool ByteReader::refill(std::size_t wanted)
{
    buffer_.resize(std::max({buffer_.size(), kBufferSize, wanted}));
    end_ -= next_;
    std::memmove(buffer_.data(), buffer_.data() + next_, end_);
    next_ = 0;
    while (end_ < wanted) {
        const qint64 count = device_.read(reinterpret_cast<char*>(buffer_.data() + end_),
                                          static_cast<qint64>(buffer_.size() - end_));
        if (count <= 0)
            return false;
        end_ += static_cast<std::size_t>(count);
    }
    return true;
}
