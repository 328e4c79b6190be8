#pragma once

#include <cstdint>

// How many times the global operator new has been called so far in this program. Linking
// allocation_count.cpp replaces the global allocation functions with counting ones.
int64_t AllocationCount();
