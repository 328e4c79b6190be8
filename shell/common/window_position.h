#pragma once

// A place on the screen, in screen pixels.
struct WindowPlace {
    int x = 0;
    int y = 0;

    bool operator==(const WindowPlace&) const = default;
};

// The top-left corner that centres a window of the given outer size on a screen of the given
// size. Each half is truncated toward zero, so a window wider than the screen by an odd number
// of pixels leans right (-35, not -36, for 371 pixels on a 300-pixel screen).
WindowPlace CentredWindowPlace(int screenWidth, int screenHeight, int windowWidth, int windowHeight);
