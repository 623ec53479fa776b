#pragma once

#include "platform/arx/InputSource.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// The command line: what was printed, the prompt, and the input field, where Up and Down recall earlier
/// lines.
class CommandPane : public QWidget {
public:
    explicit CommandPane(QWidget* parent = nullptr);

    void print(const QString& text);
    /// Without one the pane asks for a command.
    void setPrompt(const std::optional<Prompt>& prompt);

    /// An entered line, or Escape.
    std::function<void(const UserAction&)> onAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key);
    void enter();
    void recall(int step);

    QPlainTextEdit* history_;
    QLabel* prompt_;
    QLineEdit* input_;
    bool blankEnters_ = true;
    QStringList entered_;
    /// An index into entered_; its size stands for the new line.
    qsizetype recalled_ = 0;
};
