#include "host/script/ScriptRunner.h"

#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/win/Dialog.h"

#include <QApplication>

namespace {

/// The active one among the shown windows that `fits`, else any of them.
Dialog* frontWindow(const std::function<bool(const Dialog&)>& fits)
{
    Dialog* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<Dialog*>(window);
        if (!dialog || !dialog->isVisible() || !fits(*dialog))
            continue;
        if (dialog->isActiveWindow())
            return dialog;
        found = found ? found : dialog;
    }
    return found;
}

} // namespace

ScriptRunner::ScriptRunner(const QString& script, CommandLineSink::Receiver transcript)
    : lines_(QString(script).remove(u'\r').split(u'\n')),
      sink_([this, transcript = std::move(transcript)](const QString& text) {
          printed_ += text;
          transcript(text);
      }),
      answers_([this](const QString& text) { errorReported(text); }), guard_([this](const QWidget& window) {
          errorReported(QString("Nothing answers the window \"%1\".").arg(window.windowTitle()));
      })
{
    // The end of the last line does not start another.
    if (lines_.back().isEmpty())
        lines_.pop_back();
}

void ScriptRunner::run()
{
    for (;;) {
        settle();
        const std::optional<UserAction> action = nextAction();
        if (!action)
            break;
        if (const auto* line = std::get_if<QString>(&*action))
            commandInterpreter().runLine(*line);
    }
    if (const auto [line, words] = answers_.firstUnused(); line > 0)
        fail(QString("Nothing asked for the answer \"%1\".").arg(words), line);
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
    fail(text, linesRead_);
}

void ScriptRunner::fail(const QString& text, int line)
{
    if (error_.isEmpty()) {
        error_ = text;
        errorLine_ = line;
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

void ScriptRunner::settle()
{
    // The windows of modules get their turn between two lines, as they would between a user's.
    QCoreApplication::processEvents();
    commandInterpreter().runTypedText();
}

void ScriptRunner::check(const QString& directive)
{
    const QString name = directive.section(u' ', 0, 0);
    const QString argument = directive.section(u' ', 1).trimmed();
    const std::optional<int> window = parseScriptId(argument.section(u' ', 0, 0));
    const QString rest = argument.section(u' ', 1).trimmed();
    bool understood = true;
    if (name == u"!expect" && !argument.isEmpty())
        expectPrinted(argument);
    else if (name == u"!entities")
        expectEntities(argument);
    else if (name == u"!menu" && window && rest.isEmpty())
        chooseMenuItem(*window);
    else if (name == u"!close" && window && rest.isEmpty())
        closeWindow(*window);
    else if (name == u"!caption" && window && !rest.isEmpty())
        expectCaption(*window, rest);
    else if (name == u"!grab" && window && !rest.isEmpty())
        grab(*window, rest);
    else if (name == u"!answer")
        understood = answers_.addAnswer(argument, linesRead_);
    else if (name == u"!dialog")
        understood = answers_.addDialogAnswer(argument, linesRead_);
    else
        understood = false;
    if (!understood)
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

void ScriptRunner::chooseMenuItem(int id)
{
    Dialog* window = frontWindow([](const Dialog& dialog) { return dialog.GetMenu().has_value(); });
    if (!window) {
        errorReported("No module window with a menu is shown.");
        return;
    }
    // The command may well close the window.
    const QString caption = window->windowTitle();
    switch (window->chooseMenuItem(id)) {
    case Dialog::MenuChoice::Chosen:
        settle();
        break;
    case Dialog::MenuChoice::NoSuchItem:
        errorReported(QString("The menu of \"%1\" has no command %2.").arg(caption).arg(id));
        break;
    case Dialog::MenuChoice::Grey:
        errorReported(QString("The command %2 of the menu of \"%1\" is grey.").arg(caption).arg(id));
        break;
    }
}

void ScriptRunner::closeWindow(int templateId)
{
    Dialog* window = shownWindow(templateId);
    if (window && window->windowFlags().testFlag(Qt::FramelessWindowHint))
        errorReported(QString("The window %1 has no close box.").arg(templateId));
    else if (window)
        window->close();
    settle();
}

void ScriptRunner::expectCaption(int templateId, const QString& caption)
{
    const Dialog* window = shownWindow(templateId);
    if (window && window->windowTitle() != caption) {
        errorReported(QString("The window %1 has the caption \"%2\", not \"%3\".")
                          .arg(templateId)
                          .arg(window->windowTitle(), caption));
    }
}

void ScriptRunner::grab(int templateId, const QString& path)
{
    Dialog* window = shownWindow(templateId);
    if (window && !window->grab().save(path))
        errorReported(QString("Cannot save a picture of the window %1 as %2.").arg(templateId).arg(path));
}

Dialog* ScriptRunner::shownWindow(int templateId)
{
    Dialog* window = frontWindow([&](const Dialog& dialog) { return dialog.templateId() == templateId; });
    if (!window)
        errorReported(QString("No window of template %1 is shown.").arg(templateId));
    return window;
}
