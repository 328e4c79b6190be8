#include <gtest/gtest.h>

#include <string>

#include "window_test_support.h"

namespace {

class IntervalBoxTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        box = ControlAt(6);
    }

    // Puts `text` into the box with the caret at `caret` (-1: at the end).
    void Start(const std::wstring& text, int caret) {
        SetWindowTextW(box, text.c_str());
        const int at = caret < 0 ? static_cast<int>(text.size()) : caret;
        SendMessageW(box, EM_SETSEL, at, at);
    }
    std::wstring Text() const { return IntervalBoxText(); }

    HWND box = nullptr;
};

TEST_F(IntervalBoxTest, StartsWith400AndTheCaretBeforeIt) {
    EXPECT_EQ(Text(), L"400");
    DWORD start = 99, end = 99;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 0u);
}

// Characters as WM_CHAR delivers them to the box.
TEST_F(IntervalBoxTest, AdmitsOnlyDigitsAndTheMinusSignAsTypedCharacters) {
    const struct {
        const wchar_t* before;
        int caret;
        const wchar_t* typed;
        const wchar_t* after;
    } cases[] = {
        {L"", 0, L"a", L""},
        {L"", 0, L".", L""},
        {L"", 0, L" ", L""},
        {L"", 0, L"-", L"-"},
        {L"", 0, L"0123", L"0123"},
        {L"", 0, L"1a2.3 4", L"1234"},
        {L"", 0, L"x+e,5Z\u4E00\uFF11", L"5"},  // letters, signs, a CJK and a full-width digit
        {L"12", -1, L"-", L"12-"},              // the minus sign anywhere
        {L"400", 0, L"-", L"-400"},
        {L"9999", -1, L"5", L"9999"},  // a fifth character is refused
        {L"400", 0, L"12", L"1400"},
        {L"123", -1, L"\b", L"12"},  // backspace is below 32 and passes
    };
    for (const auto& c : cases) {
        Start(c.before, c.caret);
        for (const wchar_t* typed = c.typed; *typed; ++typed) SendMessageW(box, WM_CHAR, *typed, 1);
        EXPECT_EQ(Text(), c.after) << "typed \"" << testing::PrintToString(std::wstring(c.typed))
                                   << "\" into \"" << testing::PrintToString(std::wstring(c.before)) << "\"";
    }
}

TEST_F(IntervalBoxTest, TypingOnTheKeyboardGoesThroughTheSameFilter) {
    ASSERT_EQ(GetFocus(), box);
    Start(L"", 0);
    TypeCharacters(L"a.-7 8x9");
    EXPECT_TRUE(PumpMessagesUntil([&] { return Text() == L"-789"; }, milliseconds(3000))) << Text().size();
    TypeCharacters(L"5");
    PumpMessagesFor(milliseconds(100));
    EXPECT_EQ(Text(), L"-789");
}

// The clipboard shortcut is a control character, so it passes; what it pastes is not filtered, and
// nothing corrects it when the box loses the focus.
TEST_F(IntervalBoxTest, PastedTextIsTakenAsItIs) {
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    const wchar_t pasted[] = L"1a";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(pasted));
    memcpy(GlobalLock(memory), pasted, sizeof(pasted));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();

    ASSERT_EQ(GetFocus(), box);
    Start(L"", 0);
    PressKeys({VK_CONTROL, 'V'});
    EXPECT_TRUE(PumpMessagesUntil([&] { return Text() == L"1a"; }, milliseconds(3000)));

    SetFocus(nullptr);
    PumpMessagesFor(milliseconds(30));
    EXPECT_EQ(Text(), L"1a");
}

TEST_F(IntervalBoxTest, DrawsBlackOnWhite) {
    const HDC dc = GetDC(box);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box)));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof(fill), &fill);
    EXPECT_EQ(fill.lbColor, RGB(255, 255, 255));
    ReleaseDC(box, dc);

    // And on the screen: the digits over white.
    const RECT inside = {2, 2, 30, 18};
    EXPECT_TRUE(PumpMessagesUntil(
        [&] {
            HDC screen = GetDC(nullptr);
            POINT corner{inside.left, inside.top};
            ClientToScreen(box, &corner);
            const bool white = GetPixel(screen, corner.x + 25, corner.y + 1) == RGB(255, 255, 255);
            ReleaseDC(nullptr, screen);
            return white;
        },
        PIXEL_DEADLINE));
}

}  // namespace
