#include "picture_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "board_colours.h"
#include "board_model.h"
#include "board_verification.h"
#include "board_view.h"

namespace {

// From the corner the light frame runs on along the whole grid, its top edge across and its left
// edge down; a cell's corner, where the same three pixels meet inside the grid, is followed by one
// cell of light at most. Of the grid's width and height, so much must run on light at a scale (a
// little less than all of it, for a pixel or two of anti-aliasing).
constexpr double LEAST_FRAME_SHARE = 0.9;

// So many places are looked at, the nearest first; a screen of boards' corners has no more near
// one pointer.
constexpr size_t MOST_PLACES = 64;

// Which pixels of the picture look like the light shade, by LooksLikeLightShade, told where the
// search asks, which is a small share of the picture; points that the main window hides count as
// light, so that a frame it lies over still runs on.
class LightPixels {
public:
    LightPixels(const ScreenPicture& picture, ScreenRect hidden)
        : picture_(picture), hidden_(Overlap(hidden, picture.covered)) {}

    bool Holds(ScreenPoint point) const { return picture_.covered.Contains(point); }
    bool Light(ScreenPoint point) const {
        return Holds(point) && (hidden_.Contains(point) || LooksLikeLightShade(picture_.At(point)));
    }
    // The first pixel of line `y` (inside the picture) from `x` on that is not light; `right` (at
    // most the picture's right edge) where all up to it are. The pixels of a line one after another,
    // since a run along a light page takes the whole line: up to the part the window hides, across
    // it, and on to `right`.
    int64_t EndOfLightRun(int32_t y, int64_t x, int64_t right) const {
        const Colour* const line = Line(y);
        const Span hidden = HiddenOn(y, right);
        const int64_t beforeHidden = std::clamp(hidden.from, x, right);
        x = EndOfLightPixels(line, x, beforeHidden);
        if (x < beforeHidden) return x;
        if (x < hidden.to) x = hidden.to;
        if (x >= right) return right;
        return EndOfLightPixels(line, x, right);
    }
    // The first pixel of the light run of line `y` that ends at `x`, at least `from` (inside the
    // picture), the part the window hides counted light: the same pixels as EndOfLightRun, leftwards.
    int64_t StartOfLightRun(int32_t y, int64_t from, int64_t x) const {
        const Colour* const line = Line(y);
        const Span hidden = HiddenOn(y, x);
        const int64_t afterHidden = std::clamp(hidden.to, from, x);
        x = StartOfLightPixels(line, afterHidden, x);
        if (x > afterHidden) return x;
        if (x > hidden.from) x = std::max(hidden.from, from);
        if (x <= from) return from;
        return StartOfLightPixels(line, from, x);
    }
    // Light pixels from `from` on, one `step` at a time, up to `most`.
    int32_t Run(ScreenPoint from, ScreenPoint step, int32_t most) const {
        int32_t run = 0;
        while (run < most && Light({from.x + run * step.x, from.y + run * step.y})) ++run;
        return run;
    }
    ScreenRect Area() const { return picture_.covered; }

private:
    // Pixels [from, to) of a line.
    struct Span {
        int64_t from;
        int64_t to;
    };

    // Line `y` of the picture (inside it), in memory.
    const Colour* Line(int32_t y) const {
        const ScreenRect area = picture_.covered;
        return picture_.pixels.data() + static_cast<size_t>(y - area.top) * static_cast<size_t>(area.width);
    }

    // The part of line `y` that the window hides; an empty span at `none` where it hides nothing.
    Span HiddenOn(int32_t y, int64_t none) const {
        const bool hiddenLine = hidden_.width > 0 && y >= hidden_.top && int64_t{y} - hidden_.top < hidden_.height;
        if (!hiddenLine) return {none, none};
        return {hidden_.left, int64_t{hidden_.left} + hidden_.width};
    }

