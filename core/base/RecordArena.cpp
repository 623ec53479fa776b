#include "core/base/RecordArena.h"

#include <new>

RecordArena::Closer RecordArena::closer_;

RecordArena::Closer::~Closer()
{
    // A block that still holds records of other static objects goes with the last of them.
    Block* const block = std::exchange(current_, nullptr);
    used_ = kHugePageSize;
    if (block && block->records == 0)
        retire(block);
}

void RecordArena::startBlock()
{
    current_ = new (allocateHugePages(kHugePageSize)) Block;
    used_ = sizeof(Block);
}

void RecordArena::retire(Block* block) noexcept
{
    if (block == current_)
        used_ = sizeof(Block);
    else
        freeHugePages(block, kHugePageSize);
}
