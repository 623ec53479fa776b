#include "platform/base/ByteWriter.h"

namespace {
constexpr std::size_t kBufferSize = 256 * 1024;
}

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
}

bool ByteWriter::commit()
{
    flush();
    return good_ && file_.commit();
}