    // The first pixel from `x` up to `to` of `line` (a line of the picture) that does not look like
    // the light shade, or `to`. A pixel of the colour of the light one before it is light as well,
    // which spares telling each pixel of a light page again.
    int64_t EndOfLightPixels(const Colour* line, int64_t x, int64_t to) const {
        const int64_t left = picture_.covered.left;
        const Colour* pixel = line + (x - left);
        const Colour* const end = line + (to - left);
        Colour light = BACKGROUND_LIGHT;
        static_assert(LooksLikeLightShade(BACKGROUND_LIGHT));
        for (; pixel != end; ++pixel) {
            if (*pixel == light) continue;
            if (!LooksLikeLightShade(*pixel)) break;
            light = *pixel;
        }
        return left + (pixel - line);
    }

    // The first pixel from `to` up to `x` of `line` from which every pixel up to `x` looks like the
    // light shade, or `x`: EndOfLightPixels leftwards.
    int64_t StartOfLightPixels(const Colour* line, int64_t to, int64_t x) const {
        const int64_t left = picture_.covered.left;
        const Colour* pixel = line + (x - left);
        const Colour* const stop = line + (to - left);
        Colour light = BACKGROUND_LIGHT;
        for (; pixel != stop; --pixel) {
            const Colour before = *(pixel - 1);
            if (before == light) continue;
            if (!LooksLikeLightShade(before)) break;
            light = before;
        }
        return left + (pixel - line);
    }

    const ScreenPicture& picture_;
    ScreenRect hidden_;
};

// The origin that the scans from `from` find over the picture: right along its row, then down its
// column, each to the first light pixel; none when a scan leaves the picture.
std::optional<ScreenPoint> ScanFrom(const LightPixels& light, ScreenPoint from) {
    if (!light.Holds(from)) return std::nullopt;
    ScreenPoint origin = from;
    while (!light.Light({origin.x, from.y})) {
        if (!light.Holds({++origin.x, from.y})) return std::nullopt;
    }
    while (!light.Light({from.x, origin.y})) {
        if (!light.Holds({from.x, ++origin.y})) return std::nullopt;
    }
    return origin;
}

int32_t LeastFrameRun(int32_t cells, double scale) {
    return ToIntTowardZero(LEAST_FRAME_SHARE * cells * CELL_PITCH * scale);
}

// A place where a board's origin may lie, and how far the light runs on from it along the frame's
// top edge and down its left edge.
struct Place {
    ScreenPoint origin;
    int32_t across = 0;
    int32_t down = 0;

