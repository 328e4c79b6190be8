#include "window_class_registration.h"

bool RegisterWindowClassOnce(WNDCLASSEXW windowClass) {
    windowClass.cbSize = sizeof(windowClass);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &existing)) return true;
    return RegisterClassExW(&windowClass) != 0;
}
