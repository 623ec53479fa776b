#pragma once

#include "platform/win/ChildProcess.h"
#include "platform/win/Color.h"
#include "platform/win/WinConstants.h"

#include <QStringList>

#include <optional>

class Dialog;
class QUrl;

struct FileDialogRequest {
    QString filter{};           ///< "Text (*.x)|*.x|All files (*.*)|*.*||", already translated.
    QString defaultExtension{}; ///< Without the dot. The file type the user selects takes its place.
    QString startFolder{};
    QString fileName{}; ///< The name first offered. A full path also decides the start folder.

    bool mustExist = true;        ///< Opening only.
    bool multiple = false;        ///< Opening only; such files always have to exist.
    bool confirmOverwrite = true; ///< Saving only.
};

/// Everything that waits for the user or leaves the program. Windows reach it through uiServices() and in
/// no other way, so that tests can answer in the user's place. Texts are shown as they are given.
class UiServices {
public:
    virtual ~UiServices() = default;

    /// `style` is an MB_ set of buttons or-ed with an MB_ icon. Returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int messageBox(const QString& text, const QString& caption, unsigned style) = 0;

    /// These three return full paths, and nothing when the user cancels.
    virtual QStringList chooseFilesToOpen(const FileDialogRequest& request) = 0;
    virtual QString chooseFileToSave(const FileDialogRequest& request) = 0;
    virtual QString chooseFolder(const QString& description, const QString& startFolder) = 0;

    virtual std::optional<COLORREF> chooseColor(COLORREF initial) = 0;

    /// Shows a dialog until it ends. This is how Dialog::DoModal() waits; call that.
    virtual void runModal(Dialog& dialog) = 0;

    /// See ChildProcess.
    virtual ProcessResult runProcess(const QString& program, const QStringList& arguments,
                                     WaitLimit limit) = 0;
    virtual bool startProcess(const QString& program, const QStringList& arguments) = 0;

    /// Opens an http or https address in the browser; one that begins with "www." counts as http. Anything
    /// else is refused with false: addresses come from imported files, and other schemes can run programs.
    bool openUrl(const QString& address);

protected:
    virtual bool openInBrowser(const QUrl& url) = 0;
};

/// The services in force: the real ones, unless a UiServicesOverride is alive.
UiServices& uiServices();

class UiServicesOverride {
public:
    explicit UiServicesOverride(UiServices& services);
    ~UiServicesOverride();
    Q_DISABLE_COPY_MOVE(UiServicesOverride)

private:
    UiServices* previous_;
};
