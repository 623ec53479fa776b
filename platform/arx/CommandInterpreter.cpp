#include "platform/arx/CommandInterpreter.h"

#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/AcEditor.h"
#include "platform/arx/CommandExpression.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/HostFrame.h"
#include "platform/base/NumberText.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

QString echoOf(const UserAction& action)
{
    if (const auto* click = std::get_if<Click>(&action))
        return formatText("%.3f,%.3f", click->point[0], click->point[1]);
    const auto* text = std::get_if<QString>(&action);
    return text ? *text : "*Cancel*";
}

} // namespace

CommandInterpreter& commandInterpreter()
{
    static CommandInterpreter interpreter;
    return interpreter;
}

void typeCommand(const QString& text)
{
    commandInterpreter().type(text);
}

CommandInterpreter::Dialogue::Dialogue()
{
    ++commandInterpreter().dialogues_;
}

CommandInterpreter::Dialogue::~Dialogue()
{
    CommandInterpreter& interpreter = commandInterpreter();
    --interpreter.dialogues_;
    if (!interpreter.isBusy()) {
        interpreter.input_.clear();
        interpreter.scheduleTypedText();
    }
}

void CommandInterpreter::runLine(const QString& line)
{
    if (isBusy()) {
        type(line + u'\n');
        return;
    }
    runTypedText();
    runText(line + u'\n');
    runTypedText();
}

void CommandInterpreter::type(const QString& text)
{
    // Through a view, so that the characters are copied out of the caller's module.
    typed_.append(QStringView(text));
    scheduleTypedText();
}

void CommandInterpreter::runTypedText()
{
    while (!isBusy() && !typed_.isEmpty())
        runText(std::exchange(typed_, {}));
}

UserAction CommandInterpreter::ask(const Prompt& prompt)
{
    for (;;) {
        acutPrintf("%s%s", qUtf8Printable(prompt.text), prompt.text.endsWith(u' ') ? "" : " ");
        const UserAction action = nextAction(prompt);
        acutPrintf("%s", qUtf8Printable(echoOf(action)));

        const auto* text = std::get_if<QString>(&action);
        if (text && text->startsWith(u'\'') && !prompt.allowBlanks) {
            runNamed(text->mid(1), true);
            continue;
        }
        if (std::holds_alternative<Escape>(action))
            outcome_ = Outcome::kCancelled;
        return action;
    }
}

void CommandInterpreter::reject(const QString& reason)
{
    input_.clear();
    reportError(reason);
}

void CommandInterpreter::failCommand()
{
    input_.clear();
    outcome_ = Outcome::kFailed;
}

void CommandInterpreter::runText(const QString& text)
{
    const QScopedValueRollback running(running_, true);
    for (input_ = text; !input_.isEmpty();)
        runNext();
}

void CommandInterpreter::runNext()
{
    if (input_.startsWith(u'(')) {
        if (const std::optional<QString> lines = takeCommandExpression(input_))
            input_.prepend(*lines);
        else
            reject("The only expression understood is (command ...).");
    } else if (const QString name = takeWord(false); !name.isEmpty()) {
        acutPrintf("\nCommand: %s", qUtf8Printable(name));
        runNamed(name.startsWith(u'\'') ? name.mid(1) : name, false);
    }
}

void CommandInterpreter::runNamed(const QString& name, bool insideAnother)
{
    const std::optional<Command> command = commandStack().find(name);
    if (!command)
        return reject(QString("Unknown command \"%1\".").arg(name));
    if (insideAnother && !(command->flags & ACRX_CMD_TRANSPARENT))
        return reject(command->localName + " cannot run inside another command.");

    editor().notify(&AcEditorReactor::commandWillStart, command->globalName);
    switch (call(*command)) {
    case Outcome::kEnded:
        return editor().notify(&AcEditorReactor::commandEnded, command->globalName);
    case Outcome::kCancelled:
        return editor().notify(&AcEditorReactor::commandCancelled, command->globalName);
    case Outcome::kFailed:
        return editor().notify(&AcEditorReactor::commandFailed, command->globalName);
    }
}

CommandInterpreter::Outcome CommandInterpreter::call(const Command& command)
{
    const QScopedValueRollback outer(outcome_, Outcome::kEnded);
    try {
        command.function();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
        failCommand();
    }
    return outcome_;
}

UserAction CommandInterpreter::nextAction(const Prompt& prompt)
{
    if (input_.isEmpty()) {
        InputSource* source = InputSource::current();
        const UserAction action = source ? source->waitForAction(prompt) : Escape{};
        const auto* line = std::get_if<QString>(&action);
        if (!line)
            return action;
        input_ = *line + u'\n';
    }
    return takeWord(prompt.allowBlanks);
}

QString CommandInterpreter::takeWord(bool allowBlanks)
{
    const auto endsWord = [&](QChar c) { return c == u'\n' || (c == u' ' && !allowBlanks); };
    const qsizetype length = std::find_if(input_.cbegin(), input_.cend(), endsWord) - input_.cbegin();
    const QString word = QStringView(input_).left(length).toString();
    input_.remove(0, length + 1);
    return word;
}

void CommandInterpreter::scheduleTypedText() const
{
    if (HostFrame* frame = HostFrame::current(); frame && !typed_.isEmpty())
        frame->scheduleTypedText();
}
