#pragma once

#include "platform/win/Dialog.h"
#include "platform/win/UiServices.h"
#include "tests/support/TestSupport.h"

#include <QUrl>

#include <functional>
#include <map>

/// Plays the user while it lives. Every call that was not announced with EXPECT_CALL or expectDialog() fails
/// the test and is answered with Cancel; so does an announced call that never comes.
///
///     ScriptedUiServices ui;
///     EXPECT_CALL(ui, chooseColor(RGB(255, 0, 0))).WillOnce(Return(RGB(0, 0, 255)));
class ScriptedUiServices : public UiServices {
public:
    ScriptedUiServices();
    ~ScriptedUiServices() override;

    MOCK_METHOD(int, messageBox, (const QString& text, const QString& caption, unsigned style), (override));
    MOCK_METHOD(QStringList, chooseFilesToOpen, (const FileDialogRequest&), (override));
    MOCK_METHOD(QString, chooseFileToSave, (const FileDialogRequest&), (override));
    MOCK_METHOD(QString, chooseFolder, (const QString& description, const QString& startFolder), (override));
    MOCK_METHOD(std::optional<COLORREF>, chooseColor, (COLORREF initial), (override));
    MOCK_METHOD(void, runModal, (Dialog&), (override));
    MOCK_METHOD(ProcessResult, runProcess, (const QString&, const QStringList&, WaitLimit), (override));
    MOCK_METHOD(bool, startProcess, (const QString&, const QStringList&), (override));
    MOCK_METHOD(bool, openInBrowser, (const QUrl&), (override));

    /// Expects one DoModal() of that template. `user` works the open window and has to end it.
    void expectDialog(int templateId, std::function<void(Dialog&)> user);

    /// Expects one message box with an OK button and the error icon.
    void expectError(const QString& text, const QString& caption = "Error!");

    /// Checks the calls announced so far and forgets them; as at the start, any other call then fails the
    /// test. (Mock::VerifyAndClearExpectations() alone would let every later call through unchecked.)
    void verifyAndReset();

private:
    void forbidUnannounced();

    UiServicesOverride override_{*this};
};

// What a user does to an open dialog. All go through the window, so they reach only what a mouse or a
// keyboard would.

/// `point` in the window's coordinates, menu bar included.
void clickAt(Dialog& dialog, QPoint point);
void click(Dialog& dialog, int id);

/// Replaces the text of an edit box.
void typeInto(Dialog& dialog, int id, const QString& text);

/// Each value into its control: a check box or radio button is clicked unless it already is as "1" (checked)
/// or "0" says; an edit box gets the text typed.
void fillIn(Dialog& dialog, const std::map<int, QString>& values);

void PrintTo(const Dialog& dialog, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
