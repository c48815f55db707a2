#pragma once

#include <cstddef>

/// Memory the process has freed but still holds.
///
/// glibc's allocator gives each thread that allocates at the same time as
/// another an arena of its own (up to eight a core), keeps what a thread frees
/// in that arena for its next allocations, and gives back only what lies at
/// the top of a heap. The audio engine's threads come and go with each track,
/// and each filled an arena with the track's read-ahead; freed, those
/// megabytes stayed resident in every arena used once, and resident memory
/// grew with every track for an hour while the memory in use did not.
namespace freedmemory {

/// Lets all threads share at most `count` arenas. The application's threads
/// seldom allocate at the same moment, and each arena holds its own spare
/// memory. Call before the threads start; does nothing where the allocator
/// is not glibc's.
void limitArenas(int count);

/// Allocates every block of `bytes` or more in a mapping of its own, which
/// goes back to the system whole as soon as it is freed. glibc starts there
/// at 128 KiB, but raises the bound each time such a block is freed (up to
/// 32 MiB), after which decoded pictures and answers' buffers land in the
/// heaps, where the ones kept long (a picture cache) hold on to the pages
/// of the many freed around them. Call before the threads start; does
/// nothing where the allocator is not glibc's.
void mapLargeBlocks(std::size_t bytes);

/// Keeps up to `bytes` of freed memory at the top of a heap instead of giving
/// it back at once. glibc raises this bound along with the one above, but
/// fixing that one fixes this at 128 KiB, and then a heap shrinks and grows
/// again with every frame a software rasterizer draws (a fifth more CPU
/// while a track plays). What stays is given back with the rest when
/// playback settles (`giveBack`).
void keepAtHeapTop(std::size_t bytes);

/// Gives every whole page of freed heap memory back to the system. Returns
/// whether anything was given back; does nothing (false) where the
/// allocator is not glibc's.
bool giveBack();

} // namespace freedmemory
