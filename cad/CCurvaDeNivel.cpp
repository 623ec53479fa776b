#include "cad/CCurvaDeNivel.h"

#include "platform/arx/ClassDictionary.h"

const ClassDescriptor* CCurvaDeNivel::desc()
{
    // A descriptor lives as long as the process, so once found it is kept.
    static const ClassDescriptor* descriptor = nullptr;
    if (!descriptor)
        descriptor = classDictionary().at("CCurvaDeNivel");
    return descriptor;
}
