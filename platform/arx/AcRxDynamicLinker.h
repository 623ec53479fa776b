#pragma once

#include "platform/arx/Module.h"
#include "platform/arx/SystemRegistry.h"

#include <QStringList>

#include <list>

/// Loads and unloads modules. A module's name is that of its file without "lib" and the extension.
class AcRxDynamicLinker : public HostService {
public:
    /// Both report a failure as an error on the command line.
    bool loadModule(const QString& path);
    /// Takes the name, in any case, or the path. Fails for a module that has not unlocked itself.
    bool unloadModule(const QString& name);

    /// For the end of the program: the unlocked modules get their unload message, the newest first. Their
    /// code stays in memory, as Qt may still point into it while it shuts down.
    void shutDownModules();

    /// Allows the module to be unloaded. False when `application` is not a loaded module.
    bool unlockApplication(void* application);
    bool isApplication(const void* application) const;

private:
    struct Module {
        QString name;
        void* library;
        decltype(&acrxEntryPoint) entryPoint;
        /// The groups it registered while loading; they must not outlive its code.
        QStringList commandGroups = {};
        bool unlocked = false;
    };

    std::list<Module>::iterator find(const QString& name);
    bool start(Module& module);
    void release(std::list<Module>::iterator module);

    std::list<Module> modules_;
};

AcRxDynamicLinker& dynamicLinker();

/// A module's declaration that it copes with several documents. The host has one, so this only tells whether
/// `application` is a loaded module.
bool acrxRegisterAppMDIAware(void* application);
