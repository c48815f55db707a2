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

bool freedmemory::giveBack()
{
#ifdef __GLIBC__
    // 0: keep no spare room at the top of the main heap either.
    return ::malloc_trim(0) == 1;
#else
    return false;
#endif
}