    bool FramesGridAt(double scale) const {
        return across >= LeastFrameRun(BOARD_COLUMNS, scale) && down >= LeastFrameRun(BOARD_ROWS, scale);
    }
};

// The light runs of line `y` of the picture at least `least` pixels long, each as its first pixel and
// the first past it, left to right. Such a run holds a pixel at every `least`-th place of the line,
// so only those are looked at first, and from each light one the run is followed both ways.
template <typename Found>
void EachLongLightRun(const LightPixels& light, int32_t y, int32_t least, Found found) {
    const ScreenRect area = light.Area();
    const int32_t stride = std::max(least, 1);
    const int64_t right = int64_t{area.left} + area.width;
    int64_t end = area.left;  // the first pixel past the run found last
    for (int64_t x = area.left; x < right; x += stride) {
        if (x < end || !light.Light({static_cast<int32_t>(x), y})) continue;
        const int64_t first = light.StartOfLightRun(y, end, x);
        end = light.EndOfLightRun(y, x + 1, right);
        if (end - first >= least) found(static_cast<int32_t>(first), static_cast<int32_t>(end));
    }
}

int64_t DistanceSquared(ScreenPoint a, ScreenPoint b) {
    const int64_t dx = int64_t{a.x} - b.x;
    const int64_t dy = int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

// How far `point` lies outside `rect`; 0 inside.
int64_t DistanceSquared(ScreenRect rect, ScreenPoint point) {
    const int64_t dx = std::max<int64_t>({int64_t{rect.left} - point.x, 0, int64_t{point.x} - (int64_t{rect.left} + rect.width - 1)});
    const int64_t dy = std::max<int64_t>({int64_t{rect.top} - point.y, 0, int64_t{point.y} - (int64_t{rect.top} + rect.height - 1)});
    return dx * dx + dy * dy;
}

// The places where a board's origin may lie near `near`, the nearest first: every frame corner
// within `within` whose frame runs on far enough for the smallest of `scales`, and last, where the
// scans from `scanFrom` end if given (a frame whose notch shows light as well, as on a screen that
// shows light colours all as white, has no corner). None without a scale.
//
// A frame corner is a light pixel whose left neighbour is light and whose upper one is the first of
// a light run along the line above, the frame's top edge; so only the starts of the runs long
// enough for the smallest scale are looked at, and the left edge's run down from each.
std::vector<Place> PlacesNear(const LightPixels& light, ScreenPoint near, std::optional<ScreenPoint> scanFrom,
                              ScreenRect within, const std::vector<double>& scales) {
    std::vector<Place> places;
    if (scales.empty()) return places;
    const double smallest = *std::min_element(scales.begin(), scales.end());
    const double largest = *std::max_element(scales.begin(), scales.end());
    const int32_t leastAcross = LeastFrameRun(BOARD_COLUMNS, smallest);
    const int32_t mostAcross = LeastFrameRun(BOARD_COLUMNS, largest);
    const int32_t mostDown = LeastFrameRun(BOARD_ROWS, largest);
    const ScreenRect area = Overlap(light.Area(), within);
    // A corner is told by the pixels above and left of it, so one on the picture's first line or
    // column cannot be; one on the first line or column of `within` can, as on its last ones.
    const int32_t top = std::max(area.top, light.Area().top + 1);
    const int32_t left = std::max(area.left, light.Area().left + 1);
    for (int32_t y = top; y < area.top + area.height; ++y) {
        EachLongLightRun(light, y - 1, leastAcross, [&](int32_t first, int32_t end) {
            if (first < left || first >= area.left + area.width || !light.Light({first - 1, y})) return;
            const Place place = {{first, y}, std::min(end - first, mostAcross),
                                 light.Run({first - 1, y}, {0, 1}, mostDown)};
            if (place.FramesGridAt(smallest)) places.push_back(place);
        });
    }
    // Of places as near, the one higher up and then the one further left comes first.
    std::sort(places.begin(), places.end(), [&](const Place& a, const Place& b) {
        const int64_t toA = DistanceSquared(a.origin, near);
        const int64_t toB = DistanceSquared(b.origin, near);
        if (toA != toB) return toA < toB;
        return a.origin.y != b.origin.y ? a.origin.y < b.origin.y : a.origin.x < b.origin.x;
    });
    if (places.size() > MOST_PLACES) places.resize(MOST_PLACES);
    if (scanFrom) {
        const std::optional<ScreenPoint> scanned = ScanFrom(light, *scanFrom);
        const bool known = scanned && std::any_of(places.begin(), places.end(),
                                                  [&](const Place& p) { return p.origin == *scanned; });
        // Taken at every scale: where the notch shows light, so may the frame's edges.
        if (scanned && !known) places.push_back({*scanned, INT32_MAX, INT32_MAX});
    }
    return places;
}

BoardView SamplesAt(const ScreenPicture& picture, ScreenPoint origin, double scale, ScreenRect hidden) {
    BoardView samples{};
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const ScreenPoint point = SamplePoint(origin, ColumnOfIndex(index), RowOfIndex(index), scale);
        samples[index] = hidden.Contains(point) ? COLOUR_INVALID : picture.At(point);
    }
    return samples;
}

std::optional<FoundBoard> Verified(const BoardView& samples, ScreenPoint origin, double scale, const ColourModel& colours) {
    const BoardCheck check = CountBoard(samples, colours);
    if (!BoardVerifies(check)) return std::nullopt;
    return FoundBoard{origin, scale, colours, check.lightParity};
}

}  // namespace

