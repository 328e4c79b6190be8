#include "board_options.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardOptions, ReadsPlaceSeedAndLog) {
    const auto options =
        ParseBoardOptions({L"--at", L"-5,40", L"--seed", L"4294967295", L"--log", L"Z:\\b.log"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->pageAt, (game::Point{-5, 40}));
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->logPath, L"Z:\\b.log");
}

TEST(BoardOptions, ReadsALagAndShowsAtOnceWithoutOne) {
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2"})->lagMs, 0u);
    EXPECT_EQ(ParseBoardOptions({L"--at", L"1,2", L"--lag", L"40"})->lagMs, 40u);
    EXPECT_EQ(ParseBoardOptions({L"--lag", L"60000", L"--at", L"1,2"})->lagMs, 60000u);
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
    };
    for (const auto& arguments : refused) EXPECT_FALSE(ParseBoardOptions(arguments)) << arguments.size();
}

}  // namespace
