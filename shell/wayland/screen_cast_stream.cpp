#include "screen_cast_stream.h"

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// Room for the pointer's bitmap in the metadata, which Tilvorn never reads, as the desktop offers it.
constexpr uint32_t CursorMetaSize(uint32_t side) {
    return sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + side * side * 4;
}

std::optional<FrameFormat> FormatOf(uint32_t format) {
    switch (format) {
        case SPA_VIDEO_FORMAT_BGRx:
            return FrameFormat::BGRx;
        case SPA_VIDEO_FORMAT_BGRA:
            return FrameFormat::BGRA;
        case SPA_VIDEO_FORMAT_RGBx:
            return FrameFormat::RGBx;
        default:
            return std::nullopt;
    }
}

bool HoldsPicture(const spa_buffer* buffer) {
    if (buffer->n_datas < 1 || !buffer->datas[0].data || !buffer->datas[0].chunk) return false;
    const spa_chunk* chunk = buffer->datas[0].chunk;
    if (chunk->size == 0 || (chunk->flags & SPA_CHUNK_FLAG_CORRUPTED)) return false;
    const auto* header = static_cast<const spa_meta_header*>(
        spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
    return !header || !(header->flags & SPA_META_HEADER_FLAG_CORRUPTED);
}

}  // namespace

struct StreamCallbacks {
    static void OnProcess(void* data);
    static void OnParamChanged(void* data, uint32_t id, const spa_pod* param);
    static void OnStateChanged(void* data, pw_stream_state old, pw_stream_state state, const char* error);

    static const pw_stream_events* Events() {
        static const pw_stream_events events = [] {
            pw_stream_events table{};
            table.version = PW_VERSION_STREAM_EVENTS;
            table.process = OnProcess;
            table.param_changed = OnParamChanged;
            table.state_changed = OnStateChanged;
            return table;
        }();
        return &events;
    }
};

ScreenCastStream::~ScreenCastStream() {
    Close();
}

bool ScreenCastStream::Open(int descriptor, uint32_t node, int timeoutMs) {
    pw_init(nullptr, nullptr);
    loop_ = pw_loop_new(nullptr);
    if (!loop_) {
        close(descriptor);
        return false;
    }
    pw_loop_enter(loop_);
    context_ = pw_context_new(loop_, nullptr, 0);
    core_ = context_ ? pw_context_connect_fd(context_, descriptor, nullptr, 0) : nullptr;
    if (!core_) {
        if (!context_) close(descriptor);
        return false;
    }
    stream_ = pw_stream_new(core_, "tilvorn",
                            pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                              PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!stream_) return false;
    pw_stream_add_listener(stream_, &listener_, StreamCallbacks::Events(), this);

    uint8_t room[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(room, sizeof(room));
    spa_rectangle size = SPA_RECTANGLE(1920, 1080), smallest = SPA_RECTANGLE(1, 1), largest = SPA_RECTANGLE(16384, 16384);
    // The desktop sends a frame when the screen changes: any rate, none at all included.
    spa_fraction rate = SPA_FRACTION(0, 1), slowest = SPA_FRACTION(0, 1), fastest = SPA_FRACTION(1000, 1);
    const spa_pod* formats = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(4, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                               SPA_VIDEO_FORMAT_RGBx),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &smallest, &largest), SPA_FORMAT_VIDEO_framerate,
        SPA_POD_CHOICE_RANGE_Fraction(&rate, &slowest, &fastest)));
    if (pw_stream_connect(stream_, PW_DIRECTION_INPUT, node,
                          static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
                          &formats, 1) < 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!latest_ && !ended_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        Iterate(static_cast<int>(left.count()));
    }
    return latest_ != nullptr;
}

void ScreenCastStream::Close() {
    if (stream_) pw_stream_destroy(stream_);
    if (core_) pw_core_disconnect(core_);
    if (context_) pw_context_destroy(context_);
    if (loop_) {
        pw_loop_leave(loop_);
        pw_loop_destroy(loop_);
    }
    stream_ = nullptr;
    core_ = nullptr;
    context_ = nullptr;
    loop_ = nullptr;
}

