/*
 * Queues what the user does in the plan view and the command pane and hands it to prompts and
 * commands in order. While a prompt waits, an action ends its nested event loop and
 * waitForAction() returns it; otherwise a zero timer starts runPending(), which runs queued lines
 * as commands. Closing takes the same path: it cancels prompts with Escape and ends in _QUIT once
 * the interpreter is idle.
 */
#include "host/window/FrameWindow.h"

#include "host/window/CommandPane.h"
#include "host/window/PlanView.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/win/KeepFocusQuery.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>

FrameWindow::FrameWindow()
    : view_(new PlanView), pane_(new CommandPane), sink_([this](const QString& text) { pane_->print(text); })
{
    view_->onAction = pane_->onAction = [this](const UserAction& action) { act(action); };
    view_->setFocusPolicy(Qt::ClickFocus);
    view_->setFocusProxy(pane_);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(view_);
    splitter->addWidget(pane_);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({600, 160});
    setCentralWidget(splitter);
    setWindowTitle("CAD host");
    resize(1100, 760);
    pane_->setFocus();
}

void FrameWindow::refreshDrawing()
{
    view_->update();
}

void FrameWindow::scheduleTypedText()
{
    QTimer::singleShot(0, this, [this] { runPending(); });
}

UserAction FrameWindow::waitForAction(const Prompt& prompt)
{
    // While the window is closing no loop opens, and the empty queue gives Escape below, so a
    // command that goes on prompting is cancelled each time.
    if (actions_.empty() && !closing_) {
        QEventLoop loop;
        const Waiting waiting{prompt, loop};
        // waiting_ points to a local of this call, so the outer prompt must be put back before the
        // call returns.
        const Waiting* outer = std::exchange(waiting_, &waiting);
        showPrompt();
        takeFocus();
        loop.exec();
        waiting_ = outer;
        showPrompt();
    }
    // A prompt from outside a command has no runPending() below it to go on with what is left.
    scheduleTypedText();
    if (actions_.empty())
        return Escape{};
    const UserAction action = actions_.front();
    actions_.pop_front();
    return action;
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // The window stays open here; runPending() leaves the rest to _QUIT.
    event->ignore();
    closing_ = true;
    actions_.clear();
    act(Escape{});
}

void FrameWindow::act(const UserAction& action)
{
    actions_.push_back(action);
    // Commands run from the event loop and not inside the key event, which would keep the field busy.
    if (waiting_)
        waiting_->loop.quit();
    else
        scheduleTypedText();
}

void FrameWindow::runPending()
{
    CommandInterpreter& interpreter = commandInterpreter();
    // A prompt that was covered by an inner one may find actions left over; ending its loop lets
    // it take them.
    if (waiting_ && (closing_ || !actions_.empty()))
        waiting_->loop.quit();
    if (interpreter.isBusy())
        return;
    interpreter.runTypedText();
    while (!actions_.empty()) {
        // The action leaves the queue before it runs, because the command's own prompts take their
        // answers from the same queue.
        const UserAction action = actions_.front();
        actions_.pop_front();
        if (const auto* line = std::get_if<QString>(&action))
            interpreter.runLine(*line);
    }
    // The flag is cleared before _QUIT runs, so that prompts of that command wait for the user
    // again.
    if (std::exchange(closing_, false))
        interpreter.runLine("_QUIT");
}

void FrameWindow::showPrompt()
{
    const std::optional<Prompt> prompt = waiting_ ? std::optional(waiting_->prompt) : std::nullopt;
    view_->setPrompt(prompt);
    pane_->setPrompt(prompt);
}

void FrameWindow::takeFocus()
{
    if (QWidget* active = QApplication::activeWindow(); active && wantsToKeepFocus(*active))
        return;
    activateWindow();
    pane_->setFocus();
}
