#include "platform/arx/AcEditor.h"

#include <algorithm>

AcEditor& editor()
{
    // Never destroyed: a module's static reactor may leave it at any point of the process's exit.
    static AcEditor& instance = *new AcEditor;
    return instance;
}

AcEditorReactor::~AcEditorReactor()
{
    editor().removeReactor(this);
}

void AcEditor::addReactor(AcEditorReactor* reactor)
{
    if (reactor && !has(reactor))
        reactors_.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor)
{
    std::erase(reactors_, reactor);
}

void AcEditor::notify(Notification notification, const QString& name) const
{
    for (AcEditorReactor* reactor : std::vector(reactors_)) {
        if (has(reactor))
            (reactor->*notification)(name);
    }
}

bool AcEditor::has(const AcEditorReactor* reactor) const
{
    return std::ranges::find(reactors_, reactor) != reactors_.end();
}
