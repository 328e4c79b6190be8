#include "command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tilvorn");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// The first argument that decides ends the reading: what follows it is never looked at.
TEST(CommandLine, TheFirstDecidingArgumentWins) {
    const struct {
        std::vector<const char*> arguments;
        CommandAction action;
        bool planned;
        bool stats;
    } cases[] = {
        {{}, CommandAction::Run, false, false},
        {{"--plan", "--stats"}, CommandAction::Run, true, true},
        {{"--start"}, CommandAction::SendStart, false, false},
        {{"--stop"}, CommandAction::SendStop, false, false},
        {{"--start", "--stop"}, CommandAction::SendStart, false, false},
        {{"--stop", "--start"}, CommandAction::SendStop, false, false},
        {{"--start", "--bogus"}, CommandAction::SendStart, false, false},
        {{"--stats", "--stop"}, CommandAction::SendStop, false, true},
        {{"--bogus", "--start"}, CommandAction::Usage, false, false},
        {{"--help", "--start"}, CommandAction::Help, false, false},
        {{"--start", "--version"}, CommandAction::SendStart, false, false},
        {{"--version", "--stop"}, CommandAction::Version, false, false},
        {{"-start"}, CommandAction::Usage, false, false},
        {{"--START"}, CommandAction::Usage, false, false},
        {{"start"}, CommandAction::Usage, false, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = Read(c.arguments);
        std::string shown;
        for (const char* argument : c.arguments) shown += std::string(argument) + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.planned, c.planned) << shown;
        EXPECT_EQ(line.stats, c.stats) << shown;
    }
}

}  // namespace
