/*
 * Maps four fixed, case-sensitive names to the host's services and gives null for other names. The
 * registry object holds no state, so acrxSysRegistry() can return a new one each time.
 */
#include "platform/arx/SystemRegistry.h"

#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/AcEditor.h"
#include "platform/arx/AcRxDynamicLinker.h"
#include "platform/arx/ClassDictionary.h"

HostService::~HostService() = default;

HostService* SystemRegistry::find(const QString& name)
{
    if (name == u"DynamicLinker")
        return &dynamicLinker();
    if (name == u"ACAD_REGISTERED_COMMANDS")
        return &commandStack();
    if (name == u"AcEditor")
        return &editor();
    return name == u"ClassDictionary" ? &classDictionary() : nullptr;
}

SystemRegistry acrxSysRegistry()
{
    return {};
}
