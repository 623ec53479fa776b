#pragma once

#include "platform/base/ByteLayout.h"

#include <QSaveFile>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

/// Writes little-endian values and records into a file that replaces the old one only on commit().
/// Failures are remembered, so a writer needs no check until the end.
class ByteWriter {
public:
    explicit ByteWriter(const QString& path);
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    bool isOpen() const { return file_.isOpen(); }

    template <class T>
    void write(const T& value)
    {
        storeBytes(value, claim(storedSize<T>));
    }

    /// Writes 8-bit text as it is, with no terminator.
    void writeText(std::string_view text)
    {
        // memcpy, not a copy algorithm: the compiler turned that into a loop over single bytes.
        if (!text.empty())
            std::memcpy(claim(text.size()), text.data(), text.size());
    }

    /// Hands every byte written so far to the system; false once any of them could not be written.
    [[nodiscard]] bool flushBuffer();

    /// True when every byte is in the file at `path`; otherwise the previous file is left as it was.
    [[nodiscard]] bool commit();

private:
    std::byte* claim(std::size_t size)
    {
        if (buffer_.size() - used_ < size) {
            flush();
            buffer_.resize(std::max(buffer_.size(), size));
        }
        return buffer_.data() + std::exchange(used_, used_ + size);
    }

    /// Hands the buffer over: to the thread that writes a long file, or, for the last bytes of a short one,
    /// straight to the system.
    void flush(bool last = false);
    /// Waits until the thread that writes has written every buffer handed over, and ends it.
    void drain();
    /// The system's write; on the thread that writes, when there is one.
    void writeOut(const std::byte* data, std::size_t size);

    class Background;

    QSaveFile file_;
    std::vector<std::byte> buffer_;
    std::size_t used_ = 0;
    qint64 written_ = 0;
    qint64 startedUpTo_ = 0; ///< The disk has been asked to write the file up to here.
    bool good_;
    std::unique_ptr<Background> background_; ///< last: it ends before what it writes
};
