#include "note_layout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr ScreenRect WORK_AREA{0, 0, 1024, 738};

struct NoteCase {
    const char* where;
    ScreenPoint pointer;
    int32_t width;
    int32_t height;
    ScreenRect workArea;
    double scale;
    ScreenPoint expected;  // the note's top-left corner
};

TEST(NoteRect, AboveAndLeftOfThePointerWhereThereIsRoomAndAlwaysInsideTheWorkArea) {
    const NoteCase cases[] = {
        {"room above and left", {500, 400}, 200, 40, WORK_AREA, 1.0, {296, 356}},
        {"the gap scaled at 150 %", {500, 400}, 300, 60, WORK_AREA, 1.5, {194, 334}},
        {"no room above: below, past the arrow", {500, 30}, 200, 40, WORK_AREA, 1.0, {296, 50}},
        {"no room left: to the right, past the arrow", {100, 400}, 200, 40, WORK_AREA, 1.0, {120, 356}},
        {"in the top-left corner", {10, 10}, 200, 40, WORK_AREA, 1.5, {40, 40}},
        {"no room either side: at the far edge", {150, 100}, 200, 150, {0, 0, 300, 200}, 1.0, {100, 50}},
        {"wider than the work area: its left edge", {500, 400}, 1100, 40, WORK_AREA, 1.0, {0, 356}},
        {"a monitor right of the primary", {1100, 300}, 200, 40, {1024, 0, 1280, 984}, 1.0, {1120, 256}},
        {"a monitor above the primary", {300, -500}, 200, 40, {0, -984, 1280, 984}, 1.0, {96, -544}},
        {"the pointer unknown", {INT32_MIN, INT32_MIN}, 200, 40, WORK_AREA, 1.0, {0, 0}},
    };
    for (const NoteCase& c : cases) {
        const ScreenRect note = NoteRect(c.pointer, c.width, c.height, c.workArea, c.scale);
        EXPECT_EQ(note, (ScreenRect{c.expected.x, c.expected.y, c.width, c.height})) << c.where;
    }
}

}  // namespace
