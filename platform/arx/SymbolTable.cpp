/*
 * Looks names up through a hash of their case-folded forms, while the entries keep the spelling
 * given.
 */
#include "platform/arx/SymbolTable.h"

#include "platform/arx/OwnCopy.h"

ObjectId SymbolTable::find(const QString& name) const
{
    return byFoldedName_.value(name.toCaseFolded());
}

void SymbolTable::add(const QString& name, ObjectId id)
{
    entries_.push_back({ownCopy(name), id});
    byFoldedName_.insert(entries_.back().name.toCaseFolded(), id);
}
