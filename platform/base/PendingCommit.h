#pragma once

#include "platform/base/ByteWriter.h"

#include <functional>
#include <memory>
#include <optional>
#include <thread>

/// Commits a written file on a thread of its own. Every byte is already handed to the system; what is left
/// is the wait until the disk holds them and the replacement of the older file, which for a file of a few
/// hundred megabytes takes as long again as writing it. Until then the older file stays where it was, so a
/// crash meanwhile loses only the new one. One commit at a time: wait() before the file is read or written
/// again.
class PendingCommit {
public:
    PendingCommit() = default;
    PendingCommit(const PendingCommit&) = delete;
    PendingCommit& operator=(const PendingCommit&) = delete;
    ~PendingCommit() { wait(); }

    /// Waits for the commit in progress, if any, and gives its result as wait() does; then starts committing
    /// `writer`. `finished` runs on the commit's thread once it is done; the result is then taken by wait().
    std::optional<bool> start(std::unique_ptr<ByteWriter> writer, std::function<void()> finished = {});

    bool pending() const { return thread_.joinable(); }

    /// Waits for the commit in progress, if any, and gives its result once: nothing when none was pending or
    /// its result was taken already.
    std::optional<bool> wait();

private:
    std::unique_ptr<ByteWriter> writer_;
    bool committed_ = false;
    std::thread thread_;
};
