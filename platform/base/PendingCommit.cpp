#include "platform/base/PendingCommit.h"

std::optional<bool> PendingCommit::start(std::unique_ptr<ByteWriter> writer, std::function<void()> finished)
{
    const std::optional<bool> before = wait();
    writer_ = std::move(writer);
    committed_ = false;
    // The thread owns the writer until wait() joins it; nothing else touches either meanwhile.
    thread_ = std::thread([this, finished = std::move(finished)] {
        committed_ = writer_->commit();
        if (finished)
            finished();
    });
    return before;
}

std::optional<bool> PendingCommit::wait()
{
    if (!thread_.joinable())
        return std::nullopt;
    thread_.join();
    // The writer goes on the thread that made it.
    writer_.reset();
    return committed_;
}
