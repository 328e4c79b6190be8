#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_layout.h"
#include "home_page_address.h"
#include "web_address_opening.h"
#include "window_test_support.h"

namespace {

// The link's tests decide what the shell and the ".htm" registration start, in the test's own
// Wine prefix: the recorder, which writes down its arguments, or a program that does not exist.
std::wstring TestProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

const std::wstring RECORDER = TestProgramFolder() + L"link_target_recorder.exe";
const std::wstring MISSING = TestProgramFolder() + L"no_such_browser.exe";
const std::wstring RECORD_FILE = TestProgramFolder() + L"recorded_arguments.txt";

void SetDefaultValue(const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                              nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}

// What the shell's "open" of an https address runs, and what opens ".htm" documents. The ".htm"
// command leaves %1 unquoted, as some registrations do: splicing the address into it would split it.
void RegisterHandlers(const std::wstring& httpsProgram, const std::wstring& htmProgram) {
    SetDefaultValue(L"https\\shell\\open\\command", L"\"" + httpsProgram + L"\" \"%1\"");
    SetDefaultValue(L".htm", L"TilvornTestPage");
    SetDefaultValue(L"TilvornTestPage\\shell\\open\\command", L"\"" + htmProgram + L"\" %1");
}

std::vector<std::wstring> RecordedArguments() {
    HANDLE file =
        CreateFileW(RECORD_FILE.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::wstring text(4096, L'\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr);
    CloseHandle(file);
    text.resize(read / sizeof(wchar_t));
    std::vector<std::wstring> arguments;
    for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        arguments.push_back(text.substr(start, end - start));
    }
    return arguments;
}

bool WaitForRecord() {
    return PumpMessagesUntil(
        [] { return GetFileAttributesW(RECORD_FILE.c_str()) != INVALID_FILE_ATTRIBUTES; },
        milliseconds(10000));
}

constexpr COLORREF BLUE = RGB(0, 0, 255);      // normal
constexpr COLORREF RED = RGB(255, 0, 0);       // under the pointer
constexpr COLORREF DARK_RED = RGB(128, 0, 0);  // opened, pointer elsewhere

class HyperlinkBoxTest : public MainWindowTest {
protected:
    void SetUp() override {
        DeleteFileW(RECORD_FILE.c_str());
        SetEnvironmentVariableW(L"TILVORN_RECORDED_ARGUMENTS", RECORD_FILE.c_str());
        MainWindowTest::SetUp();
        link = ControlAt(0);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        DeleteFileW(RECORD_FILE.c_str());
    }

    bool Shows(COLORREF colour) {
        return PumpMessagesUntil([&] { return ShowsTextIn(link, colour); }, PIXEL_DEADLINE);
    }
    void PointAtLink() { MovePointerTo(CentreOnScreen(link)); }
    void PointElsewhere() { MovePointerTo({5, 5}); }
    void ClickLink() {
        PointAtLink();
        EXPECT_TRUE(Shows(RED));
        ClickLeftButton();
    }

    HWND link = nullptr;
};

TEST_F(HyperlinkBoxTest, TurnsRedUnderThePointerAndBlueAgainWhenItLeaves) {
    EXPECT_TRUE(Shows(BLUE));
    PointAtLink();
    EXPECT_TRUE(Shows(RED));
    PointElsewhere();
    EXPECT_TRUE(Shows(BLUE));
    // Onto a neighbouring control of the same window counts as leaving too.
    PointAtLink();
    EXPECT_TRUE(Shows(RED));
    MovePointerTo(CentreOnScreen(ControlAt(1)));
    EXPECT_TRUE(Shows(BLUE));
}

// Either way of opening marks the link visited: dark red once the pointer has left it.
TEST_F(HyperlinkBoxTest, OpensTheHomePageAndThenShowsDarkRed) {
    const struct {
        const char* way;
        const std::wstring& httpsProgram;
        const std::wstring& htmProgram;
    } ways[] = {
        {"through the shell", RECORDER, MISSING},
        {"through the browser registered for .htm", MISSING, RECORDER},
    };
    for (const auto& way : ways) {
        DeleteFileW(RECORD_FILE.c_str());
        RegisterHandlers(way.httpsProgram, way.htmProgram);
        ClickLink();
        ASSERT_TRUE(WaitForRecord()) << way.way;
        EXPECT_EQ(RecordedArguments(), std::vector<std::wstring>{WideText(HOME_PAGE_ADDRESS)}) << way.way;
        EXPECT_TRUE(Shows(RED)) << way.way;
        PointElsewhere();
        EXPECT_TRUE(Shows(DARK_RED)) << way.way;
    }
}

TEST_F(HyperlinkBoxTest, AClickThatOpensNothingClearsTheVisitedMark) {
    RegisterHandlers(RECORDER, MISSING);
    ClickLink();
    ASSERT_TRUE(WaitForRecord());
    PointElsewhere();
    ASSERT_TRUE(Shows(DARK_RED));

    RegisterHandlers(MISSING, MISSING);
    ClickLink();
    PointElsewhere();
    EXPECT_TRUE(Shows(BLUE));
}

// Spaces, quotes' neighbours and shell characters reach the browser inside its one argument,
// and never as arguments of their own.
TEST(WebAddressOpening, HandsTheRegisteredBrowserTheAddressWhole) {
    DeleteFileW(RECORD_FILE.c_str());
    SetEnvironmentVariableW(L"TILVORN_RECORDED_ARGUMENTS", RECORD_FILE.c_str());
    RegisterHandlers(MISSING, RECORDER);
    const wchar_t address[] = L"https://tilvorn.example/a b?c=1&d=%20 --new-window \\";
    ASSERT_TRUE(OpenWebAddress(address));
    ASSERT_TRUE(WaitForRecord());
    EXPECT_EQ(RecordedArguments(), std::vector<std::wstring>{address});
    DeleteFileW(RECORD_FILE.c_str());
}

TEST(WebAddressOpening, FailsWhenNeitherTheShellNorABrowserStarts) {
    RegisterHandlers(MISSING, MISSING);
    EXPECT_FALSE(OpenWebAddress(L"https://tilvorn.example/"));
}

}  // namespace
