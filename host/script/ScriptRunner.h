#pragma once

#include "host/script/AnswerQueue.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/InputSource.h"
#include "platform/win/ModalWindowGuard.h"
#include "platform/win/UiServices.h"

#include <QStringList>

class Dialog;

/// Takes the user's place while it lives, on the command line and in the windows of modules. Each line of
/// the script is entered on the command line, as a command or as the answer to the prompt that waits; an
/// empty line is a bare Enter. These lines are not entered:
///
///     # text                 a comment
///     !escape                presses Escape
///     !expect TEXT           checks that TEXT was printed, after the text that the previous !expect found
///     !entities N            checks that model space holds N entities
///     !menu ID               chooses the command ID of the menu of the front module window; it must be
///                            there and enabled
///     !close ID              presses the close box of the shown window of template ID
///     !caption ID TEXT       checks the caption of that window
///     !grab ID FILE          saves a picture of that window
///     !answer box Yes|No|Cancel|OK, !answer open PATH..., !answer save PATH, !answer folder PATH,
///     !answer colour R,G,B, !answer cancel
///                            answers the next message box or picker; the text of an answered box is printed
///     !dialog ID CTRL=TEXT... ok|cancel|BUTTON
///                            answers the next modal dialog, of template ID: types TEXT into the control
///                            CTRL (0 or 1 for a check box, an item's text for a list), then presses
///
/// Words of !answer open and !dialog are separated by blanks; one that holds blanks is written in double
/// quotes. The first error on the command line, failed check, window without its answer (it gets Cancel) or
/// modal window that waits for nobody ends the script; so does an answer that nothing asked for, at the end.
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
    /// Lets the windows and the typed text have their turn, as between a user's actions.
    void settle();
    void check(const QString& directive);
    void expectPrinted(const QString& text);
    void expectEntities(const QString& count);
    void chooseMenuItem(int id);
    void closeWindow(int templateId);
    void expectCaption(int templateId, const QString& caption);
    void grab(int templateId, const QString& path);
    Dialog* shownWindow(int templateId);
    void fail(const QString& text, int line);

    QStringList lines_;
    int linesRead_ = 0;
    bool stopped_ = false;
    QString error_;
    int errorLine_ = 0;
    /// What was printed after the last expected text.
    QString printed_;
    CommandLineSink sink_;
    AnswerQueue answers_;
    UiServicesOverride services_{answers_};
    ModalWindowGuard guard_;
};
