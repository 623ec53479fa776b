#pragma once

#include "platform/base/HugePages.h"

#include <cstdint>
#include <utility>

/// Memory for the millions of small records of terrain models and tracks. Records made one after another lie
/// one after another, so walking a list reads memory in order. A block goes back to the system with its last
/// record. For one thread only.
class RecordArena {
public:
    static constexpr std::size_t kAlignment = 8;

    /// While one lives, blocks that empty are kept for the records that follow instead of going back to the
    /// system: an operation that replaces many records by as many new ones then takes no new memory, which
    /// the system would have to clear first. Whatever is left over goes back when the last one ends.
    class Reuse {
    public:
        Reuse() { ++reusers_; }
        ~Reuse();
        Reuse(const Reuse&) = delete;
        Reuse& operator=(const Reuse&) = delete;
    };

    /// `size` is a small multiple of kAlignment. Throws std::bad_alloc.
    static void* allocate(std::size_t size)
    {
        if (kHugePageSize - used_ < size)
            startBlock();
        ++current_->records;
        return reinterpret_cast<std::byte*>(current_) + std::exchange(used_, used_ + size);
    }

    static void release(void* record) noexcept
    {
        auto* const block =
            reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(record) & ~(kHugePageSize - 1));
        if (--block->records == 0)
            retire(block);
    }

private:
    /// The start of a block; its records follow.
    struct alignas(kAlignment) Block {
        std::size_t records = 0;
        Block* nextSpare = nullptr;
    };

    /// Lets go of the current block when the module is unloaded.
    struct Closer {
        ~Closer();
    };

    static void startBlock();
    static void retire(Block* block) noexcept;

    static inline Block* current_ = nullptr;
    static inline Block* spares_ = nullptr; ///< Empty blocks kept for reuse, chained.
    static inline int reusers_ = 0;
    static inline std::size_t used_ = kHugePageSize;
    static Closer closer_;
};

/// Base of the records that live in the arena. Under AddressSanitizer they stay on the heap, where it sees
/// every leak and every use of a freed record.
struct ArenaRecord {
    static void* operator new(std::size_t size)
    {
#ifdef __SANITIZE_ADDRESS__
        return ::operator new(size);
#else
        return RecordArena::allocate(size);
#endif
    }
    static void operator delete(void* record) noexcept
    {
#ifdef __SANITIZE_ADDRESS__
        ::operator delete(record);
#else
        RecordArena::release(record);
#endif
    }
};
