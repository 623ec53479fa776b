#pragma once

#include "platform/arx/SystemRegistry.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// The command can run inside another: the user types its name after an apostrophe at a prompt.
inline constexpr int ACRX_CMD_TRANSPARENT = 1;
// These two concern entities selected before a command starts, which this host does not offer.
inline constexpr int ACRX_CMD_USEPICKSET = 2;
inline constexpr int ACRX_CMD_REDRAW = 4;

struct Command {
    QString group;
    QString globalName;
    QString localName;
    int flags;
    /// Fails by throwing a std::exception, whose text the user sees.
    std::function<void()> function;
};

/// The registered commands. Names of commands and groups are compared without regard to case.
class AcEdCommandStack : public HostService {
public:
    /// False when a name is empty or taken.
    bool addCommand(const QString& group, const QString& globalName, const QString& localName, int flags,
                    std::function<void()> function);
    /// False when there is no such group.
    bool removeGroup(const QString& group);

    /// By the name as typed: after "_" a global name, otherwise a local or else a global one.
    std::optional<Command> find(QStringView name) const;
    QStringList groups() const;

private:
    std::optional<Command> findBy(QString Command::*field, QStringView name) const;

    std::vector<Command> commands_;
};

AcEdCommandStack& commandStack();
