#pragma once

#include <QString>

/// A service that modules reach by name.
class HostService {
public:
    HostService() = default;
    virtual ~HostService();
    Q_DISABLE_COPY_MOVE(HostService)
};

/// "DynamicLinker" (AcRxDynamicLinker), "ACAD_REGISTERED_COMMANDS" (AcEdCommandStack), "AcEditor" (AcEditor)
/// and "ClassDictionary" (ClassDictionary). The services live as long as the process.
class SystemRegistry {
public:
    /// Null when there is no such entry or it is of another class.
    template <class Service>
    Service* at(const QString& name) const
    {
        return dynamic_cast<Service*>(find(name));
    }

private:
    static HostService* find(const QString& name);
};

SystemRegistry acrxSysRegistry();
