#include "platform/base/HugePages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

void adviseHugePages(void* block, std::size_t size)
{
    // Only advice: ordinary pages serve when it is refused.
    if (std::align(kHugePageSize, kHugePageSize, block, size))
        madvise(block, size / kHugePageSize * kHugePageSize, MADV_HUGEPAGE);
}

#ifdef __SANITIZE_ADDRESS__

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
