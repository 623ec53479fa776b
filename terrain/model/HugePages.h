#pragma once

// A model of a million points fills hundreds of megabytes. Taking them from the system in ordinary pages
// costs about as much as triangulating, so large blocks ask for huge pages.

#include <cstddef>
#include <memory>
#include <vector>

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

/// A block that starts at a multiple of kHugePageSize. Throws std::bad_alloc.
void* allocateHugePages(std::size_t size);
void freeHugePages(void* block, std::size_t size) noexcept;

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

/// A temporary array that grows with the model.
template <class T>
using WorkArray = std::vector<T, HugePageAllocator<T>>;
