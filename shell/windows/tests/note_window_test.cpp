#include "note_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "control_layout.h"
#include "note_layout.h"
#include "note_texts.h"
#include "window_test_support.h"
#include "window_text.h"
#include "windows_screen_services.h"

namespace {

std::vector<HWND> NoteWindows() {
    std::vector<HWND> notes;
    for (HWND note = FindWindowExW(nullptr, nullptr, NOTE_WINDOW_CLASS, nullptr); note;
         note = FindWindowExW(nullptr, note, NOTE_WINDOW_CLASS, nullptr)) {
        notes.push_back(note);
    }
    return notes;
}

// The note as the program shows it, through its screen services, while another window of the
// process is active and has the focus, as the game's window would.
TEST(NoteWindow, ShowsBesideThePointerWithoutTakingTheFocusAndGoesAwayByItself) {
    HWND active = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400, 300, 200,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(active, nullptr);
    SetForegroundWindow(active);
    SetFocus(active);
    PumpMessagesFor(milliseconds(50));
    ASSERT_EQ(GetForegroundWindow(), active);
    const POINT pointer{500, 300};
    MovePointerTo(pointer);

    // The second note comes well into the first one's time, so that a note gone by the first one's
    // time goes too early.
    ScreenServices& screen = WindowsScreenServices();
    screen.ShowNote(NothingToPlay::BoardCovered);
    PumpMessagesFor(milliseconds(NOTE_SHOWN_MS / 3));
    ASSERT_EQ(NoteWindows().size(), 1u);
    screen.ShowNote(NothingToPlay::NoBoardNearPointer);
    const auto shownAt = std::chrono::steady_clock::now();
    PumpMessagesFor(milliseconds(100));

    // The second note took the first one's place.
    const std::vector<HWND> notes = NoteWindows();
    ASSERT_EQ(notes.size(), 1u);
    HWND note = notes.front();
    EXPECT_EQ(WindowText(note), std::wstring(WideText(NoteText(NothingToPlay::NoBoardNearPointer))));
    EXPECT_TRUE(IsWindowVisible(note));
    EXPECT_EQ(GetWindow(note, GW_OWNER), nullptr);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(note, GWL_STYLE)) & (WS_POPUP | WS_CHILD), WS_POPUP);
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(note, GWL_EXSTYLE));
    constexpr DWORD QUIET = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    EXPECT_EQ(exStyle & QUIET, QUIET);
    EXPECT_EQ(GetForegroundWindow(), active);
    EXPECT_EQ(GetFocus(), active);

    // Above and left of the pointer, inside the work area.
    const RECT place = WindowRectOf(note);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LT(place.right, pointer.x);
    EXPECT_LT(place.bottom, pointer.y);
    EXPECT_GE(place.left, work.left);
    EXPECT_GE(place.top, work.top);

    // A click on the note leaves the activation where it was.
    MovePointerTo(CentreOnScreen(note));
    ClickLeftButton();
    PumpMessagesFor(milliseconds(200));
    EXPECT_EQ(GetForegroundWindow(), active);
    EXPECT_EQ(GetFocus(), active);

    // Gone by itself, and not before its time, counted from the second note.
    ASSERT_TRUE(PumpMessagesUntil([&] { return !IsWindow(note); }, milliseconds(20000)));
    EXPECT_GE(std::chrono::steady_clock::now() - shownAt, milliseconds(NOTE_SHOWN_MS - 100));
    EXPECT_TRUE(NoteWindows().empty());
    DestroyWindow(active);
}

}  // namespace
