#include "program_options.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramOptions, ReadsTheSwitchesTheLastOfEachKindWinning) {
    const struct {
        std::vector<std::wstring> arguments;
        ReadMode reads;
        bool planned;
    } cases[] = {
        {{}, ReadMode::Auto, false},
        {{L"--reads=frame"}, ReadMode::Frame, false},
        {{L"--reads=pixel", L"--plan"}, ReadMode::Pixel, true},
        {{L"--plan", L"--reads=frame", L"--reads=auto"}, ReadMode::Auto, true},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseProgramOptions(c.arguments);
        EXPECT_FALSE(parsed.refused) << c.arguments.size();
        EXPECT_FALSE(parsed.versionAsked) << c.arguments.size();
        EXPECT_EQ(parsed.options.reads, c.reads) << c.arguments.size();
        EXPECT_EQ(parsed.options.planned, c.planned) << c.arguments.size();
    }
}

TEST(ProgramOptions, RefusesTheFirstArgumentItDoesNotKnow) {
    const struct {
        std::vector<std::wstring> arguments;
        std::wstring refused;
    } cases[] = {
        {{L"--reads=x"}, L"--reads=x"},
        {{L"--reads"}, L"--reads"},
        {{L"--reads", L"frame"}, L"--reads"},
        {{L"--READS=frame"}, L"--READS=frame"},
        {{L"--plan", L"--plan=1", L"-x"}, L"--plan=1"},
        {{L""}, L""},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseProgramOptions(c.arguments);
        ASSERT_TRUE(parsed.refused) << c.arguments.size();
        EXPECT_EQ(*parsed.refused, c.refused);
        EXPECT_FALSE(parsed.versionAsked);
    }
}

// The first of --version and an argument not understood decides; what follows is not read.
TEST(ProgramOptions, AsksForTheVersionUnlessAnUnknownArgumentComesFirst) {
    const struct {
        std::vector<std::wstring> arguments;
        bool versionAsked;
        std::optional<std::wstring> refused;
    } cases[] = {
        {{L"--version"}, true, std::nullopt},
        {{L"--plan", L"--reads=pixel", L"--version"}, true, std::nullopt},
        {{L"--version", L"--frames"}, true, std::nullopt},
        {{L"--frames", L"--version"}, false, L"--frames"},
        {{L"--version=1"}, false, L"--version=1"},
        {{L"--VERSION"}, false, L"--VERSION"},
        {{L"-v"}, false, L"-v"},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseProgramOptions(c.arguments);
        EXPECT_EQ(parsed.versionAsked, c.versionAsked) << c.arguments.front();
        EXPECT_EQ(parsed.refused, c.refused) << c.arguments.front();
    }
}

}  // namespace
