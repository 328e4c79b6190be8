// The interval conversion over any text the box could hold: the input's bytes, two at a time, are
// the text's UTF-16 code units, so unpaired surrogates, NULs and texts of thousands of characters
// all occur. The result must equal this file's own reading of the rule: fold the full-width forms,
// find the longest number at the start with a state machine, convert it with strtod, truncate
// toward zero to 64 bits keeping the low 32, and hold it to the longest typable interval.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "interval_text.h"

namespace {

enum class Class { Digit, Sign, Point, Exponent, Space, Other };

struct Folded {
    Class kind;
    char ascii;  // what strtod is given for it; every exponent letter becomes e
};

Folded Fold(char16_t unit) {
    if (unit >= 0xFF10 && unit <= 0xFF19) return {Class::Digit, static_cast<char>('0' + (unit - 0xFF10))};
    if (unit >= '0' && unit <= '9') return {Class::Digit, static_cast<char>(unit)};
    switch (unit) {
        case '+':
        case 0xFF0B:
            return {Class::Sign, '+'};
        case '-':
        case 0xFF0D:
            return {Class::Sign, '-'};
        case '.':
        case 0xFF0E:
            return {Class::Point, '.'};
        case 'e':
        case 'E':
        case 'd':
        case 'D':
        case 0xFF45:
        case 0xFF25:
        case 0xFF44:
        case 0xFF24:
            return {Class::Exponent, 'e'};
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case 0x3000:
            return {Class::Space, ' '};
        default:
            return {Class::Other, '?'};
    }
}

// The number's grammar as a state machine; the longest prefix that ends in an accepting state is
// the number.
enum State { LEAD, SIGNED, WHOLE, WHOLE_POINT, BARE_POINT, FRACTION, LETTER, EXPONENT_SIGN, EXPONENT, DEAD };

State Next(State state, Class kind) {
    switch (state) {
        case LEAD:
            if (kind == Class::Space) return LEAD;
            if (kind == Class::Sign) return SIGNED;
            [[fallthrough]];
        case SIGNED:
            if (kind == Class::Digit) return WHOLE;
            if (kind == Class::Point) return BARE_POINT;
            return DEAD;
        case WHOLE:
            if (kind == Class::Digit) return WHOLE;
            if (kind == Class::Point) return WHOLE_POINT;
            if (kind == Class::Exponent) return LETTER;
            return DEAD;
        case WHOLE_POINT:
        case FRACTION:
            if (kind == Class::Digit) return FRACTION;
            if (kind == Class::Exponent) return LETTER;
            return DEAD;
        case BARE_POINT:
            return kind == Class::Digit ? FRACTION : DEAD;
        case LETTER:
            if (kind == Class::Sign) return EXPONENT_SIGN;
            [[fallthrough]];
        case EXPONENT_SIGN:
        case EXPONENT:
            return kind == Class::Digit ? EXPONENT : DEAD;
        case DEAD:
            return DEAD;
    }
    return DEAD;
}

bool Accepts(State state) {
    return state == WHOLE || state == WHOLE_POINT || state == FRACTION || state == EXPONENT;
}

// Truncation toward zero to 64 bits, low 32 bits kept, by remainder instead of integer casts.
int32_t LowBitsOfWhole(double value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    if (whole < -0x1p63 || whole >= 0x1p63) return 0;
    double low = std::fmod(whole, 0x1p32);
    if (low < 0) low += 0x1p32;
    if (low >= 0x1p31) low -= 0x1p32;
    return static_cast<int32_t>(low);
}

int32_t ExpectedInterval(const std::u16string& text) {
    std::string ascii;
    size_t numberLength = 0;
    State state = LEAD;
    for (char16_t unit : text) {
        const Folded folded = Fold(unit);
        state = Next(state, folded.kind);
        if (state == DEAD) break;
        ascii += folded.ascii;
        if (Accepts(state)) numberLength = ascii.size();
    }
    if (numberLength == 0) return 0;
    ascii.resize(numberLength);
    const int32_t whole = LowBitsOfWhole(std::strtod(ascii.c_str(), nullptr));
    return whole < 9999 ? whole : 9999;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
    const int32_t actual = IntervalFromText(text);
    const int32_t expected = ExpectedInterval(text);
    if (actual != expected) {
        std::fprintf(stderr, "interval of a %zu-unit text: %d, expected %d\n", text.size(), actual, expected);
        std::abort();
    }
    return 0;
}
