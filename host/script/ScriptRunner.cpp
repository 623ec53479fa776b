#include "host/script/ScriptRunner.h"

#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/DrawingDatabase.h"

#include <QCoreApplication>

ScriptRunner::ScriptRunner(const QString& script, CommandLineSink::Receiver transcript)
    : lines_(QString(script).remove(u'\r').split(u'\n')),
      sink_([this, transcript = std::move(transcript)](const QString& text) {
          printed_ += text;
          transcript(text);
      })
{
    // The end of the last line does not start another.
    if (lines_.back().isEmpty())
        lines_.pop_back();
}

void ScriptRunner::run()
{
    for (;;) {
        // The windows of modules get their turn between two lines, as they would between a user's.
        QCoreApplication::processEvents();
        commandInterpreter().runTypedText();
        const std::optional<UserAction> action = nextAction();
        if (!action)
            return;
        if (const auto* line = std::get_if<QString>(&*action))
            commandInterpreter().runLine(*line);
    }
}

UserAction ScriptRunner::waitForAction(const Prompt& prompt)
{
    const std::optional<UserAction> action = nextAction();
    if (!action)
        errorReported(QString("The script ends at the prompt \"%1\"").arg(prompt.text.trimmed()));
    return action.value_or(Escape{});
}

void ScriptRunner::errorReported(const QString& text)
{
    if (error_.isEmpty()) {
        error_ = text;
        errorLine_ = linesRead_;
    }
    stop();
}

std::optional<UserAction> ScriptRunner::nextAction()
{
    while (!stopped_ && linesRead_ < lines_.size()) {
        const QString& line = lines_[linesRead_++];
        if (line.trimmed() == u"!escape")
            return Escape{};
        if (line.startsWith(u'!'))
            check(line);
        else if (!line.startsWith(u'#'))
            return line;
    }
    return std::nullopt;
}

void ScriptRunner::check(const QString& directive)
{
    const QString name = directive.section(u' ', 0, 0);
    const QString argument = directive.section(u' ', 1).trimmed();
    if (name == u"!expect" && !argument.isEmpty())
        expectPrinted(argument);
    else if (name == u"!entities")
        expectEntities(argument);
    else
        errorReported(QString("Cannot understand \"%1\".").arg(directive));
}

void ScriptRunner::expectPrinted(const QString& text)
{
    const qsizetype found = printed_.indexOf(text);
    if (found < 0)
        errorReported(QString("Expected \"%1\" on the command line.").arg(text));
    else
        printed_.remove(0, found + text.size());
}

void ScriptRunner::expectEntities(const QString& count)
{
    const QString actual = QString::number(workingDatabase().modelSpace().entities().size());
    if (actual != count)
        errorReported(QString("Expected %1 entities, but the drawing has %2.").arg(count, actual));
}