void ScreenCastStream::Iterate(int timeoutMs) {
    if (loop_) pw_loop_iterate(loop_, timeoutMs);
}

int ScreenCastStream::EventDescriptor() const {
    return loop_ ? pw_loop_get_fd(loop_) : -1;
}

void StreamCallbacks::OnProcess(void* data) {
    static_cast<ScreenCastStream*>(data)->TakeBuffers();
}

// Every buffer that has come is handed back; of those with a picture only the newest is copied.
void ScreenCastStream::TakeBuffers() {
    pw_buffer* newest = nullptr;
    while (pw_buffer* buffer = pw_stream_dequeue_buffer(stream_)) {
        const auto* cursor = static_cast<const spa_meta_cursor*>(
            spa_buffer_find_meta_data(buffer->buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
        if (cursor && spa_meta_cursor_is_valid(cursor)) pointer_ = ScreenPoint{cursor->position.x, cursor->position.y};
        if (!HoldsPicture(buffer->buffer) || width_ <= 0 || height_ <= 0) {
            pw_stream_queue_buffer(stream_, buffer);
            continue;
        }
        if (newest) pw_stream_queue_buffer(stream_, newest);
        newest = buffer;
    }
    if (!newest) return;
    const spa_data& plane = newest->buffer->datas[0];
    const int32_t stride = plane.chunk->stride > 0 ? plane.chunk->stride : width_ * 4;
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    if (static_cast<uint64_t>(plane.chunk->offset) + static_cast<uint64_t>(stride) * (height_ - 1) + rowBytes <=
        plane.maxsize) {
        // A frame that no look holds any more is filled again in place.
        if (!latest_ || latest_.use_count() > 1) latest_ = std::make_shared<VideoFrame>();
        latest_->width = width_;
        latest_->height = height_;
        latest_->stride = static_cast<int32_t>(rowBytes);
        latest_->format = format_;
        latest_->bytes.resize(rowBytes * static_cast<size_t>(height_));
        const auto* source = static_cast<const uint8_t*>(plane.data) + plane.chunk->offset;
        for (int32_t row = 0; row < height_; ++row) {
            std::memcpy(latest_->bytes.data() + rowBytes * row, source + static_cast<size_t>(stride) * row, rowBytes);
        }
        ++framesTaken_;
    }
    pw_stream_queue_buffer(stream_, newest);
}

void StreamCallbacks::OnParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* self = static_cast<ScreenCastStream*>(data);
    if (!param || id != SPA_PARAM_Format) return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0) return;
    const std::optional<FrameFormat> format = FormatOf(info.format);
    if (!format) {
        self->width_ = self->height_ = 0;
        return;
    }
    self->format_ = *format;
    self->width_ = static_cast<int32_t>(info.size.width);
    self->height_ = static_cast<int32_t>(info.size.height);

    uint8_t room[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(room, sizeof(room));
    const spa_pod* params[3];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(8, 2, 16), SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
        SPA_PARAM_META_size,
        SPA_POD_CHOICE_RANGE_Int(CursorMetaSize(64), CursorMetaSize(0), CursorMetaSize(1024))));
    pw_stream_update_params(self->stream_, params, 3);
}

void StreamCallbacks::OnStateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
    auto* self = static_cast<ScreenCastStream*>(data);
    if (state == PW_STREAM_STATE_STREAMING) {
        self->streaming_ = true;
        return;
    }
    // An error at any time, or the stream paused or disconnected once it had streamed: the share
    // is over. A stream pauses on its way to its first frame; once streaming it pauses only when
    // the desktop's node went, as it does when the desktop ends the share (mutter then sends no
    // buffer again, and the portal may send no Closed).
    if (state == PW_STREAM_STATE_ERROR ||
        (self->streaming_ && (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_UNCONNECTED))) {
        self->ended_ = true;
    }
}
