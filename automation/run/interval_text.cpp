#include "interval_text.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board_model.h"

namespace {

// Full-width forms of the characters a number may hold, and the ideographic space, as ASCII.
// Anything else outside ASCII becomes a byte that no number contains.
char FoldToAscii(char16_t unit) {
    if (unit >= u'０' && unit <= u'９') return static_cast<char>('0' + (unit - u'０'));
    switch (unit) {
        case u'＋':
            return '+';
        case u'－':
            return '-';
        case u'．':
            return '.';
        case u'ｅ':
            return 'e';
        case u'Ｅ':
            return 'E';
        case u'ｄ':
            return 'd';
        case u'Ｄ':
            return 'D';
        case u'\u3000':
            return ' ';
        default:
            return unit < 0x80 ? static_cast<char>(unit) : '\x7f';
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// The length of the decimal number at the start of `text`, or 0 when there is none.
size_t NumberPrefixLength(const std::string& text) {
    size_t at = 0;
    const auto skipDigits = [&] {
        const size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at - start;
    };
    if (at < text.size() && IsSign(text[at])) ++at;
    size_t digits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0) return 0;

    // An exponent counts only with at least one digit; "1e" and "1e-" stop before the letter.
    if (at < text.size() && IsExponentLetter(text[at])) {
        const size_t mantissaEnd = at;
        ++at;
        if (at < text.size() && IsSign(text[at])) ++at;
        if (skipDigits() == 0) at = mantissaEnd;
    }
    return at;
}

}  // namespace

int32_t IntervalFromText(std::u16string_view text) {
    std::string ascii(text.size(), ' ');
    std::transform(text.begin(), text.end(), ascii.begin(), FoldToAscii);

    const size_t start = std::find_if_not(ascii.begin(), ascii.end(), IsWhiteSpace) - ascii.begin();
    std::string number = ascii.substr(start);
    number.resize(NumberPrefixLength(number));
    if (number.empty()) return 0;

    // strtod knows only e as the exponent letter. The program never changes the C locale,
    // so the decimal point is the full stop.
    std::replace_if(
        number.begin(), number.end(), [](char c) { return c == 'd' || c == 'D'; }, 'e');
    const double value = std::strtod(number.c_str(), nullptr);
    return std::min(ToIntTowardZero(value), MAX_INTERVAL_MS);
}
