#pragma once

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinConstants.h"

#include <QDialog>

#include <functional>
#include <memory>

/// A window built from a template, whose controls are found by their numeric ids (their "ctrlId" property).
///
/// The controls exist from DoModal() or Create() until the window is destroyed; the object outlives that
/// and can open its window again. Like any widget, it must not outlive its parent.
class Dialog : public QDialog {
public:
    explicit Dialog(DialogTemplate dialogTemplate, QWidget* parent = nullptr);

    int templateId() const { return template_.id; }

    /// Opens the window, waits until it ends and destroys it. Returns what was given to EndDialog().
    int DoModal();

    /// Opens the window modeless, destroying an earlier one first.
    void Create();

    /// Hides the window, and so ends DoModal(). Called from OnInitDialog(), the window never shows.
    void EndDialog(int result);

    /// Runs OnDestroy() and deletes the controls. Does nothing without a window.
    void DestroyWindow();

    bool hasWindow() const { return hasWindow_; }

    /// Null when there is no such control.
    QWidget* GetDlgItem(int id) const;

    /// A control that the template is known to have; asking for any other is a programming error.
    template <class Control = QWidget>
    Control& control(int id) const
    {
        auto* found = dynamic_cast<Control*>(GetDlgItem(id));
        if (!found)
            qFatal("Dialog %d has no control %d of the class asked for", templateId(), id);
        return *found;
    }

    /// Puts a control of another class in the place of a static. It takes over the id, the rectangle, the
    /// state and the tab position; a frame also the border, and a label the text and its layout.
    template <class Control, class... Arguments>
    Control& bindControl(int id, Arguments&&... arguments)
    {
        replacePlaceholder(id, std::make_unique<Control>(std::forward<Arguments>(arguments)...));
        return control<Control>(id);
    }

    /// The text of a static, edit box, check box, button or group box; other controls have none.
    QString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const QString& text);

    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked);

    /// Gives a control the focus; an edit box has its whole text selected.
    void GotoDlgCtrl(int id);

    /// Runs `handler` whenever the user clicks a button or check box, but not when the program ticks one.
    void onClick(int id, std::function<void()> handler);

protected:
    /// Runs once the controls exist, before the window shows.
    virtual void OnInitDialog() {}

    /// The button IDOK, and Enter even without that button.
    virtual void OnOK() { EndDialog(IDOK); }

    /// The button IDCANCEL, Escape and the close box.
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    /// The close box passes through here as SC_CLOSE, which tells it from Escape.
    virtual void OnSysCommand(unsigned command);

    virtual void OnDestroy() {}

    /// The answer to the host's keep-focus query.
    virtual bool onAcadKeepFocus() { return false; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void accept() final { OnOK(); }
    void reject() final { OnCancel(); }

    void createWindow();
    void replacePlaceholder(int id, std::unique_ptr<QWidget> replacement);

    DialogTemplate template_;
    bool hasWindow_ = false;
    bool ended_ = false;
};
