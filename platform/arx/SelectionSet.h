#pragma once

#include "platform/arx/ObjectId.h"

#include <QtGlobal>

#include <vector>

/// Names a selection set that the host keeps until acedSSFree(). A first word of 0 names none.
struct SelectionSetName {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

SelectionSetName createSelectionSet(std::vector<ObjectId> entities);

// These answer RTNORM, or RTERROR for an unknown set or index.
int acedSSLength(SelectionSetName set, int& length);
int acedSSName(SelectionSetName set, int index, EntityName& entity);
int acedSSFree(SelectionSetName set);

/// The sets not yet freed.
int selectionSetCount();

/// A name that frees its set when it goes.
struct SelectionSet : SelectionSetName {
    SelectionSet() = default;
    ~SelectionSet() { acedSSFree(*this); }
    Q_DISABLE_COPY_MOVE(SelectionSet)
};
