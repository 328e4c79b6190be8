#pragma once

#include <cstdint>
#include <string_view>

// The longest pause the box can hold when typed into; a pasted "1e9" is held to it too,
// since a pause of days would leave the tool deaf to the stop hotkey.
inline constexpr int32_t MAX_INTERVAL_MS = 9999;

// Converts the interval box's text to milliseconds. Full-width digits, signs, full stop and the
// exponent letters count as their ASCII forms. Leading white space is skipped; the longest
// prefix that is a decimal number (optional sign, digits with an optional point, an optional
// exponent of e, E, d or D with an optional sign and digits) is truncated toward zero to 32 bits,
// then held to MAX_INTERVAL_MS. Text without such a prefix gives 0. Negative results are kept.
int32_t IntervalFromText(std::u16string_view text);
