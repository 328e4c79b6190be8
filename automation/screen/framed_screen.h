#pragma once

#include <cstdint>
#include <optional>

#include "screen_services.h"

// The rule of a look, for every ScreenServices that reads the screen in frames: a look takes a
// frame of its region, and that frame serves every read inside the region, checks included, until
// the next look, a click or a run's beginning. From then on it is stale (the click may have changed
// the board, an earlier run may have looked long ago), and no read is served from it any more; a
// read outside the frame's region always reads the live screen.
//
// Each realisation says only how it captures a region and how it reads one pixel of its frame and
// one of the live screen, and how it clicks. Window thread only.
class FramedScreen : public ScreenServices {
public:
    Colour ReadPixel(int32_t x, int32_t y) override { return Served(x, y); }
    void ClickAt(int32_t x, int32_t y) override;
    void Look(ScreenRect region) override;
    void BeginRun() override;
    void Capture(ScreenRect region, ScreenPicture& picture) override;

protected:
    // Takes a frame of `region` (which may reach off the screen); false when nothing could be
    // captured, or when these services read pixel by pixel and a look changes nothing.
    virtual bool CaptureFrame(ScreenRect region) = 0;
    // A point inside the region of the frame held: as a live read would have given it then.
    virtual Colour FramePixel(int32_t x, int32_t y) = 0;
    virtual Colour LivePixel(int32_t x, int32_t y) = 0;
    // Moves the pointer to (x, y), leaves it there, and clicks the left button once.
    virtual void Click(int32_t x, int32_t y) = 0;
    // What else a run's beginning means to these services, after the frame was dropped.
    virtual void RunBegun() {}
    // Fills `picture` with the part of `region` that the screen covers.
    virtual void CapturePicture(ScreenRect region, ScreenPicture& picture) = 0;

    // The pixel a read of (x, y) sees now: the frame's inside its region, else the live screen's.
    Colour Served(int32_t x, int32_t y);
    // Holds no frame from here on, as after a click.
    void DropFrame() { frameRegion_.reset(); }
    bool HoldsFrame() const { return frameRegion_.has_value(); }

private:
    std::optional<ScreenRect> frameRegion_;
};