ScreenRect BoardArea(ScreenPoint origin, double scale, int32_t margin) {
    const auto at = [&](int32_t from, double pagePixels) {
        return ToIntTowardZero(std::floor(static_cast<double>(from) + pagePixels * scale));
    };
    const int32_t left = at(origin.x, -(BOARD_FRAME + margin));
    const int32_t top = at(origin.y, -(BOARD_FRAME + BOARD_STRIP + margin));
    const int32_t right = at(origin.x, BOARD_COLUMNS * CELL_PITCH + BOARD_FRAME + margin);
    const int32_t bottom = at(origin.y, BOARD_ROWS * CELL_PITCH + BOARD_FRAME + margin);
    return {left, top, right - left, bottom - top};
}

ScreenRect SearchRegionAround(ScreenPoint pointer, const std::vector<double>& scales) {
    double largest = 1.0;
    for (double scale : scales) largest = std::max(largest, scale);
    // An area widened by a pitch that holds the pointer lies within an area's width and height of it.
    const ScreenRect area = BoardArea({0, 0}, largest, 0);
    const double across = area.width + 2.0 * CELL_PITCH * largest;
    const double down = area.height + 2.0 * CELL_PITCH * largest;
    const int32_t left = ToIntTowardZero(pointer.x - across);
    const int32_t top = ToIntTowardZero(pointer.y - down);
    return {left, top, ToIntTowardZero(2 * across + 1), ToIntTowardZero(2 * down + 1)};
}

BoardSearch SearchAroundPointer(const ScreenPicture& picture, ScreenPoint pointer, const std::vector<double>& scales,
                                ScreenRect hidden) {
    BoardSearch search;
    const LightPixels light(picture, hidden);
    int64_t nearest = 0;
    for (const Place& place : PlacesNear(light, pointer, pointer, light.Area(), scales)) {
        const ScreenPoint origin = place.origin;
        // Where the scans end is the last place looked at, and only where no corner had a board.
        if (place.across == INT32_MAX && search.board) break;
        if (hidden.Contains(origin)) continue;
        for (double scale : scales) {
            if (!place.FramesGridAt(scale)) continue;
            const ScreenRect area = BoardArea(origin, scale);
            if (!BoardArea(origin, scale, CELL_PITCH).Contains(pointer)) continue;
            const int64_t distance = DistanceSquared(area, pointer);
            if (search.board && distance >= nearest) continue;
            const BoardView samples = SamplesAt(picture, origin, scale, hidden);
            std::optional<FoundBoard> found = Verified(samples, origin, scale, ColourModel());
            if (!found) {
                const LearnedColours learned = LearnBoardColours(samples);
                if (learned.result == Learning::Learned) found = Verified(samples, origin, scale, learned.model);
                search.unreadableSeen = search.unreadableSeen || learned.result == Learning::Unreadable;
            }
            if (!found) continue;
            search.board = found;
            nearest = distance;
            break;  // at this place, the first scale of the candidates that verifies
        }
    }
    return search;
}

std::optional<FoundBoard> SearchNear(const ScreenPicture& picture, ScreenPoint near, int32_t reach, double scale,
                                     const ColourModel& colours, ScreenRect hidden) {
    const LightPixels light(picture, hidden);
    const ScreenRect within{near.x - reach, near.y - reach, 2 * reach + 1, 2 * reach + 1};
    for (const Place& place : PlacesNear(light, near, std::nullopt, within, {scale})) {
        if (hidden.Contains(place.origin)) continue;
        const BoardView samples = SamplesAt(picture, place.origin, scale, hidden);
        if (std::optional<FoundBoard> found = Verified(samples, place.origin, scale, colours)) return found;
    }
    return std::nullopt;
}
