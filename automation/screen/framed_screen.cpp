#include "framed_screen.h"

void FramedScreen::ClickAt(int32_t x, int32_t y) {
    DropFrame();
    Click(x, y);
}

void FramedScreen::Look(ScreenRect region) {
    DropFrame();
    if (CaptureFrame(region)) frameRegion_ = region;
}

void FramedScreen::Capture(ScreenRect region, ScreenPicture& picture) {
    DropFrame();
    CapturePicture(region, picture);
}

void FramedScreen::BeginRun() {
    DropFrame();
    RunBegun();
}

Colour FramedScreen::Served(int32_t x, int32_t y) {
    if (frameRegion_ && frameRegion_->Contains({x, y})) return FramePixel(x, y);
    return LivePixel(x, y);
}
