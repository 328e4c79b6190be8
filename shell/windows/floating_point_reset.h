#pragma once

// Puts the floating-point unit of the calling thread into its initial state: every floating-point
// exception masked, rounding to nearest, and the widest precision the processor has.
//
// On x86-64 that is two units. The SSE unit, which does all double arithmetic, gets MXCSR 0x1F80:
// all six exceptions masked, round to nearest, no flush-to-zero or denormals-are-zero; it has no
// precision setting, so doubles keep their 53-bit significand. The x87 unit, which only long double
// uses, is reinitialised to control word 0x037F: all exceptions masked, round to nearest, and the
// extended 64-bit significand.
void ResetFloatingPoint();
