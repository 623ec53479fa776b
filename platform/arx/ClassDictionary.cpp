#include "platform/arx/ClassDictionary.h"

#include "platform/arx/OwnCopy.h"

#include <algorithm>

ClassDictionary& classDictionary()
{
    static ClassDictionary dictionary;
    return dictionary;
}

const ClassDescriptor* ClassDictionary::add(const QString& name)
{
    const ClassDescriptor* known = at(name);
    return known ? known : &descriptors_.emplace_back(ownCopy(name));
}

const ClassDescriptor* ClassDictionary::at(const QString& name) const
{
    const auto found = std::ranges::find(descriptors_, name, &ClassDescriptor::name);
    return found != descriptors_.end() ? &*found : nullptr;
}
