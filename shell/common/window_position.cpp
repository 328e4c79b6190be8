#include "window_position.h"

WindowPlace CentredWindowPlace(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // C++ integer division truncates toward zero, which is the rounding wanted here.
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
}
