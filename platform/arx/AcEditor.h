#pragma once

#include "platform/arx/SystemRegistry.h"

#include <vector>

/// Hears of every command, nested ones included, by its global name: its start, then one of the three ends.
/// A reactor added while a command runs hears that command's end.
class AcEditorReactor {
public:
    AcEditorReactor() = default;
    /// Leaves the editor.
    virtual ~AcEditorReactor();
    Q_DISABLE_COPY_MOVE(AcEditorReactor)

    virtual void commandWillStart(const QString& /*name*/) {}
    virtual void commandEnded(const QString& /*name*/) {}
    /// The user answered one of its prompts with Escape.
    virtual void commandCancelled(const QString& /*name*/) {}
    /// It threw an exception, or said so itself.
    virtual void commandFailed(const QString& /*name*/) {}
};

class AcEditor : public HostService {
public:
    using Notification = void (AcEditorReactor::*)(const QString&);

    /// The editor does not own its reactors. Adding one twice, or removing an unknown one, does nothing.
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);

    /// Reactors may add and remove reactors meanwhile.
    void notify(Notification notification, const QString& name) const;

private:
    bool has(const AcEditorReactor* reactor) const;

    std::vector<AcEditorReactor*> reactors_;
};

AcEditor& editor();
