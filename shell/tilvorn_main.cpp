#include <windows.h>

#include "main_window.h"

// Shows the main window and runs its message loop until the window is closed.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    MainWindowEvents events;
    events.destroying = [] { PostQuitMessage(0); };
    if (!LoadMainWindow(instance, events)) return -1;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (OfferToWindowKeyboard(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
