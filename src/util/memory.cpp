/*
 * Releases free heap memory to the system through glibc's malloc_trim.
 */
#include "util/memory.h"

#include <malloc.h>

namespace util {

void ReturnFreedMemory() { ::malloc_trim(0); }

}  // namespace util
