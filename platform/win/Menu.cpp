#include "platform/win/Menu.h"

#include <QAction>
#include <QMenu>

int Menu::GetMenuItemCount() const
{
    return menu_ ? int(menu_->actions().size()) : 0;
}

int Menu::GetMenuItemID(int position) const
{
    const QAction* entry = at(position);
    if (!entry || entry->menu<QMenu*>())
        return kPopupId;
    return entry->isSeparator() ? kSeparatorId : entry->data().toInt();
}

std::optional<Menu> Menu::GetSubMenu(int position) const
{
    const QAction* entry = at(position);
    QMenu* popup = entry ? entry->menu<QMenu*>() : nullptr;
    return popup ? std::optional(Menu(*popup)) : std::nullopt;
}

QString Menu::GetMenuString(int position) const
{
    const QAction* entry = at(position);
    return entry ? entry->text() : QString();
}

bool Menu::SetMenuString(int position, const QString& text)
{
    QAction* entry = at(position);
    if (entry)
        entry->setText(text);
    return entry;
}

bool Menu::EnableMenuItem(int id, bool enabled)
{
    QAction* command = find(id);
    if (command)
        command->setEnabled(enabled);
    return command;
}

bool Menu::CheckMenuItem(int id, bool checked)
{
    QAction* command = find(id);
    if (!command)
        return false;
    // Only a checked command is checkable, so that the others show no empty box.
    command->setCheckable(checked);
    command->setChecked(checked);
    return true;
}

bool Menu::IsMenuItemEnabled(int id) const
{
    const QAction* command = find(id);
    return command && command->isEnabled();
}

bool Menu::IsMenuItemChecked(int id) const
{
    const QAction* command = find(id);
    return command && command->isChecked();
}

bool Menu::EnableMenuItemAt(int position, bool enabled)
{
    QAction* entry = at(position);
    if (entry)
        entry->setEnabled(enabled);
    return entry;
}

bool Menu::IsMenuItemEnabledAt(int position) const
{
    const QAction* entry = at(position);
    return entry && entry->isEnabled();
}

QAction* Menu::at(int position) const
{
    if (!menu_ || position < 0 || position >= menu_->actions().size())
        return nullptr;
    return menu_->actions()[position];
}

QAction* Menu::find(int id) const
{
    const std::vector<QAction*> path = pathTo(id);
    return path.empty() ? nullptr : path.back();
}

std::vector<QAction*> Menu::pathTo(int id) const
{
    std::vector<QAction*> path;
    if (id != kSeparatorId && id != kPopupId && !findPath(id, path))
        path.clear();
    return path;
}

bool Menu::findPath(int id, std::vector<QAction*>& path) const
{
    if (!menu_)
        return false;
    for (QAction* entry : menu_->actions()) {
        path.push_back(entry);
        if (QMenu* popup = entry->menu<QMenu*>()) {
            if (Menu(*popup).findPath(id, path))
                return true;
        } else if (!entry->isSeparator() && entry->data().toInt() == id) {
            return true;
        }
        path.pop_back();
    }
    return false;
}
