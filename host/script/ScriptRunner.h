#pragma once

#include "platform/arx/CommandLine.h"
#include "platform/arx/InputSource.h"

#include <QStringList>

/// Takes the user's place while it lives. Each line of the script is entered on the command line, as a
/// command or as the answer to the prompt that waits; an empty line is a bare Enter. These lines are not
/// entered:
///
///     # text          a comment
///     !escape         presses Escape
///     !expect TEXT    checks that TEXT was printed, after the text that the previous !expect found
///     !entities N     checks that model space holds N entities
///
/// The first error on the command line, or failed check, ends the script.
class ScriptRunner : public InputSource {
public:
    /// `transcript` gets everything that is printed.
    ScriptRunner(const QString& script, CommandLineSink::Receiver transcript);

    /// Runs to the end of the script, to its first error or to stop().
    void run();
    void stop() { stopped_ = true; }

    /// Empty while all is well.
    const QString& error() const { return error_; }
    /// The line at fault, counted from 1; 0 for an error before the first.
    int errorLine() const { return errorLine_; }

    UserAction waitForAction(const Prompt& prompt) override;
    void errorReported(const QString& text) override;

private:
    std::optional<UserAction> nextAction();
    void check(const QString& directive);
    void expectPrinted(const QString& text);
    void expectEntities(const QString& count);

    QStringList lines_;
    int linesRead_ = 0;
    bool stopped_ = false;
    QString error_;
    int errorLine_ = 0;
    /// What was printed after the last expected text.
    QString printed_;
    CommandLineSink sink_;
};
