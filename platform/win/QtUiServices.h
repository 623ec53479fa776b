/*
 * Implements UiServices with Qt's dialogs, child processes and the desktop's browser; it has no
 * state of its own, so the one instance in uiServices() serves every caller.
 */
#pragma once

#include "platform/win/UiServices.h"

/// The real services. Their windows open over the active window.
class QtUiServices : public UiServices {
public:
    int messageBox(const QString& text, const QString& caption, unsigned style) override;
    QStringList chooseFilesToOpen(const FileDialogRequest& request) override;
    QString chooseFileToSave(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& description, const QString& startFolder) override;
    std::optional<COLORREF> chooseColor(COLORREF initial) override;
    void runModal(Dialog& dialog) override;
    ProcessResult runProcess(const QString& program, const QStringList& arguments, WaitLimit limit) override;
    bool startProcess(const QString& program, const QStringList& arguments) override;

protected:
    // Protected, as in the base class, so that callers have to pass the address checks of
    // openUrl().
    bool openInBrowser(const QUrl& url) override;
};
