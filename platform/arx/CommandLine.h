#pragma once

#include <QString>

#include <functional>

/// Prints on the host's command line. Formats as formatText() does: C locale, UTF-8 "%s" arguments.
[[gnu::format(printf, 1, 2)]] void acutPrintf(const char* format, ...);

/// Receives everything printed on the command line while it lives. Sinks nest: the newest one gets the text.
/// Without any, the text goes to the standard output.
class CommandLineSink {
public:
    using Receiver = std::function<void(const QString&)>;

    explicit CommandLineSink(Receiver receiver);
    ~CommandLineSink();
    Q_DISABLE_COPY_MOVE(CommandLineSink)

private:
    Receiver receiver_;
};
