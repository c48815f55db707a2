#pragma once

/// Memory the process has freed but still holds.
namespace freedmemory {

/// Gives every whole page of freed heap memory back to the system.
///
/// glibc's allocator keeps what a thread frees in that thread's arena for its
/// next allocations, and gives back only what lies at the top of a heap. The
/// audio engine's threads come and go with each track, and each fills an
/// arena with the track's read-ahead; freed, those megabytes stayed resident
/// in every arena used once, and resident memory grew with every track for
/// an hour. Returns whether anything was given back; does nothing (false)
/// where the allocator is not glibc's.
bool giveBack();

} // namespace freedmemory
