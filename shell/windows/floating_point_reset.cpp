#include "floating_point_reset.h"

#include <xmmintrin.h>

namespace {
constexpr unsigned int SSE_INITIAL_STATE = 0x1F80;
}

void ResetFloatingPoint() {
    __asm__ volatile("fninit");
    _mm_setcsr(SSE_INITIAL_STATE);
}
