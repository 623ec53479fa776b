#pragma once

#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QWidget;

/// A window's menu bar or one of its popups, as its owner reads and changes it: entries by their position in
/// this menu, commands by their id anywhere below it. It does not own what it stands for, and is valid while
/// the window's menu lives. A command is a QAction whose data is its id; a popup is the action of a QMenu.
class Menu {
public:
    /// `menu` is a QMenuBar or a QMenu.
    explicit Menu(QWidget& menu) : menu_(&menu) {}

    /// What GetMenuItemID() gives for a separator and for a popup.
    static constexpr int kSeparatorId = 0;
    static constexpr int kPopupId = -1;

    int GetMenuItemCount() const;
    /// The id of the command at `position`, kSeparatorId or kPopupId; kPopupId also for no entry.
    int GetMenuItemID(int position) const;
    /// The popup at `position`; none when that entry is not a popup.
    std::optional<Menu> GetSubMenu(int position) const;

    /// The text of the command or popup at `position`, key hint included; empty for no entry.
    QString GetMenuString(int position) const;
    /// Replaces it, keeping the entry's id or popup. False when there is no entry there.
    bool SetMenuString(int position, const QString& text);

    // The command `id` is searched for in this menu and in all its popups. False when there is none.
    bool EnableMenuItem(int id, bool enabled);
    bool CheckMenuItem(int id, bool checked);
    bool IsMenuItemEnabled(int id) const;
    bool IsMenuItemChecked(int id) const;

    /// Greys or enables the entry at `position`: a whole popup, when it is one.
    bool EnableMenuItemAt(int position, bool enabled);
    bool IsMenuItemEnabledAt(int position) const;

    /// The popups to open on the way from this menu to the command `id`, and that command; empty when
    /// there is no such command.
    std::vector<QAction*> pathTo(int id) const;

private:
    QAction* at(int position) const;
    QAction* find(int id) const;
    bool findPath(int id, std::vector<QAction*>& path) const;

    QPointer<QWidget> menu_;
};
