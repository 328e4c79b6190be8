#include "origin_location.h"

#include <gtest/gtest.h>

#include "test_screens.h"

namespace {

using Kind = ScreenEvent::Kind;

struct OriginLocation : ::testing::Test {
    bool Locate(ScreenPoint anchor) {
        run.anchor = anchor;
        run.origin = anchor;
        return LocateBoardOrigin(run, screen);
    }

    PaintedScreen screen;
    RunState run;
};

TEST_F(OriginLocation, AnchorOnTheLightShadeIsTheOrigin) {
    screen.Paint({40, 60}, BACKGROUND_LIGHT);
    ASSERT_TRUE(Locate({40, 60}));
    EXPECT_EQ(run.origin, (ScreenPoint{40, 60}));
    EXPECT_EQ(screen.Events(), Expected().Read({40, 60}).Read({40, 60}).events);
}

TEST_F(OriginLocation, ScansRightAlongTheRowThenDownAlongTheAnchorsColumn) {
    const ScreenPoint anchor{40, 60};
    screen.Paint({41, 60}, BACKGROUND_DARK);  // dark and brick colours are passed over
    screen.Paint({42, 60}, BACKGROUND_DARK);
    screen.Paint({43, 60}, BRICK_A);
    screen.Paint({45, 60}, BACKGROUND_LIGHT);
    screen.Paint({46, 60}, BACKGROUND_LIGHT);
    screen.Paint({45, 61}, BACKGROUND_LIGHT);  // below the row's light pixel: plays no part
    screen.Paint({40, 64}, BACKGROUND_DARK);
    screen.Paint({40, 67}, BACKGROUND_LIGHT);

    ASSERT_TRUE(Locate(anchor));
    EXPECT_EQ(run.origin, (ScreenPoint{45, 67}));

    // n steps make n + 1 reads and n pumps, each pump after its step's read.
    Expected expected;
    expected.Read(anchor);
    for (int32_t x = 41; x <= 45; ++x) expected.Read({x, 60}).Pump();
    expected.Read(anchor);
    for (int32_t y = 61; y <= 67; ++y) expected.Read({40, y}).Pump();
    EXPECT_EQ(screen.Events(), expected.events);
}

TEST_F(OriginLocation, ScanWithoutTheLightShadeEndsAtTheScreensEdge) {
    screen.Paint({700, 100}, BACKGROUND_LIGHT);  // the column holds one, but no column scan is made

    EXPECT_FALSE(Locate({700, 60}));
    const auto reads = screen.EventsOf(Kind::Read);
    ASSERT_EQ(reads.size(), 101u);  // x = 700 to 799, then the first point off the screen
    EXPECT_EQ(reads.back(), (ScreenEvent{Kind::Read, 800, 60}));
    EXPECT_EQ(screen.Count(Kind::Pump), 100);

    screen = PaintedScreen();
    screen.Paint({750, 480}, BACKGROUND_LIGHT);
    EXPECT_FALSE(Locate({700, 480}));  // the row passes, then the column runs off the bottom
    EXPECT_EQ(screen.EventsOf(Kind::Read).back(), (ScreenEvent{Kind::Read, 700, 500}));
}

TEST_F(OriginLocation, AStopDuringTheScanDoesNotEndIt) {
    ProbeSlots slots;
    screen.Paint({45, 60}, BACKGROUND_LIGHT);
    screen.Paint({40, 62}, BACKGROUND_LIGHT);
    screen.AtPump(2, [&] { HandleHotkey(run, slots, screen, STOP_ID); });

    ASSERT_TRUE(Locate({40, 60}));
    EXPECT_EQ(run.origin, (ScreenPoint{45, 62}));
    EXPECT_EQ(run.stopped, 1);
}

}  // namespace
