#include "platform/arx/AcRxDynamicLinker.h"

#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/InputSource.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include <algorithm>
#include <dlfcn.h>

namespace {

QString moduleName(const QString& path)
{
    const QString name = QFileInfo(path).baseName();
    return name.startsWith(u"lib") && path.contains(u".so") ? name.mid(3) : name;
}

template <class Function>
Function findFunction(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

bool fail(const QString& text)
{
    reportError(text);
    return false;
}

} // namespace

AcRxDynamicLinker& dynamicLinker()
{
    static AcRxDynamicLinker linker;
    return linker;
}

bool acrxRegisterAppMDIAware(void* application)
{
    return dynamicLinker().isApplication(application);
}

bool AcRxDynamicLinker::loadModule(const QString& path)
{
    const QString name = moduleName(path);
    if (find(name) != modules_.end())
        return fail(QString("The module %1 is already loaded.").arg(name));

    // An absolute path keeps dlopen from searching the system's folders.
    void* library = dlopen(QFile::encodeName(QFileInfo(path).absoluteFilePath()), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail("Cannot load the module: " + QString::fromLocal8Bit(dlerror()));

    const auto version = findFunction<decltype(&acrxGetApiVersion)>(library, "acrxGetApiVersion");
    const auto entryPoint = findFunction<decltype(&acrxEntryPoint)>(library, "acrxEntryPoint");
    const bool isModule = version && entryPoint;
    if (!isModule || version() != kHostApiVersion) {
        dlclose(library);
        return fail(path + (isModule ? " was built for another version of this host." : " is not a module."));
    }

    const auto module = modules_.insert(modules_.end(), {name, library, entryPoint});
    if (start(*module))
        return true;
    release(module);
    return fail(QString("The module %1 could not start.").arg(name));
}

bool AcRxDynamicLinker::unloadModule(const QString& name)
{
    const auto module = find(moduleName(name));
    if (module == modules_.end())
        return fail(QString("The module %1 is not loaded.").arg(name));
    if (!module->unlocked)
        return fail(QString("The module %1 is locked and cannot be unloaded.").arg(module->name));
    module->entryPoint(AcRx::kUnloadAppMsg, &*module);
    release(module);
    return true;
}

void AcRxDynamicLinker::shutDownModules()
{
    for (; !modules_.empty(); modules_.pop_back()) {
        if (Module& module = modules_.back(); module.unlocked)
            module.entryPoint(AcRx::kUnloadAppMsg, &module);
    }
}

bool AcRxDynamicLinker::unlockApplication(void* application)
{
    if (!isApplication(application))
        return false;
    static_cast<Module*>(application)->unlocked = true;
    return true;
}

bool AcRxDynamicLinker::isApplication(const void* application) const
{
    return std::ranges::any_of(modules_, [&](const Module& module) { return &module == application; });
}

auto AcRxDynamicLinker::find(const QString& name) -> std::list<Module>::iterator
{
    return std::ranges::find_if(
        modules_, [&](const Module& module) { return module.name.compare(name, Qt::CaseInsensitive) == 0; });
}

bool AcRxDynamicLinker::start(Module& module)
{
    const QStringList groupsBefore = commandStack().groups();
    const bool started = module.entryPoint(AcRx::kInitAppMsg, &module) == AcRx::kRetOK;
    module.commandGroups = commandStack().groups();
    module.commandGroups.removeIf([&](const QString& group) { return groupsBefore.contains(group); });
    return started;
}

void AcRxDynamicLinker::release(std::list<Module>::iterator module)
{
    for (const QString& group : module->commandGroups)
        commandStack().removeGroup(group);
    // What the module left to deleteLater() has its destructors in the code about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dlclose(module->library);
    modules_.erase(module);
}
