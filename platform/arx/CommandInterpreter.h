#pragma once

#include "platform/arx/InputSource.h"

struct Command;

/// Turns what is typed on the command line into commands and the answers to their prompts. A blank works like
/// Enter, so one line can hold several of both; after an error or an Escape the rest of it is dropped.
class CommandInterpreter {
public:
    /// Lives around the prompts of one input function. Outside a command, what is left of the line the user
    /// entered ends with it, instead of answering some later prompt.
    class Dialogue {
    public:
        Dialogue();
        ~Dialogue();
        Q_DISABLE_COPY_MOVE(Dialogue)
    };

    /// Runs a line the user entered, then the text its commands typed. Prompts that the line does not answer
    /// go to the input source. While the interpreter is busy the line waits like typed text.
    void runLine(const QString& line);

    /// See typeCommand().
    void type(const QString& text);
    /// Runs the text that waits, unless the interpreter is busy.
    void runTypedText();

    /// A command is running or a prompt is waiting.
    bool isBusy() const { return running_ || dialogues_ > 0; }

    /// Shows the prompt and returns one answer. Transparent commands typed instead are run on the way.
    UserAction ask(const Prompt& prompt);
    /// Reports an answer that made no sense and drops the rest of its line.
    void reject(const QString& reason);
    /// For a command that has reported its error: it ends as failed, and the rest of its line is dropped.
    void failCommand();

private:
    enum class Outcome { kEnded, kCancelled, kFailed };

    void runText(const QString& text);
    void runNext();
    void runNamed(const QString& name, bool insideAnother);
    Outcome call(const Command& command);
    UserAction nextAction(const Prompt& prompt);
    QString takeWord(bool allowBlanks);
    void scheduleTypedText() const;

    /// What is left of the text being run.
    QString input_;
    QString typed_;
    bool running_ = false;
    int dialogues_ = 0;
    /// That of the innermost command, so far.
    Outcome outcome_ = Outcome::kEnded;
};

CommandInterpreter& commandInterpreter();

/// Types on the command line, as in "_zoom _e ". The text runs once the current command, or the event handler
/// that typed it, has returned; it never answers a prompt of theirs.
void typeCommand(const QString& text);
