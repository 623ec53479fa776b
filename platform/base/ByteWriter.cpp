#include "platform/base/ByteWriter.h"

#include <fcntl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

/// The buffers that wait for the thread that writes: enough that neither side waits for the other often,
/// few enough to cost little memory.
constexpr std::size_t kBuffersWaiting = 4;

/// The written part of a file from which the disk is asked to start writing, so that the disk works while
/// the writer goes on, and commit() finds little left to wait for.
constexpr qint64 kWriteBehind = qint64{8} << 20;

} // namespace

/// A file longer than one buffer is written by a thread of its own, so that the system's copy of one buffer
/// overlaps the making of the next.
class ByteWriter::Background {
public:
    explicit Background(ByteWriter& writer) : thread_([this, &writer] { run(writer); }) {}

    ~Background()
    {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    /// Queues `size` bytes of `buffer` and gives back an empty buffer of at least the usual size.
    std::vector<std::byte> handOver(std::vector<std::byte> buffer, std::size_t size)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return full_.size() < kBuffersWaiting; });
        full_.push_back({std::move(buffer), size});
        std::vector<std::byte> next;
        if (!empty_.empty()) {
            next = std::move(empty_.back());
            empty_.pop_back();
        }
        lock.unlock();
        changed_.notify_all();
        if (next.size() < kBufferSize)
            next.resize(kBufferSize);
        return next;
    }

private:
    struct Full {
        std::vector<std::byte> bytes;
        std::size_t size;
    };

    void run(ByteWriter& writer)
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return !full_.empty() || ending_; });
            if (full_.empty())
                return;
            Full next = std::move(full_.front());
            full_.pop_front();
            lock.unlock();
            writer.writeOut(next.bytes.data(), next.size);
            lock.lock();
            empty_.push_back(std::move(next.bytes));
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Full> full_;
    std::vector<std::vector<std::byte>> empty_;
    bool ending_ = false;
    std::thread thread_; // last: it starts when everything else is there
};

ByteWriter::ByteWriter(const QString& path)
    : file_(path), buffer_(kBufferSize),
      // Unbuffered, so that a full disk shows in our write() and not in a flush that commit() ignores.
      good_(!path.isEmpty() && file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
{
}

ByteWriter::~ByteWriter() = default;

void ByteWriter::flush(bool last)
{
    if (used_ == 0)
        return;
    const std::size_t size = std::exchange(used_, 0);
    if (!background_ && last) {
        writeOut(buffer_.data(), size);
        return;
    }
    if (!background_) {
        try {
            background_ = std::make_unique<Background>(*this);
        } catch (const std::system_error&) {
            // No thread to be had: the system writes while we wait.
            writeOut(buffer_.data(), size);
            return;
        }
    }
    buffer_ = background_->handOver(std::move(buffer_), size);
}

void ByteWriter::drain()
{
    // Its end writes what is queued, and the thread's writes happen before what follows here.
    background_.reset();
}

void ByteWriter::writeOut(const std::byte* data, std::size_t bytes)
{
    const auto size = static_cast<qint64>(bytes);
    good_ = good_ && file_.write(reinterpret_cast<const char*>(data), size) == size;
    written_ += size;
    if (good_ && written_ - startedUpTo_ >= kWriteBehind) {
        // Only a request: the commit still waits for every byte.
        sync_file_range(file_.handle(), startedUpTo_, written_ - startedUpTo_, SYNC_FILE_RANGE_WRITE);
        startedUpTo_ = written_;
    }
}

bool ByteWriter::flushBuffer()
{
    flush(true);
    drain();
    return good_;
}

bool ByteWriter::commit()
{
    return flushBuffer() && file_.commit();
}
