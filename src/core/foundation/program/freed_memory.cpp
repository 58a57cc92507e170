/*
 * Asks glibc to trim its heap; with another C library the call does nothing.
 */
#include "core/foundation/program/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quimbel {

void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace quimbel
