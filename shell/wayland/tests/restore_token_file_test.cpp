#include "restore_token_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

struct Environment {
    const char* stateHome;
    const char* home;
};
const Environment* current = nullptr;

const char* Lookup(const char* name) {
    if (std::strcmp(name, "XDG_STATE_HOME") == 0) return current->stateHome;
    if (std::strcmp(name, "HOME") == 0) return current->home;
    return nullptr;
}

TEST(RestoreTokenFile, LivesInTheStateHomeOrElseUnderHome) {
    const struct {
        const char* what;
        Environment environment;
        const char* expected;
    } cases[] = {
        {"XDG_STATE_HOME set", {"/home/ann/state", "/home/ann"}, "/home/ann/state/tilvorn/restore-token"},
        {"XDG_STATE_HOME unset", {nullptr, "/home/ann"}, "/home/ann/.local/state/tilvorn/restore-token"},
        {"XDG_STATE_HOME empty", {"", "/home/ann"}, "/home/ann/.local/state/tilvorn/restore-token"},
        {"XDG_STATE_HOME relative", {"state", "/home/ann"}, "/home/ann/.local/state/tilvorn/restore-token"},
        {"neither", {nullptr, nullptr}, ""},
        {"HOME relative", {nullptr, "ann"}, ""},
    };
    for (const auto& c : cases) {
        current = &c.environment;
        EXPECT_EQ(RestoreTokenPath(Lookup), c.expected) << c.what;
    }
}

class RestoreTokenFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tilvorn-token-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    static mode_t ModeOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }

    std::string root_;
};

// The token grants the screen and the pointer: only the user may read it, whatever the umask.
TEST_F(RestoreTokenFileOnDisk, IsReadableByTheUserAloneInAFolderOnlyTheUserEnters) {
    const mode_t umaskBefore = umask(0);
    const std::string path = root_ + "/state/tilvorn/restore-token";
    const bool written = WriteRestoreToken(path, "3f2a-token");
    umask(umaskBefore);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(root_ + "/state/tilvorn"), 0700u);
    EXPECT_EQ(ReadRestoreToken(path), "3f2a-token");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(RestoreTokenFileOnDisk, ANewTokenReplacesTheOldAndTightensAnOpenFolder) {
    const std::string folder = root_ + "/tilvorn";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/restore-token";
    { std::ofstream(path) << "old-token-that-was-longer\n"; }
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(WriteRestoreToken(path, "new"));
    EXPECT_EQ(ReadRestoreToken(path), "new");
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST_F(RestoreTokenFileOnDisk, NoTokenWhereNoneIsKept) {
    EXPECT_EQ(ReadRestoreToken(root_ + "/tilvorn/restore-token"), std::nullopt);
    EXPECT_EQ(ReadRestoreToken(""), std::nullopt);
    { std::ofstream(root_ + "/empty") << ""; }
    EXPECT_EQ(ReadRestoreToken(root_ + "/empty"), std::nullopt);
    EXPECT_FALSE(WriteRestoreToken("", "token"));
    EXPECT_FALSE(WriteRestoreToken("restore-token", "token"));
}

}  // namespace
