/*
 * Keeps each selection set in a process-wide map under a number that counts up from 1, so that a
 * set's name is little more than its key. A set stays there until acedSSFree() erases it.
 */
#include "platform/arx/SelectionSet.h"

#include "platform/arx/ResultCodes.h"

#include <map>

namespace {
std::map<std::uint32_t, std::vector<ObjectId>> sets;
std::uint32_t lastNumber = 0;
} // namespace

SelectionSetName createSelectionSet(std::vector<ObjectId> entities)
{
    sets.emplace(++lastNumber, std::move(entities));
    return {lastNumber, 0};
}

int acedSSLength(SelectionSetName set, int& length)
{
    const auto found = sets.find(set.first);
    if (found == sets.end())
        return RTERROR;
    length = static_cast<int>(found->second.size());
    return RTNORM;
}

int acedSSName(SelectionSetName set, int index, EntityName& entity)
{
    int length = 0;
    if (acedSSLength(set, length) != RTNORM || index < 0 || index >= length)
        return RTERROR;
    // The length check has found the set, so operator[] inserts no empty one here.
    entity = acdbGetAdsName(sets[set.first][index]);
    return RTNORM;
}

int acedSSFree(SelectionSetName set)
{
    return sets.erase(set.first) ? RTNORM : RTERROR;
}

int selectionSetCount()
{
    return static_cast<int>(sets.size());
}
