/*
 * Puts questions to the user through Qt's own dialogs and translates between the MB_ and ID
 * constants of the callers and Qt's buttons. Each window is built for one call, opens over the
 * active window and blocks until it ends, so nothing is kept between calls. Both file choosers go
 * through FileDialog, set the mode, offer a name and then run it; saving may run the same dialog
 * again. Processes and web addresses are handed straight on to ChildProcess and QDesktopServices.
 */
#include "platform/win/QtUiServices.h"

#include "platform/win/Dialog.h"
#include "platform/win/FileFilter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>

namespace {

QMessageBox::StandardButtons buttonsOf(unsigned style)
{
    // The button set is a number in the low four bits, not a group of flags, so it is masked out
    // and compared whole: MB_YESNO | MB_ICONWARNING is 0x34, which leaves 0x04.
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    // MB_OK, and a number that is not listed, such as 0x02.
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(unsigned style)
{
    // MB_ICONWARNING (0x30) holds the bits of both MB_ICONERROR and MB_ICONQUESTION, so testing
    // single bits would take a warning for an error.
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    // Cancel, and whatever else ends the box, so an unexpected result never reads as consent.
    default:
        return IDCANCEL;
    }
}

/// A Yes/No question has to be answered: Qt would take Escape or the close box for No, and to "save the
/// changes?" that answer loses them.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Swallows Escape while the question is open; other keys still reach Qt, so the buttons keep
    // working from the keyboard.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!needsAnswer() || !event->matches(QKeySequence::Cancel))
            QMessageBox::keyPressEvent(event);
    }

    // An ignored close event leaves the window open. hide() sends no close event, so
    // ModalWindowGuard can still end the box.
    void closeEvent(QCloseEvent* event) override
    {
        if (needsAnswer())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    // Exactly Yes and No: with a Cancel button Escape has a harmless meaning and is let through.
    // Once a button is clicked the box must be free to close.
    bool needsAnswer() const { return standardButtons() == (Yes | No) && !clickedButton(); }
};

// Keeps the parsed filters beside Qt's strings, so that the type selected in the dialog can be
// traced back to its extension.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(const FileDialogRequest& request)
        : QFileDialog(QApplication::activeWindow(), {}, request.startFolder),
          filters_(parseFileFilters(request.filter))
    {
        QStringList types;
        for (const FileFilter& type : filters_)
            types << type.toNameFilter();
        // selectedExtension() later compares against these same strings, so both have to come from
        // toNameFilter().
        setNameFilters(types);
        setDefaultSuffix(request.defaultExtension);
        // Without a default extension the suffix stays empty whichever type is selected, and
        // completed() then leaves names alone. Otherwise the suffix follows the selected type, and
        // a type with no extension of its own falls back to the requested one.
        if (!request.defaultExtension.isEmpty()) {
            connect(this, &QFileDialog::filterSelected, this, [this, fallback = request.defaultExtension] {
                setDefaultSuffix(selectedExtension().isEmpty() ? fallback : selectedExtension());
            });
        }
    }

    /// A name made from a trail's name may hold slashes, which must not lead into other folders.
    void offer(QString fileName)
    {
        // "Ruta 1/2" is offered as "Ruta 1_2"; a full path keeps its slashes, since there they do
        // name folders.
        selectFile(QDir::isAbsolutePath(fileName) ? fileName : fileName.replace('/', '_'));
    }

    QStringList choose() { return exec() == Accepted ? selectedFiles() : QStringList(); }

    /// Qt adds the extension only to a name without any dot, which leaves out "Mt. Blanc".
    QString completed(const QString& path) const
    {
        // The dot is part of the comparison: for the extension "kml", "a.KML" has a known type and
        // "akml" has not.
        const bool hasKnownType = std::ranges::any_of(filters_, [&](const FileFilter& type) {
            return path.endsWith('.' + type.extension(), Qt::CaseInsensitive);
        });
        // An existing file is taken under the name it has, so picking one with a foreign extension
        // does not turn into a new file beside it.
        if (hasKnownType || defaultSuffix().isEmpty() || selectedExtension().isEmpty() || QFile::exists(path))
            return path;
        return path + '.' + selectedExtension();
    }

private:
    QString selectedExtension() const
    {
        // Empty when no filter matches the selected string.
        const auto type = std::ranges::find(filters_, selectedNameFilter(), &FileFilter::toNameFilter);
        return type != filters_.end() ? type->extension() : QString();
    }

    std::vector<FileFilter> filters_;
};

} // namespace

int QtUiServices::messageBox(const QString& text, const QString& caption, unsigned style)
{
    MessageBox box(iconOf(style), caption, text, buttonsOf(style), QApplication::activeWindow());
    // Left to itself Qt guesses the format, and a text with angle brackets could be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    // Each set from buttonsOf() has a Yes or an Ok, so the default button always exists.
    box.setDefaultButton(box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return answerOf(box.exec());
}

QStringList QtUiServices::chooseFilesToOpen(const FileDialogRequest& request)
{
    FileDialog dialog(request);
    // `multiple` wins over `mustExist`: ExistingFiles is the mode that returns more than one file.
    if (request.multiple)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.offer(request.fileName);
    return dialog.choose();
}

QString QtUiServices::chooseFileToSave(const FileDialogRequest& request)
{
    FileDialog dialog(request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.offer(request.fileName);
    for (;;) {
        // Cancelling gives an empty list, and value(0) of that is an empty string rather than an
        // access out of range.
        const QString typed = dialog.choose().value(0);
        if (typed.isEmpty())
            return {};
        const QString path = dialog.completed(typed);
        // An unchanged name has already been through Qt's own overwrite question. If "Mt. Blanc"
        // was completed to an existing "Mt. Blanc.kml", the loop offers that full name, and
        // accepting it makes Qt ask; completed() then returns it unchanged and the loop ends.
        if (path == typed || !request.confirmOverwrite || !QFile::exists(path))
            return path;
        // The completed name is that of a file the user was not asked about.
        dialog.offer(path);
    }
}

QString QtUiServices::chooseFolder(const QString& description, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), description, startFolder);
}

std::optional<COLORREF> QtUiServices::chooseColor(COLORREF initial)
{
    // Cancelling gives an invalid colour, which becomes nullopt, so it cannot be confused with a
    // choice of black.
    const QColor color = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
    return color.isValid() ? std::optional(toColorRef(color)) : std::nullopt;
}

void QtUiServices::runModal(Dialog& dialog)
{
    dialog.exec();
}

ProcessResult QtUiServices::runProcess(const QString& program, const QStringList& arguments, WaitLimit limit)
{
    return ChildProcess::run(program, arguments, limit);
}

bool QtUiServices::startProcess(const QString& program, const QStringList& arguments)
{
    return ChildProcess::start(program, arguments);
}

// Checks nothing itself: openUrl() has tested the scheme and the host before it calls this.
bool QtUiServices::openInBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
