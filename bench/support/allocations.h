#pragma once

#include <cstdint>

namespace bench {

// How often this thread has called operator new.
int64_t AllocationCount();

// The bytes that the process has allocated and not yet freed.
int64_t LiveBytes();

}  // namespace bench
