/*
 * Turns key presses in the input field into actions for the owner. An event filter on the field
 * sees each key first: Enter, Escape and the up and down arrows are handled here, other keys
 * mostly go on to the field. The prompt set last decides whether a blank enters the line or is
 * typed. onAction is called unchecked, so it must be set before the first key arrives.
 */
#include "host/window/CommandPane.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
constexpr int kHistoryLines = 5000;
}

CommandPane::CommandPane(QWidget* parent)
    : QWidget(parent), history_(new QPlainTextEdit(this)), prompt_(new QLabel(this)),
      input_(new QLineEdit(this))
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    history_->setReadOnly(true);
    history_->setMaximumBlockCount(kHistoryLines);
    history_->setFocusPolicy(Qt::NoFocus);
    prompt_->setTextFormat(Qt::PlainText);
    input_->installEventFilter(this);
    setFocusProxy(input_);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(history_, 0, 0, 1, 2);
    layout->addWidget(prompt_, 1, 0);
    layout->addWidget(input_, 1, 1);
    setPrompt(std::nullopt);
}

void CommandPane::print(const QString& text)
{
    // insertPlainText() works at the text cursor and replaces a selection; moving to the end first
    // keeps text selected with the mouse from being overwritten.
    history_->moveCursor(QTextCursor::End);
    history_->insertPlainText(text);
    history_->ensureCursorVisible();
}

void CommandPane::setPrompt(const std::optional<Prompt>& prompt)
{
    // Trimming comes first, so a trailing newline does not leave the label empty.
    prompt_->setText(prompt ? prompt->text.trimmed().section(u'\n', -1) : "Command:");
    blankEnters_ = !prompt || !prompt->allowBlanks;
}

bool CommandPane::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key());
}

bool CommandPane::handleKey(int key)
{
    // A line that starts with a parenthesis keeps its blanks: "(+ 1 2)" is typed whole and entered
    // with Return.
    const bool inExpression = input_->text().startsWith(u'(');
    if (key == Qt::Key_Return || key == Qt::Key_Enter ||
        (key == Qt::Key_Space && blankEnters_ && !inExpression)) {
        enter();
    } else if (key == Qt::Key_Escape) {
        input_->clear();
        onAction(Escape{});
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        recall(key == Qt::Key_Up ? -1 : 1);
    } else {
        return false;
    }
    return true;
}

void CommandPane::enter()
{
    const QString line = input_->text();
    input_->clear();
    if (!line.isEmpty())
        entered_.append(line);
    recalled_ = entered_.size();
    onAction(line);
}

void CommandPane::recall(int step)
{
    // With three stored lines the index runs from 0 to 3; at 3 value() finds nothing and returns
    // an empty string, which clears the field.
    recalled_ = std::clamp<qsizetype>(recalled_ + step, 0, entered_.size());
    input_->setText(entered_.value(recalled_));
}
