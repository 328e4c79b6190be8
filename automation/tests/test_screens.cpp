#include "test_screens.h"

#include "board_sweep.h"

void PaintedScreen::PaintCell(int32_t column, int32_t row, Colour colour) {
    Paint(CellCentre(TEST_ORIGIN, column, row), colour);
}

void PaintedScreen::Paint(ScreenPoint point, Colour colour) {
    Pixels().Set({point.x, point.y}, static_cast<game::Rgb>(colour));
}

void SweepColumns(PaintedScreen& screen, RunState& run, ProbeSlots& slots, int32_t lastColumn) {
    constexpr int32_t PUMPS_PER_PLAIN_COLUMN = BOARD_ROWS + 1;
    screen.AtPump((lastColumn - 1) * PUMPS_PER_PLAIN_COLUMN + 1,
                  [&] { HandleHotkey(run, slots, screen, STOP_ID); });
    run.origin = TEST_ORIGIN;
    run.stopped = 0;
    SweepBoard(run, slots, screen);
}

Expected& Expected::Read(ScreenPoint point) {
    events.push_back({ScreenEvent::Kind::Read, point.x, point.y});
    return *this;
}

Expected& Expected::Pump() {
    events.push_back({ScreenEvent::Kind::Pump, 0, 0});
    return *this;
}

Expected& Expected::Click(ScreenPoint point) {
    events.push_back({ScreenEvent::Kind::Click, point.x, point.y});
    return *this;
}

Expected& Expected::Pause(int32_t ms) {
    events.push_back({ScreenEvent::Kind::Pause, ms, 0});
    return *this;
}

Expected& Expected::PlainCells(int32_t column, int32_t fromRow, int32_t toRow) {
    for (int32_t row = fromRow; row <= toRow; ++row) Read(CellCentre(TEST_ORIGIN, column, row)).Pump();
    return *this;
}

Expected& Expected::EmptyProbe(ScreenPoint from, int32_t stepX, int32_t stepY, int32_t steps) {
    for (int32_t step = 1; step <= steps; ++step) {
        Read({from.x + step * stepX * CELL_PITCH, from.y + step * stepY * CELL_PITCH}).Pump();
    }
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ScreenEvent& event) {
    switch (event.kind) {
        case ScreenEvent::Kind::Read:
            return out << "Read(" << event.x << "," << event.y << ")";
        case ScreenEvent::Kind::Click:
            return out << "Click(" << event.x << "," << event.y << ")";
        case ScreenEvent::Kind::Pause:
            return out << "Pause(" << event.x << ")";
        case ScreenEvent::Kind::Pump:
            return out << "Pump";
        case ScreenEvent::Kind::MoveWindow:
            return out << "MoveWindow(" << event.x << ")";
        case ScreenEvent::Kind::CursorX:
            return out << "CursorX(" << event.x << ")";
        case ScreenEvent::Kind::CursorY:
            return out << "CursorY(" << event.x << ")";
        case ScreenEvent::Kind::IntervalText:
            return out << "IntervalText";
        case ScreenEvent::Kind::Look:
            return out << "Look(" << event.x << "," << event.y << " " << event.width << "x" << event.height << ")";
        case ScreenEvent::Kind::Check:
            return out << "Check(" << event.x << "," << event.y << ")";
        case ScreenEvent::Kind::Wait:
            return out << "Wait(" << event.x << ")";
        case ScreenEvent::Kind::Capture:
            return out << "Capture(" << event.x << "," << event.y << " " << event.width << "x" << event.height << ")";
        case ScreenEvent::Kind::Note:
            return out << "Note(" << event.x << ")";
    }
    return out;
}
