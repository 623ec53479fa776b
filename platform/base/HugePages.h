#pragma once

// Models, tiles and long tracks fill hundreds of megabytes. Taking those from the system in ordinary pages
// costs as much as all the work done on them, so large blocks ask for huge pages.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

/// A block that starts at a multiple of kHugePageSize. Throws std::bad_alloc.
void* allocateHugePages(std::size_t size);
void freeHugePages(void* block, std::size_t size) noexcept;

/// Asks for huge pages wherever they fit inside a block that has not been touched yet, and has the system
/// clear all its pages at once, since the block is about to be filled.
void adviseHugePages(void* block, std::size_t size);

/// Gives the memory that the heap keeps free back to the system. After a stage has freed many small blocks
/// the heap keeps them for later requests, which the records of the next stage never make: they take their
/// memory from the system too, and the freed blocks would stay resident beside them.
void releaseFreeHeap() noexcept;

/// An uninitialised array of megabytes that is about to be filled; null when there is no memory for it.
template <class T>
std::unique_ptr<T[]> makeLargeArray(std::size_t count)
{
    std::unique_ptr<T[]> array(new (std::nothrow) T[count]);
    if (array)
        adviseHugePages(array.get(), count * sizeof(T));
    return array;
}

template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class Other>
    HugePageAllocator(const HugePageAllocator<Other>&)
    {
    }

    T* allocate(std::size_t count)
    {
        return isLarge(count) ? static_cast<T*>(allocateHugePages(count * sizeof(T)))
                              : std::allocator<T>().allocate(count);
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if (isLarge(count))
            freeHugePages(block, count * sizeof(T));
        else
            std::allocator<T>().deallocate(block, count);
    }

    bool operator==(const HugePageAllocator&) const = default;

private:
    static bool isLarge(std::size_t count) { return count * sizeof(T) >= kHugePageSize; }
};

/// A temporary array that may grow to many megabytes.
template <class T>
using WorkArray = std::vector<T, HugePageAllocator<T>>;
