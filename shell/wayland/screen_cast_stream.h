#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <spa/utils/hook.h>

#include "screen_types.h"
#include "video_frame.h"

struct pw_loop;
struct pw_context;
struct pw_core;
struct pw_stream;

// The screen cast's PipeWire stream on the window thread: PipeWire's loop has no thread of its
// own, and is run only by Iterate, which the program calls from Qt's event loop (a socket notifier
// on EventDescriptor) and before every look, so that the latest frame is the screen as it is now.
// Buffers are shared memory; each is copied and handed back at once, so that the desktop never
// runs short of buffers for the next frame. A stream sends a frame only when the screen changes,
// and the pointer's place (cursor metadata) only when it moves: both are kept as last seen.
class ScreenCastStream {
public:
    ScreenCastStream() = default;
    ScreenCastStream(const ScreenCastStream&) = delete;
    ScreenCastStream& operator=(const ScreenCastStream&) = delete;
    ~ScreenCastStream();

    // Connects to `node` over the PipeWire connection `descriptor` (taken over) and waits up to
    // `timeoutMs` for the first frame; false when none came.
    bool Open(int descriptor, uint32_t node, int timeoutMs);
    void Close();

    // Handles what the stream has sent, waiting up to `timeoutMs` (0: not at all) for something.
    void Iterate(int timeoutMs);
    int EventDescriptor() const;

    // The latest frame, shared with whoever still reads an earlier look of it; null before the first.
    std::shared_ptr<const VideoFrame> Latest() const { return latest_; }
    // Frames taken so far: a count that changes whenever the screen did.
    uint64_t FramesTaken() const { return framesTaken_; }
    // The pointer's last place from the metadata, in the metadata's coordinates.
    std::optional<ScreenPoint> Pointer() const { return pointer_; }
    // The stream has ended or failed: the desktop stopped the share.
    bool Ended() const { return ended_; }

private:
    // PipeWire's callbacks, which reach the members below.
    friend struct StreamCallbacks;
    void TakeBuffers();

    pw_loop* loop_ = nullptr;
    pw_context* context_ = nullptr;
    pw_core* core_ = nullptr;
    pw_stream* stream_ = nullptr;
    spa_hook listener_{};
    int32_t width_ = 0;
    int32_t height_ = 0;
    FrameFormat format_ = FrameFormat::BGRx;
    bool streaming_ = false;
    bool ended_ = false;
    uint64_t framesTaken_ = 0;
    std::shared_ptr<VideoFrame> latest_;
    std::optional<ScreenPoint> pointer_;
};
