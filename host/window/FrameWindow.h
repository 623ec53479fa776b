#pragma once

#include "platform/arx/CommandLine.h"
#include "platform/arx/HostFrame.h"
#include "platform/arx/InputSource.h"

#include <QMainWindow>

#include <deque>

class CommandPane;
class PlanView;
class QEventLoop;

/// The host's window: the plan view above the command line. It shows what is printed and answers the prompts.
/// Closing it cancels them and runs QUIT.
class FrameWindow : public QMainWindow, public HostFrame, public InputSource {
public:
    FrameWindow();

    QWidget* frameWidget() override { return this; }
    void refreshDrawing() override;
    void scheduleTypedText() override;
    UserAction waitForAction(const Prompt& prompt) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// A prompt and the event loop it waits in; they nest when a module's window prompts during a command.
    struct Waiting {
        const Prompt& prompt;
        QEventLoop& loop;
    };

    void act(const UserAction& action);
    void runPending();
    void showPrompt();
    void takeFocus();

    PlanView* view_;
    CommandPane* pane_;
    CommandLineSink sink_;
    const Waiting* waiting_ = nullptr;
    /// What the user did that no command or prompt has taken yet: keys can arrive faster than prompts open.
    std::deque<UserAction> actions_;
    bool closing_ = false;
};
