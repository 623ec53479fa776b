#pragma once

#include "platform/arx/SystemRegistry.h"

#include <list>

/// Stands for an entity class that a module defines, so that other modules can recognise its entities
/// (AcDbEntity::isKindOf) without linking to it. Such a module must not unlock itself: the drawing needs its
/// code.
struct ClassDescriptor {
    QString name;
};

class ClassDictionary : public HostService {
public:
    /// Registers the name unless it is known. A descriptor lives as long as the process.
    const ClassDescriptor* add(const QString& name);
    /// Null when no module has registered the name.
    const ClassDescriptor* at(const QString& name) const;

private:
    std::list<ClassDescriptor> descriptors_;
};

ClassDictionary& classDictionary();
