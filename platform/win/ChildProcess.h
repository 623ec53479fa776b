#pragma once

// Outside programs. Every argument reaches the program as it stands: no shell ever sees it.

#include <QStringList>

#include <chrono>
#include <optional>

struct ProcessResult {
    enum class Status { Exited, NotStarted, Crashed, StillRunning };

    Status status = Status::Exited;
    int exitCode = 0; ///< Meaningful only for `Exited`.

    bool succeeded() const { return status == Status::Exited && exitCode == 0; }
};

/// How long to wait for a program; empty waits until it ends.
using WaitLimit = std::optional<std::chrono::milliseconds>;

namespace ChildProcess {

/// Runs `program` (a path, or a name looked up in PATH) without input or output, and waits for it without
/// running the event loop. A program that outlasts the limit is left running for as long as the
/// application is, since it may be halfway through rewriting a file.
ProcessResult run(const QString& program, const QStringList& arguments, WaitLimit limit = {});

/// Runs a program to its end and returns its standard output; nothing when it fails. One that writes more
/// than `maxBytes` or outlasts the limit has failed, and is stopped: its output was to come to us alone.
std::optional<QByteArray> readOutput(const QString& program, const QStringList& arguments, qint64 maxBytes,
                                     WaitLimit limit = {});

/// Starts a program that lives on by itself. False when it cannot be started.
bool start(const QString& program, const QStringList& arguments);

} // namespace ChildProcess
