#include "platform/FreedMemory.h"

// Included before the test for glibc, which its headers define.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void freedmemory::limitArenas([[maybe_unused]] int count)
{
#ifdef __GLIBC__
    ::mallopt(M_ARENA_MAX, count);
#endif
}

void freedmemory::mapLargeBlocks([[maybe_unused]] std::size_t bytes)
{
#ifdef __GLIBC__
    // Setting the bound also ends glibc's raising of it.
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#endif
}

void freedmemory::keepAtHeapTop([[maybe_unused]] std::size_t bytes)
{
#ifdef __GLIBC__
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
#endif
}

bool freedmemory::giveBack()
{
#ifdef __GLIBC__
    // 0: keep no spare room at the top of the main heap either.
    return ::malloc_trim(0) == 1;
#else
    return false;
#endif
}
