#include "board_options.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(BoardOptions, ReadsPlaceSeedAndLog) {
    const auto options =
        ParseBoardOptions({L"--at", L"-5,40", L"--seed", L"4294967295", L"--log", L"Z:\\b.log"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->pageAt, (game::Point{-5, 40}));
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->logPath, L"Z:\\b.log");
    EXPECT_EQ(options->scale, 1.0);
}

TEST(BoardOptions, ReadsAScaleFromAQuarterToEight) {
    const struct {
        const wchar_t* text;
        double scale;
    } cases[] = {{L"0.25", 0.25}, {L"0.9", 0.9}, {L"1.25", 1.25}, {L"2", 2.0}, {L"8", 8.0}};
    for (const auto& c : cases) {
        const auto options = ParseBoardOptions({L"--scale", c.text, L"--at", L"0,0"});
        ASSERT_TRUE(options) << c.scale;
        EXPECT_EQ(options->scale, c.scale);
    }
}

TEST(BoardOptions, ReadsALagAndShowsAtOnceWithoutOne) {
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2"})->lagMs, 0u);
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2", L"--lag", L"40"})->lagMs, 40u);
    EXPECT_EQ(ParseBoardOptions({L"--lag", L"60000", L"--at", L"1,2"})->lagMs, 60000u);
}

TEST(BoardOptions, ReadsADisplayProfileByItsName) {
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2"})->profile, nullptr);
    for (const game::DisplayProfile& profile : game::DisplayProfiles()) {
        const std::wstring name(profile.name.begin(), profile.name.end());
        const auto options = ParseBoardOptions({L"--profile", name, L"--at", L"1,2"});
        ASSERT_TRUE(options) << profile.name;
        EXPECT_EQ(options->profile, &profile);
    }
}

// The usage names every profile, and the name asked for when none has it.
TEST(BoardOptions, TheUsageNamesTheProfilesAndAnUnknownOne) {
    const std::wstring plain = BoardUsage({L"--at", L"1,2", L"--lag", L"x"});
    for (const char* name : {"p3", "generic-rgb", "apple-rgb", "hdr-clipped"}) {
        EXPECT_NE(plain.find(std::wstring(name, name + std::strlen(name))), std::wstring::npos) << name;
    }
    EXPECT_NE(plain.find(L"--profile NAME"), std::wstring::npos);
    EXPECT_EQ(plain.find(L"No display profile"), std::wstring::npos);
    const std::wstring unknown = BoardUsage({L"--at", L"1,2", L"--profile", L"display-p3"});
    EXPECT_NE(unknown.find(L"No display profile is called 'display-p3'."), std::wstring::npos);
}

TEST(BoardOptions, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::wstring>> refused = {
        {},
        {L"--seed", L"3"},  // no place
        {L"--at", L"10"},   // no y
        {L"--at", L"10,x"},
        {L"--at", L"1,2", L"--seed", L"-1"},
        {L"--at", L"1,2", L"--seed", L"4294967296"},
        {L"--at", L"1,2", L"--seed"},
        {L"--at", L"1,2", L"--colour", L"red"},
        {L"--at", L"1,2", L"--lag", L"-1"},
        {L"--at", L"1,2", L"--lag", L"60001"},
        {L"--at", L"1,2", L"--lag", L"4x"},
        {L"--at", L"1,2", L"--scale", L"0.2"},
        {L"--at", L"1,2", L"--scale", L"8.5"},
        {L"--at", L"1,2", L"--scale", L"1.5x"},
        {L"--at", L"1,2", L"--scale", L""},
        {L"--at", L"1,2", L"--scale", L"nan"},
        {L"--at", L"1,2", L"--profile", L"display-p3"},
        {L"--at", L"1,2", L"--profile", L"P3"},
        {L"--at", L"1,2", L"--profile", L""},
        {L"--at", L"1,2", L"--profile", L"p3\u00e9"},
        {L"--at", L"1,2", L"--profile"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(ParseBoardOptions(arguments)) << arguments.size();
}

TEST(BoardOptions, ReadsAMoveAndACoverAndHasNeitherWithoutThem) {
    const auto plain = ParseBoardOptions({L"--at", L"1,2"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->moveAfter, 0u);
    EXPECT_EQ(plain->coverAfter, 0u);

    const auto both = ParseBoardOptions({L"--move", L"30,-40", L"--at", L"1,2", L"--cover-ms", L"2000",
                                         L"--move-after", L"20", L"--cover-after", L"1"});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->moveAfter, 20u);
    EXPECT_EQ(both->moveBy, (game::Point{30, -40}));
    EXPECT_EQ(both->coverAfter, 1u);
    EXPECT_EQ(both->coverMs, 2000u);

    const auto widest =
        ParseBoardOptions({L"--at", L"1,2", L"--move-after", L"100000", L"--move", L"-4000,4000",
                           L"--cover-after", L"100000", L"--cover-ms", L"600000"});
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->moveBy, (game::Point{-4000, 4000}));
    EXPECT_EQ(widest->coverMs, 600000u);
}

TEST(BoardOptions, ReadsAFreezeAndTakesEveryClickWithoutOne) {
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2"})->freezeAfter, 0u);
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2", L"--freeze-after", L"20"})->freezeAfter, 20u);
    EXPECT_EQ(ParseBoardOptions({L"--freeze-after", L"100000", L"--at", L"1,2"})->freezeAfter, 100000u);
    for (const wchar_t* refused : {L"0", L"100001", L"-1", L"3x", L""}) {
        EXPECT_FALSE(ParseBoardOptions({L"--at", L"1,2", L"--freeze-after", refused}));
    }
}

TEST(BoardOptions, RefusesAMoveOrACoverThatIsHalfGivenOrUnreadable) {
    const std::vector<std::vector<std::wstring>> refused = {
        {L"--at", L"1,2", L"--move-after", L"3"},  // no offset
        {L"--at", L"1,2", L"--move", L"0,40"},     // no click
        {L"--at", L"1,2", L"--move-after", L"0", L"--move", L"0,40"},
        {L"--at", L"1,2", L"--move-after", L"100001", L"--move", L"0,40"},
        {L"--at", L"1,2", L"--move-after", L"3", L"--move", L"0,0"},  // a move of nothing
        {L"--at", L"1,2", L"--move-after", L"3", L"--move", L"40"},
        {L"--at", L"1,2", L"--move-after", L"3", L"--move", L"4001,0"},
        {L"--at", L"1,2", L"--move-after", L"3", L"--move", L"0,-4001"},
        {L"--at", L"1,2", L"--cover-after", L"3"},  // no time
        {L"--at", L"1,2", L"--cover-ms", L"500"},   // no click
        {L"--at", L"1,2", L"--cover-after", L"3", L"--cover-ms", L"0"},
        {L"--at", L"1,2", L"--cover-after", L"3", L"--cover-ms", L"600001"},
        {L"--at", L"1,2", L"--cover-after", L"-1", L"--cover-ms", L"500"},
        {L"--at", L"1,2", L"--cover-after", L"3", L"--cover-ms", L"2s"},
        {L"--move-after", L"3", L"--move", L"0,40"},  // no place
    };
    for (const auto& arguments : refused) {
        std::wstring line;
        for (const std::wstring& argument : arguments) line += argument + L" ";
        EXPECT_FALSE(ParseBoardOptions(arguments)) << std::string(line.begin(), line.end());
    }
}

}  // namespace
