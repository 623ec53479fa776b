#include "platform/base/HugePages.h"

#include <cstdint>
#include <malloc.h>
#include <new>
#include <sys/mman.h>

void adviseHugePages(void* block, std::size_t size)
{
    // Only advice: ordinary pages serve when it is refused.
    void* aligned = block;
    std::size_t alignedSize = size;
    if (std::align(kHugePageSize, kHugePageSize, aligned, alignedSize))
        madvise(aligned, alignedSize / kHugePageSize * kHugePageSize, MADV_HUGEPAGE);

        // The block is about to be filled. Without huge pages the system would stop at each of its pages,
        // some five hundred times a megabyte, to clear it; one request clears them all. Older systems refuse
        // it, and then the pages come one at a time as before.
#ifdef MADV_POPULATE_WRITE
    auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t end = (start + size) & ~std::uintptr_t{4095};
    start = (start + 4095) & ~std::uintptr_t{4095};
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#endif
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer's heap is its own.
void releaseFreeHeap() noexcept {}

// The sanitizer guards only what comes from the heap.
void* allocateHugePages(std::size_t size)
{
    return ::operator new(size, std::align_val_t(kHugePageSize));
}

void freeHugePages(void* block, std::size_t) noexcept
{
    ::operator delete(block, std::align_val_t(kHugePageSize));
}

#else

namespace {
std::size_t roundUp(std::size_t value)
{
    return (value + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
}
} // namespace

void releaseFreeHeap() noexcept
{
    malloc_trim(0);
}

void* allocateHugePages(std::size_t size)
{
    // Map one page too many and give back what lies outside the aligned block.
    size = roundUp(size);
    void* const mapped =
        mmap(nullptr, size + kHugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();

    const auto address = reinterpret_cast<std::uintptr_t>(mapped);
    const std::size_t lead = roundUp(address) - address;
    std::byte* const block = static_cast<std::byte*>(mapped) + lead;
    if (lead > 0)
        munmap(mapped, lead);
    munmap(block + size, kHugePageSize - lead);
    adviseHugePages(block, size);
    return block;
}

void freeHugePages(void* block, std::size_t size) noexcept
{
    munmap(block, roundUp(size));
}

#endif
