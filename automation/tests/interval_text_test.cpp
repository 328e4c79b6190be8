#include "interval_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::u16string text;
    int32_t expected;
};

TEST(IntervalFromText, ConvertsWhatTheBoxMayHold) {
    const Case cases[] = {
        {u"", 0},
        {u"-", 0},
        {u"400", 400},
        {u"0400", 400},
        {u"9999", 9999},
        {u"-5", -5},
        {u"1-5", 1},  // a sign after the digits does not start an exponent
        {u"abc", 0},
        {u"1a", 1},
        {u"2.9", 2},
        {u"1e3", 1000},
        {u"1d3", 1000},
        {u"1D3", 1000},
        {u"1E+3", 1000},
        {u"1e", 1},
        {u"1e-", 1},
        {u"1ex3", 1},
        {u"25e-1", 2},
        {u"１２", 12},         // full-width digits
        {u"－７", -7},         // full-width minus
        {u"１ｄ３", 1000},     // full-width exponent letter
        {u"２．９", 2},        // full-width full stop
        {u"\u3000 \t12", 12},  // ideographic and ASCII white space before the number
        {u"+8", 8},
        {u".5", 0},
        {u"5.", 5},
        {u".", 0},
        {u"-.", 0},
        {u"3e9", -1294967296},  // the low 32 bits of 3000000000
        {u"1e19", 0},           // beyond 64 bits
        {u"1e400", 0},          // beyond a double
        {u"-1e400", 0},
        {u"1e-400", 0},
        {u"0x10", 0},  // no hexadecimal form
        {u"inf", 0},
        {u"nan", 0},
        {std::u16string(u"12\0"
                        u"34",
                        5),
         12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalFromText(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(IntervalFromText, HoldsPastedIntervalsToTheLongestTypable) {
    const Case cases[] = {
        {u"10000", MAX_INTERVAL_MS}, {u"1e9", MAX_INTERVAL_MS}, {u"2147483647", MAX_INTERVAL_MS},
        {u"-1e9", -1000000000},  // negative intervals pause 0 ms and are kept
        {u"9999.9", 9999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalFromText(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

}  // namespace
