#pragma once

#include "platform/win/DialogTemplate.h"
#include "platform/win/Menu.h"
#include "platform/win/WinConstants.h"

#include <QDialog>

#include <functional>
#include <memory>

class QMenu;
class QMenuBar;

/// A window built from a template, whose controls are found by their numeric ids (their "ctrlId" property).
///
/// The controls exist from DoModal() or Create() until the window is destroyed; the object outlives that
/// and can open its window again. Like any widget, it must not outlive its parent.
///
/// The template's menu, if any, stands above the client area, in which the controls keep the places the
/// template gives them.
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

    /// The area below the menu bar, in its own coordinates: those of the controls.
    QRect GetClientRect() const;

    /// None without a window, or when the template has no menu.
    std::optional<Menu> GetMenu() const;
    /// Shows the changes made to the menu bar's texts.
    void DrawMenuBar();

    enum class MenuChoice { Chosen, NoSuchItem, Grey };
    /// Does what a user does who opens the menus down to the command `id` and chooses it. Each popup on the
    /// way passes through OnInitMenuPopup() as it opens, and a grey popup or command cannot be chosen.
    MenuChoice chooseMenuItem(int id);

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

    /// A command of the menu was chosen.
    virtual void OnCommand(int /*id*/) {}

    /// A popup of the menu is about to open, at `position` in the menu bar or popup that holds it. Here its
    /// owner greys and checks its entries by the state of the program.
    virtual void OnInitMenuPopup(Menu /*popup*/, int /*position*/) {}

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
    void createMenuBar();
    void fillMenu(QWidget& menu, const std::vector<MenuItemTemplate>& items);
    void choose(QAction& command);
    void openPopup(QMenu& popup);
    void replacePlaceholder(int id, std::unique_ptr<QWidget> replacement);

    DialogTemplate template_;
    /// Parent of the controls, below the menu bar. Both exist while the window does.
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool hasWindow_ = false;
    bool ended_ = false;
};
