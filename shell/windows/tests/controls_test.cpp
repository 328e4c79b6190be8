#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "window_test_support.h"

namespace {

// The eight controls as the window's design has them, in z-order, topmost first.
struct ExpectedControl {
    const char* name;
    RECT place;  // left, top, right, bottom in the main window's client area
    const wchar_t* text;
};

constexpr wchar_t INSTRUCTIONS[] =
    L"1、先开始游戏。\r\n2、把鼠标放到左图红点位置。\r\n3、按Ctrl+Z开始自动消砖。\r\n\r\nCtrl+X 停止\r\n\r\n"
    L"由于没有计算每个色块的相对位置关系，可能会出现最后有几块砖由于遮挡不能消除的情况。请多试几次！\r\n"
    L"不会出现同时消3块砖的情况\r\n";

const ExpectedControl EXPECTED[] = {
    {"超级链接框1", {216, 183, 216 + 136, 183 + 24}, L"软件主页"},
    {"标签5", {204, 22, 204 + 152, 22 + 154}, INSTRUCTIONS},
    {"图片框1", {4, 3, 4 + 192, 3 + 155}, L""},
    {"标签4", {21, 190, 21 + 160, 190 + 16}, L"注意时间越小越容易计算错误"},
    {"标签3", {21, 162, 21 + 80, 162 + 24}, L"点击时间间隔："},
    {"标签2", {153, 162, 153 + 34, 162 + 24}, L"毫秒"},
    {"编辑框1", {105, 162, 105 + 40, 162 + 24}, L"400"},
    {"标签1", {244, -5, 244 + 56, -5 + 32}, L"操作说明"},
};
constexpr int LINK = 0, LABEL_5 = 1, PICTURE = 2, EDIT = 6, LABEL_1 = 7;

std::wstring TextOf(HWND control) {
    wchar_t text[512] = {};
    GetWindowTextW(control, text, 512);
    return text;
}

std::wstring ClassOf(HWND control) {
    wchar_t name[64] = {};
    GetClassNameW(control, name, 64);
    return name;
}

DWORD StyleOf(HWND control) {
    return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
}
DWORD ExStyleOf(HWND control) {
    return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_EXSTYLE));
}

using ControlsTest = MainWindowTest;

TEST_F(ControlsTest, StandInTheirPlacesInZOrderWithTheirTexts) {
    int index = 0;
    for (HWND control = GetWindow(window, GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT), ++index) {
        ASSERT_LT(index, 8) << "more than eight controls";
        const ExpectedControl& expected = EXPECTED[index];
        const RECT place = PlaceInParent(control);
        EXPECT_TRUE(EqualRect(&place, &expected.place))
            << expected.name << " at " << place.left << ", " << place.top << ", " << place.right << ", "
            << place.bottom;
        EXPECT_EQ(TextOf(control), expected.text) << expected.name;
        EXPECT_EQ(GetParent(control), window) << expected.name;
    }
    EXPECT_EQ(index, 8);
}

TEST_F(ControlsTest, AreVisibleEnabledSiblingClippedAndWriteInTheDefaultGuiFont) {
    for (int i = 0; i < 8; ++i) {
        HWND control = ControlAt(i);
        const DWORD style = StyleOf(control);
        EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_DISABLED),
                  static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS))
            << EXPECTED[i].name;
        if (i == PICTURE) continue;  // it shows no text
        EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)),
                  GetStockObject(DEFAULT_GUI_FONT))
            << EXPECTED[i].name;
    }
}

TEST_F(ControlsTest, OnlyTheIntervalBoxIsATabStop) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ((StyleOf(ControlAt(i)) & WS_TABSTOP) != 0, i == EDIT) << EXPECTED[i].name;
    }
}

TEST_F(ControlsTest, IntervalBoxIsAPlainSunkenSingleLineEdit) {
    HWND edit = ControlAt(EDIT);
    EXPECT_EQ(ClassOf(edit), L"Edit");
    const DWORD style = StyleOf(edit);
    EXPECT_TRUE(style & ES_AUTOHSCROLL);
    EXPECT_EQ(style & (ES_MULTILINE | ES_CENTER | ES_RIGHT | ES_NOHIDESEL | ES_READONLY | ES_PASSWORD |
                       ES_UPPERCASE | ES_LOWERCASE | ES_NUMBER | WS_BORDER),
              0u);
    EXPECT_EQ(ExStyleOf(edit) & WS_EX_CLIENTEDGE, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 4);
}

