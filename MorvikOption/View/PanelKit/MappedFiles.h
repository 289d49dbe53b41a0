// Kept files the program draws from while they are mapped.
//
// A mapped file that another program cuts short in place while it is mapped
// (a `cp` over it, a backup restored into the cache folder) loses the pages
// past its new end: the next read of one of them ends the program with
// SIGBUS, unsaved settings and all. The pages of a guarded mapping read as
// zeros instead (a transparent or black part of a picture, until the next
// open finds the file damaged and decodes the picture again).
#pragma once

#include <cstddef>

namespace MorvikAction::MappedFiles {

// Maps `length` bytes of the file `fd` read-only and guards them; null when
// the file cannot be mapped or too many mappings are guarded already (then
// read the file instead).
const void* mapGuarded(int fd, size_t length);
// Unmaps what mapGuarded gave, and stops guarding it.
void unmap(const void* address, size_t length);
// Lets go of the pages of every guarded mapping: the file's pages stay in
// the page cache (clean, and the first the kernel drops when memory is
// short) and are mapped again, many at a time, when next read. What the
// mappings show does not change.
void releasePages();

} // namespace MorvikAction::MappedFiles
