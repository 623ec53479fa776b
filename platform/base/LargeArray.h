#pragma once

#include <memory>
#include <new>
#include <sys/mman.h>

/// An uninitialised array of megabytes that is about to be filled; null when there is no memory for it.
/// It asks for huge pages, since faulting in small ones takes several times as long as writing them.
template <class T>
std::unique_ptr<T[]> makeLargeArray(std::size_t count)
{
    constexpr std::size_t hugePage = 2 * 1024 * 1024;

    std::unique_ptr<T[]> array(new (std::nothrow) T[count]);
    void* start = array.get();
    std::size_t bytes = count * sizeof(T);
    if (array && std::align(hugePage, hugePage, start, bytes))
        madvise(start, bytes / hugePage * hugePage, MADV_HUGEPAGE);
    return array;
}
