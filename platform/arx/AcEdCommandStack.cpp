#include "platform/arx/AcEdCommandStack.h"

#include "platform/arx/OwnCopy.h"

AcEdCommandStack& commandStack()
{
    static AcEdCommandStack stack;
    return stack;
}

bool AcEdCommandStack::addCommand(const QString& group, const QString& globalName, const QString& localName,
                                  int flags, std::function<void()> function)
{
    if (globalName.isEmpty() || localName.isEmpty() || find(globalName) || find(localName))
        return false;
    commands_.push_back(
        {ownCopy(group), ownCopy(globalName), ownCopy(localName), flags, std::move(function)});
    return true;
}

bool AcEdCommandStack::removeGroup(const QString& group)
{
    const auto inGroup = [&](const Command& command) {
        return command.group.compare(group, Qt::CaseInsensitive) == 0;
    };
    return std::erase_if(commands_, inGroup) > 0;
}

std::optional<Command> AcEdCommandStack::find(QStringView name) const
{
    if (name.startsWith(u'_'))
        return findBy(&Command::globalName, name.mid(1));
    const std::optional<Command> local = findBy(&Command::localName, name);
    return local ? local : findBy(&Command::globalName, name);
}

QStringList AcEdCommandStack::groups() const
{
    QStringList names;
    for (const Command& command : commands_)
        names.append(command.group);
    names.removeDuplicates();
    return names;
}

std::optional<Command> AcEdCommandStack::findBy(QString Command::*field, QStringView name) const
{
    for (const Command& command : commands_) {
        if (name.compare(command.*field, Qt::CaseInsensitive) == 0)
            return command;
    }
    return std::nullopt;
}
