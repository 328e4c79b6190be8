#include "window_test_support.h"

#include <algorithm>
#include <cstdlib>

#include "resource_ids.h"

std::vector<std::string> eventLog;

namespace {

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (OfferToWindowKeyboard(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void SendKey(WORD virtualKey, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

MessageLog* activeLog = nullptr;

void LogDestroying() {
    eventLog.push_back("destroying");
}

void LogFeedback(int32_t first, int32_t second) {
    eventLog.push_back("feedback " + std::to_string(first) + " " + std::to_string(second));
}

// How one screen pixel stands to text of a colour drawn over the button face.
struct Blend {
    double coverage;  // 0 for the plain face, 1 for the text colour itself
    bool consistent;  // lies on the blend between face and text colour, or is plain face
};

Blend JudgePixel(COLORREF pixel, COLORREF face, COLORREF text) {
    const int p[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
    const int f[3] = {GetRValue(face), GetGValue(face), GetBValue(face)};
    const int t[3] = {GetRValue(text), GetGValue(text), GetBValue(text)};
    // The coverage, measured on the channel where text and face differ most.
    int widest = 0;
    for (int c = 1; c < 3; ++c) {
        if (std::abs(t[c] - f[c]) > std::abs(t[widest] - f[widest])) widest = c;
    }
    const double coverage = static_cast<double>(p[widest] - f[widest]) / (t[widest] - f[widest]);
    const bool differs = std::abs(p[0] - f[0]) + std::abs(p[1] - f[1]) + std::abs(p[2] - f[2]) > 24;
    if (!differs) return {0, true};
    bool consistent = coverage > 0 && coverage < 1.1;
    for (int c = 0; c < 3; ++c) {
        const double expected = f[c] + coverage * (t[c] - f[c]);
        if (std::abs(p[c] - expected) > 20) consistent = false;
    }
    return {coverage, consistent};
}

}  // namespace

bool PumpMessagesUntil(const std::function<bool()>& done, milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        PumpPendingMessages();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpMessagesFor(milliseconds duration) {
    PumpMessagesUntil([] { return false; }, duration);
}

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT PlaceInParent(HWND control) {
    RECT rect = WindowRectOf(control);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void TypeCharacters(const std::wstring& text) {
    for (const wchar_t c : text) {
        SendKey(0, c, KEYEVENTF_UNICODE);
        SendKey(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

void PressKeys(std::initializer_list<WORD> keys) {
    for (const WORD key : keys) SendKey(key, 0, 0);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) SendKey(*key, 0, KEYEVENTF_KEYUP);
}

void MovePointerTo(POINT screenPoint) {
    SetCursorPos(screenPoint.x, screenPoint.y);
}

void ClickLeftButton() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

POINT CentreOnScreen(HWND window) {
    const RECT rect = WindowRectOf(window);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

namespace {

// What `area` of a control shows on the screen, judged against text of `colour` over the face.
struct Ink {
    int inked = 0;  // pixels with more than a trace of the text
    int full = 0;   // pixels at nearly the text colour itself
    bool consistent = true;
};

Ink InkIn(HWND control, const RECT& area, COLORREF colour) {
    RECT onScreen = area;
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
    RECT parentClient;
    GetClientRect(GetParent(control), &parentClient);
    MapWindowPoints(GetParent(control), nullptr, reinterpret_cast<POINT*>(&parentClient), 2);
    IntersectRect(&onScreen, &onScreen, &parentClient);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    HDC screen = GetDC(nullptr);
    Ink ink;
    for (int y = onScreen.top; y < onScreen.bottom && ink.consistent; ++y) {
        for (int x = onScreen.left; x < onScreen.right && ink.consistent; ++x) {
            const Blend blend = JudgePixel(GetPixel(screen, x, y), face, colour);
            ink.consistent = blend.consistent;
            if (blend.coverage > 0.35) ++ink.inked;
            if (blend.coverage > 0.85) ++ink.full;
        }
    }
    ReleaseDC(nullptr, screen);
    return ink;
}

}  // namespace

bool ShowsTextIn(HWND control, const RECT& area, COLORREF colour) {
    const Ink ink = InkIn(control, area, colour);
    // Anti-aliasing leaves most of a glyph's pixels part-covered, but its stems reach the full colour.
    return ink.consistent && ink.inked >= 5 && ink.full >= 1;
}

bool ShowsOnlyFace(HWND control, const RECT& area) {
    const Ink ink = InkIn(control, area, RGB(0, 0, 0));
    return ink.consistent && ink.inked == 0 && ink.full == 0;
}

bool ShowsTextIn(HWND control, COLORREF colour) {
    RECT client;
    GetClientRect(control, &client);
    return ShowsTextIn(control, client, colour);
}

Picture LoadBoardPicture() {
    const auto bitmap = static_cast<HBITMAP>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(BOARD_PICTURE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP size{};
    GetObjectW(bitmap, sizeof(size), &size);
    Picture picture{size.bmWidth, size.bmHeight, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -size.bmHeight;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> quads(static_cast<size_t>(size.bmWidth) * size.bmHeight);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, size.bmHeight, quads.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(bitmap);
    for (const RGBQUAD& q : quads) picture.pixels.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    return picture;
}

MessageLog::MessageLog(HWND window, std::initializer_list<UINT> kinds)
    : window_(window),
      kinds_(kinds),
      hook_(SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId())) {
    activeLog = this;
}

MessageLog::~MessageLog() {
    UnhookWindowsHookEx(hook_);
    activeLog = nullptr;
}

void MessageLog::Add(std::string line) {
    lines_.push_back(std::move(line));
}

LRESULT CALLBACK MessageLog::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && activeLog) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        MessageLog& log = *activeLog;
        const HWND window = log.window_ ? log.window_ : MainWindowHandle();
        if (sent->hwnd == window &&
            std::find(log.kinds_.begin(), log.kinds_.end(), sent->message) != log.kinds_.end()) {
            log.Add("message " + std::to_string(sent->message) + " wParam " + std::to_string(sent->wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MainWindowTest::SetUp() {
    eventLog.clear();
    // The pointer is shared with earlier tests; park it where it rests on no control.
    MovePointerTo({2, 2});
    MainWindowEvents events;
    events.destroying = LogDestroying;
    events.label1Feedback = LogFeedback;
    ASSERT_TRUE(LoadMainWindow(GetModuleHandleW(nullptr), events));
    window = MainWindowHandle();
    ASSERT_NE(window, nullptr);
    PumpMessagesFor(milliseconds(30));
}

void MainWindowTest::TearDown() {
    if (IsWindow(window)) DestroyWindow(window);
}

HWND MainWindowTest::ControlAt(int index) const {
    HWND child = GetWindow(window, GW_CHILD);
    for (int i = 0; i < index && child; ++i) child = GetWindow(child, GW_HWNDNEXT);
    return child;
}
