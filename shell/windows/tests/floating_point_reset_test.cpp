#include "floating_point_reset.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cfenv>
#include <cmath>

namespace {

unsigned short X87ControlWord() {
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(unsigned short word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

TEST(FloatingPointReset, MasksEveryExceptionRoundsToNearestWithExtendedPrecision) {
    // A state left behind by someone else: exceptions unmasked, rounding up, the x87 unit at 24 bits.
    _mm_setcsr(0x4000 | 0x8040);  // round up, flush to zero, denormals are zero, all unmasked
    SetX87ControlWord(0x0840);    // round up, single precision, all unmasked

    ResetFloatingPoint();

    EXPECT_EQ(_mm_getcsr(), 0x1F80u);
    EXPECT_EQ(X87ControlWord(), 0x037F);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);

    volatile double zero = 0.0;
    EXPECT_TRUE(std::isinf(1.0 / zero));  // masked: no trap, an infinity
    volatile double third = 1.0 / 3.0;
    EXPECT_EQ(third, 0x1.5555555555555p-2);  // nearest, not rounded up
    volatile long double one = 1.0L;
    EXPECT_NE(one + 0x1p-63L, one);  // a 64-bit significand keeps the last bit
    volatile double tiny = 0x1p-1070;
    EXPECT_NE(tiny * 0.5, 0.0);  // no flush to zero
}

}  // namespace
