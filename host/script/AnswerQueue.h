#pragma once

#include "platform/win/QtUiServices.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

/// A template, control or button id as a script writes it: digits only.
std::optional<int> parseScriptId(const QString& word);

/// The answers a script gives in advance to the message boxes, pickers and modal dialogs of the windows, each
/// to the next one that comes. No message box or picker shows; a modal dialog shows while its answer types
/// into it and presses its button. One that comes without its answer, or finds an answer to something else
/// first, is a failure and gets Cancel. Processes and the browser are the real ones.
class AnswerQueue : public QtUiServices {
public:
    using Failure = std::function<void(const QString& text)>;

    /// `failure` hears of every window that did not get the answer it needed.
    explicit AnswerQueue(Failure failure);

    /// `words` is what follows "!answer" on the script's `line`. False when they make no answer.
    bool addAnswer(const QString& words, int line);
    /// `words` is what follows "!dialog". False when they make no answer.
    bool addDialogAnswer(const QString& words, int line);

    /// The line of the first answer that nothing has asked for yet, and its words; line 0 when none is left.
    std::pair<int, QString> firstUnused() const;

    int messageBox(const QString& text, const QString& caption, unsigned style) override;
    QStringList chooseFilesToOpen(const FileDialogRequest& request) override;
    QString chooseFileToSave(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& description, const QString& startFolder) override;
    std::optional<COLORREF> chooseColor(COLORREF initial) override;
    void runModal(Dialog& dialog) override;

private:
    enum class Kind { Box, Open, Save, Folder, Colour, Cancel, Dialog };

    struct Answer {
        Kind kind;
        int line;
        QString words;
        int button = 0;         ///< Of a box, or the button a dialog answer presses.
        QStringList paths = {}; ///< Full paths.
        COLORREF colour = 0;
        int templateId = 0;                               ///< Of a dialog answer.
        std::vector<std::pair<int, QString>> fields = {}; ///< Control ids and what they take.
    };

    /// The next answer, when it is one of `kind` (Cancel answers every picker); else a failure for `asker`.
    std::optional<Answer> take(Kind kind, const QString& asker, int templateId = 0);
    void fail(const QString& text) const { failure_(text); }
    /// Empty when the control took the text; else why it did not.
    QString enter(Dialog& dialog, int id, const QString& text) const;
    QString press(Dialog& dialog, int button) const;

    Failure failure_;
    std::deque<Answer> answers_;
};
