#include "host/script/AnswerQueue.h"

#include "platform/arx/CommandLine.h"
#include "platform/base/NumberText.h"
#include "platform/win/Dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>

#include <array>

namespace {

struct ButtonName {
    int button;
    const char* name;
};

constexpr std::array kButtonNames{ButtonName{IDYES, "Yes"}, ButtonName{IDNO, "No"},
                                  ButtonName{IDCANCEL, "Cancel"}, ButtonName{IDOK, "OK"}};

QString nameOf(int button)
{
    for (const auto& [id, name] : kButtonNames) {
        if (id == button)
            return name;
    }
    return QString::number(button);
}

std::optional<int> buttonNamed(const QString& word)
{
    for (const auto& [id, name] : kButtonNames) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return id;
    }
    return std::nullopt;
}

bool hasButton(unsigned style, int button)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return button == IDOK || button == IDCANCEL;
    case MB_YESNOCANCEL:
        return button == IDYES || button == IDNO || button == IDCANCEL;
    case MB_YESNO:
        return button == IDYES || button == IDNO;
    default:
        return button == IDOK;
    }
}

std::optional<COLORREF> colourIn(const QString& word)
{
    static const QRegularExpression pattern("^(\\d{1,3}),(\\d{1,3}),(\\d{1,3})$");
    const QRegularExpressionMatch match = pattern.match(word);
    if (!match.hasMatch())
        return std::nullopt;
    std::array<int, 3> parts{};
    for (int part = 0; part < 3; ++part) {
        parts[part] = parseInt(match.capturedView(part + 1)).value_or(256);
        if (parts[part] > 255)
            return std::nullopt;
    }
    return RGB(parts[0], parts[1], parts[2]);
}

QStringList fullPaths(const QStringList& paths)
{
    QStringList full;
    for (const QString& path : paths)
        full.append(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    return full;
}

QString describe(const FileDialogRequest& request, const char* action)
{
    const QString offered = QFileInfo(request.fileName).fileName();
    return QString("The dialog to %1%2").arg(action, offered.isEmpty() ? "" : " \"" + offered + '"');
}

bool isWithinReach(const QWidget& control, const Dialog& dialog)
{
    const auto* edit = qobject_cast<const QLineEdit*>(&control);
    return control.isVisibleTo(&dialog) && control.isEnabled() && !(edit && edit->isReadOnly());
}

} // namespace

std::optional<int> parseScriptId(const QString& word)
{
    static const QRegularExpression digits("^\\d{1,9}$");
    return digits.match(word).hasMatch() ? parseInt(word) : std::nullopt;
}

AnswerQueue::AnswerQueue(Failure failure) : failure_(std::move(failure)) {}

bool AnswerQueue::addAnswer(const QString& words, int line)
{
    const QString kindWord = words.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const QString rest = words.section(u' ', 1, -1, QString::SectionSkipEmpty).trimmed();
    Answer answer{Kind::Cancel, line, words.trimmed()};
    if (kindWord == u"box") {
        const std::optional<int> button = buttonNamed(rest);
        answer.kind = Kind::Box;
        answer.button = button.value_or(0);
        if (!button)
            return false;
    } else if (kindWord == u"open") {
        answer.kind = Kind::Open;
        answer.paths = fullPaths(QProcess::splitCommand(rest));
    } else if (kindWord == u"save" || kindWord == u"folder") {
        answer.kind = kindWord == u"save" ? Kind::Save : Kind::Folder;
        answer.paths = fullPaths({rest});
    } else if (kindWord == u"colour") {
        const std::optional<COLORREF> colour = colourIn(rest);
        answer.kind = Kind::Colour;
        answer.colour = colour.value_or(0);
        if (!colour)
            return false;
    } else if (kindWord != u"cancel" || !rest.isEmpty()) {
        return false;
    }
    if (answer.kind != Kind::Cancel && answer.kind != Kind::Box && answer.kind != Kind::Colour &&
        rest.isEmpty())
        return false;
    answers_.push_back(std::move(answer));
    return true;
}

bool AnswerQueue::addDialogAnswer(const QString& words, int line)
{
    QStringList parts = QProcess::splitCommand(words);
    if (parts.size() < 2)
        return false;
    const std::optional<int> templateId = parseScriptId(parts.takeFirst());
    const QString pressed = parts.takeLast();
    const std::optional<int> button = pressed.compare("ok", Qt::CaseInsensitive) == 0 ? IDOK
                                      : pressed.compare("cancel", Qt::CaseInsensitive) == 0
                                          ? IDCANCEL
                                          : parseScriptId(pressed);
    if (!templateId || !button)
        return false;
    Answer answer{Kind::Dialog, line, words.trimmed(), *button};
    answer.templateId = *templateId;
    for (const QString& field : parts) {
        const std::optional<int> id = parseScriptId(field.section(u'=', 0, 0));
        if (!field.contains(u'=') || !id)
            return false;
        answer.fields.emplace_back(*id, field.section(u'=', 1));
    }
    answers_.push_back(std::move(answer));
    return true;
}

std::pair<int, QString> AnswerQueue::firstUnused() const
{
    return answers_.empty() ? std::pair(0, QString())
                            : std::pair(answers_.front().line, answers_.front().words);
}

