/*
 * Opens, recycles and frees the huge-page blocks behind allocate() and release(), which call in
 * here only when a block runs out of room or empties.
 */
#include "core/base/RecordArena.h"

#include <new>

RecordArena::Closer RecordArena::closer_;

RecordArena::Closer::~Closer()
{
    // A block that still holds records of other static objects goes with the last of them.
    Block* const block = std::exchange(current_, nullptr);
    // A full mark makes the next allocate() open a new block.
    used_ = kHugePageSize;
    if (block && block->records == 0)
        retire(block);
}

RecordArena::Reuse::~Reuse()
{
    if (--reusers_ > 0)
        return;
    while (spares_)
        freeHugePages(std::exchange(spares_, spares_->nextSpare), kHugePageSize);
}

void RecordArena::startBlock()
{
    void* const memory =
        spares_ ? std::exchange(spares_, spares_->nextSpare) : allocateHugePages(kHugePageSize);
    current_ = new (memory) Block;
    used_ = sizeof(Block);
}

void RecordArena::retire(Block* block) noexcept
{
    if (block == current_) {
        // The emptied current block is rewound to just past its header, so the next record reuses
        // it.
        used_ = sizeof(Block);
    } else if (reusers_ > 0) {
        block->nextSpare = spares_;
        spares_ = block;
    } else {
        freeHugePages(block, kHugePageSize);
    }
}