TEST_F(ControlsTest, OnlyThePictureBoxHasABorderAndItsInteriorIs190By153) {
    for (int i = 0; i < 8; ++i) {
        if (i == EDIT) continue;
        EXPECT_EQ((StyleOf(ControlAt(i)) & WS_BORDER) != 0, i == PICTURE) << EXPECTED[i].name;
        EXPECT_EQ(ExStyleOf(ControlAt(i)), 0u) << EXPECTED[i].name;
    }
    RECT interior;
    GetClientRect(ControlAt(PICTURE), &interior);
    EXPECT_EQ(interior.right, 190);
    EXPECT_EQ(interior.bottom, 153);
}

TEST_F(ControlsTest, TheLinkShowsTheHandAndTheOthersTheArrow) {
    for (int i = 0; i < 8; ++i) {
        if (i == EDIT) continue;  // the edit control's own I-beam
        const auto cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrW(ControlAt(i), GCLP_HCURSOR));
        EXPECT_EQ(cursor, LoadCursorW(nullptr, i == LINK ? IDC_HAND : IDC_ARROW)) << EXPECTED[i].name;
    }
}

TEST_F(ControlsTest, LabelsDrawBlackTextOnTheButtonFace) {
    for (int i = 1; i < 8; ++i) {
        if (i == PICTURE || i == EDIT) continue;
        HWND label = ControlAt(i);
        EXPECT_TRUE(PumpMessagesUntil([&] { return ShowsTextIn(label, RGB(0, 0, 0)); }, PIXEL_DEADLINE))
            << EXPECTED[i].name;
    }
}

// With the font the window uses, every text fits its control: nothing is cut off but the top of
// 标签1, which holds no text.
TEST_F(ControlsTest, TextsFitTheirControls) {
    for (int i = 0; i < 8; ++i) {
        if (i == PICTURE || i == EDIT) continue;
        HWND control = ControlAt(i);
        RECT client;
        GetClientRect(control, &client);
        RECT needed = client;
        HDC dc = GetDC(control);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        const std::wstring text = TextOf(control);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                  DT_CALCRECT | (i == LABEL_5 ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        EXPECT_LE(needed.right, client.right) << EXPECTED[i].name;
        EXPECT_LE(needed.bottom, client.bottom) << EXPECTED[i].name;
        if (i == LABEL_1) {
            // Centred vertically, the text keeps clear of the rows above the client area and of
            // the rows under 标签5: 5 of each at 96 DPI.
            const RECT place = PlaceInParent(control);
            const int hidden = std::max(-place.top, place.bottom - PlaceInParent(ControlAt(LABEL_5)).top);
            EXPECT_GE((client.bottom - needed.bottom) / 2, hidden) << EXPECTED[i].name;
        }
    }
}

// 标签5 starts at the top and breaks its text at its line breaks and, where a line is too long,
// between words: the blank lines stay blank, and the text reaches the lines further down.
TEST_F(ControlsTest, Label5WrapsItsTextFromTheTop) {
    HWND label5 = ControlAt(LABEL_5);
    HDC dc = GetDC(label5);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label5, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(label5, dc);
    const int line = metrics.tmHeight;
    const auto Line = [&](int n) { return RECT{0, n * line, 152, (n + 1) * line}; };

    // 1、 2、 3、, blank, Ctrl+X, blank, then the long sentence over several lines.
    for (int n : {0, 1, 2, 4, 6, 7, 8}) {
        EXPECT_TRUE(
            PumpMessagesUntil([&] { return ShowsTextIn(label5, Line(n), RGB(0, 0, 0)); }, PIXEL_DEADLINE))
            << "line " << n;
    }
    for (int n : {3, 5}) EXPECT_TRUE(ShowsOnlyFace(label5, Line(n))) << "line " << n;
}

// 标签1 lies partly above the client area and partly under 标签5; its visible part still shows its text.
TEST_F(ControlsTest, Label1IsCutAtTheTopAndCoveredAtTheBottom) {
    HWND label1 = ControlAt(LABEL_1);
    const RECT visible = {0, 5, 56, 27};  // label coordinates: below the client edge, above 标签5
    EXPECT_TRUE(
        PumpMessagesUntil([&] { return ShowsTextIn(label1, visible, RGB(0, 0, 0)); }, PIXEL_DEADLINE));
    POINT underLabel5{20, 29};  // in 标签1, 2 pixels into 标签5
    MapWindowPoints(label1, window, &underLabel5, 1);
    EXPECT_EQ(ChildWindowFromPointEx(window, underLabel5, CWP_ALL), ControlAt(LABEL_5));
}

}  // namespace
