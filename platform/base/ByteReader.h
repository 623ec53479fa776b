#pragma once

#include "platform/base/ByteLayout.h"

#include <QIODevice>

#include <vector>

/// Reads little-endian values and records from an open random-access device through a buffer of its own.
class ByteReader {
public:
    explicit ByteReader(QIODevice& device) : device_(device) {}

    /// False, with `value` untouched, when the device ends or fails before the whole value.
    template <class T>
    [[nodiscard]] bool read(T& value)
    {
        if (end_ - next_ < storedSize<T> && !refill(storedSize<T>))
            return false;
        loadBytes(value, buffer_.data() + next_);
        next_ += storedSize<T>;
        return true;
    }

    /// Bytes not yet read; lets a reader check a stored count before it allocates for it. The device's size
    /// is taken once.
    qint64 remaining() const;

private:
    bool refill(std::size_t wanted);
    void askForWhatFollows();

    QIODevice& device_;
    std::vector<std::byte> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    mutable qint64 size_ = -1;
    qint64 askedUpTo_ = 0; ///< The end of the part of a file that the disk has been asked to read.
};