int AnswerQueue::messageBox(const QString& text, const QString& caption, unsigned style)
{
    const QString asker = QString("The message box \"%1\"").arg(text);
    const std::optional<Answer> answer = take(Kind::Box, asker);
    if (!answer)
        return IDCANCEL;
    if (!hasButton(style, answer->button)) {
        fail(QString("%1 has no button %2.").arg(asker, nameOf(answer->button)));
        return IDCANCEL;
    }
    // So that the script can check what it was asked.
    acutPrintf("\n[%s] %s [%s]", qUtf8Printable(caption), qUtf8Printable(text),
               qUtf8Printable(nameOf(answer->button)));
    return answer->button;
}

QStringList AnswerQueue::chooseFilesToOpen(const FileDialogRequest& request)
{
    const QString asker = describe(request, request.multiple ? "open files" : "open a file");
    const std::optional<Answer> answer = take(Kind::Open, asker);
    if (!answer)
        return {};
    if (!request.multiple && answer->paths.size() > 1) {
        fail(QString("%1 takes one file, and line %2 gives several.").arg(asker).arg(answer->line));
        return {};
    }
    for (const QString& path : answer->paths) {
        if ((request.mustExist || request.multiple) && !QFileInfo(path).isFile()) {
            fail(QString("%1 finds no file %2.").arg(asker, path));
            return {};
        }
    }
    return answer->paths;
}

QString AnswerQueue::chooseFileToSave(const FileDialogRequest& request)
{
    const std::optional<Answer> answer = take(Kind::Save, describe(request, "save a file"));
    return answer ? answer->paths.value(0) : QString();
}

QString AnswerQueue::chooseFolder(const QString& description, const QString& /*startFolder*/)
{
    const QString asker = QString("The folder dialog \"%1\"").arg(description);
    const std::optional<Answer> answer = take(Kind::Folder, asker);
    if (!answer)
        return {};
    if (!QFileInfo(answer->paths.value(0)).isDir()) {
        fail(QString("%1 finds no folder %2.").arg(asker, answer->paths.value(0)));
        return {};
    }
    return answer->paths.value(0);
}

std::optional<COLORREF> AnswerQueue::chooseColor(COLORREF /*initial*/)
{
    const std::optional<Answer> answer = take(Kind::Colour, "The colour dialog");
    return answer ? std::optional(answer->colour) : std::nullopt;
}

void AnswerQueue::runModal(Dialog& dialog)
{
    const QString asker = QString("Dialog %1 \"%2\"").arg(dialog.templateId()).arg(dialog.windowTitle());
    const std::optional<Answer> answer = take(Kind::Dialog, asker, dialog.templateId());
    // Unless it ends, the dialog gives Cancel.
    if (!answer)
        return;
    dialog.show();
    QString refusal;
    for (const auto& [id, text] : answer->fields) {
        if (refusal.isEmpty())
            refusal = enter(dialog, id, text);
    }
    if (refusal.isEmpty())
        refusal = press(dialog, answer->button);
    if (refusal.isEmpty() && dialog.isVisible())
        refusal = QString("stays open after the answer of line %1").arg(answer->line);
    if (!refusal.isEmpty()) {
        fail(QString("%1 %2.").arg(asker, refusal));
        dialog.EndDialog(IDCANCEL);
    }
}

auto AnswerQueue::take(Kind kind, const QString& asker, int templateId) -> std::optional<Answer>
{
    if (answers_.empty()) {
        fail(asker + " has no answer.");
        return std::nullopt;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    const bool isPicker = kind != Kind::Box && kind != Kind::Dialog;
    if (answer.kind == kind ? answer.templateId == templateId : answer.kind == Kind::Cancel && isPicker)
        return answer;
    fail(QString("%1 has no answer: line %2 answers something else (%3).")
             .arg(asker)
             .arg(answer.line)
             .arg(answer.words));
    return std::nullopt;
}

QString AnswerQueue::enter(Dialog& dialog, int id, const QString& text) const
{
    QWidget* control = dialog.GetDlgItem(id);
    if (!control)
        return QString("has no control %1").arg(id);
    if (!isWithinReach(*control, dialog))
        return QString("has its control %1 out of reach").arg(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // As it is typed: a validator and the length limit have their say.
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable()) {
        if (text != u"0" && text != u"1")
            return QString("has a check box or radio button %1, which takes 0 or 1").arg(id);
        const bool checked = text == u"1";
        if (button->isChecked() != checked)
            button->click();
        return button->isChecked() == checked ? QString() : QString("cannot set %1 to %2").arg(id).arg(text);
    }
    int found = -1;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        found = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        list->setCurrentIndex(found < 0 ? list->currentIndex() : found);
    } else if (auto* box = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> items = box->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        found = items.isEmpty() ? -1 : box->row(items.first());
        if (found >= 0)
            box->setCurrentRow(found);
    } else {
        return QString("has a control %1 that takes nothing").arg(id);
    }
    return found >= 0 ? QString() : QString("has no item \"%1\" in its list %2").arg(text).arg(id);
}

QString AnswerQueue::press(Dialog& dialog, int button) const
{
    auto* control = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(button));
    if (control && !isWithinReach(*control, dialog))
        return QString("has its button %1 out of reach").arg(button);
    if (control) {
        control->click();
        return {};
    }
    // Enter and Escape do without the buttons.
    QDialog& window = dialog;
    if (button == IDOK)
        window.accept();
    else if (button == IDCANCEL)
        window.reject();
    else
        return QString("has no button %1").arg(button);
    return {};
}
