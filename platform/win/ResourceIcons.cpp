/*
 * Keeps one map from id to icon for the whole program; setting an id again replaces its icon.
 */
#include "platform/win/ResourceIcons.h"

#include <map>

namespace {

std::map<int, QIcon>& icons()
{
    // Built on first use, so a module may register icons during static initialization.
    static std::map<int, QIcon> byId;
    return byId;
}

} // namespace

void setResourceIcon(int id, const QIcon& icon)
{
    if (icon.isNull())
        icons().erase(id);
    else
        icons()[id] = icon;
}

QIcon resourceIcon(int id)
{
    const auto found = icons().find(id);
    return found == icons().end() ? QIcon() : found->second;
}
