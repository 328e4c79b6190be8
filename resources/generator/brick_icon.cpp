#include "brick_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game_rules.h"

namespace {

struct Colour {
    double red;
    double green;
    double blue;
};

Colour FromRgb(game::Rgb rgb) {
    return {static_cast<double>(rgb & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
            static_cast<double>((rgb >> 16) & 0xFF)};
}

Colour Mix(Colour from, Colour to, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    return {from.red + (to.red - from.red) * amount, from.green + (to.green - from.green) * amount,
            from.blue + (to.blue - from.blue) * amount};
}

constexpr Colour WHITE{255, 255, 255};
constexpr Colour BLACK{0, 0, 0};

// The layout in units of the icon's side: a margin round the square, a gap between bricks.
constexpr double MARGIN = 0.03;
constexpr double GAP = 0.06;
constexpr double BRICK = (1.0 - 2 * MARGIN - GAP) / 2;
constexpr double CORNER = 0.22;  // corner radius, in units of the brick's side
constexpr double RIM = 0.07;     // width of the darker outline, likewise
constexpr int SUBSAMPLES = 4;    // per pixel and axis

// Signed distance from a point of the unit brick to its rounded outline, negative inside.
double DistanceToOutline(double x, double y) {
    const double half = 0.5 - CORNER;
    const double qx = std::abs(x - 0.5) - half;
    const double qy = std::abs(y - 0.5) - half;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - CORNER;
}

// The colour of a point inside a brick: lit from above, a dark rim, and a glossy highlight
// across the upper half.
Colour ShadeBrick(Colour base, double x, double y, double distance) {
    Colour colour = Mix(Mix(base, WHITE, 0.30), Mix(base, BLACK, 0.22), y);
    const double gx = (x - 0.5) / 0.40;
    const double gy = (y - 0.27) / 0.20;
    const double gloss = 1.0 - (gx * gx + gy * gy);
    if (gloss > 0) colour = Mix(colour, WHITE, 0.65 * std::sqrt(gloss) * (1.0 - y));
    if (-distance < RIM) colour = Mix(colour, BLACK, 0.35);
    return colour;
}

uint8_t ToByte(double value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

IconImage DrawBrickIcon(int size) {
    // Red and purple above, purple and grey below.
    const std::array<Colour, 4> bricks = {FromRgb(game::BRICK_COLOURS[0]), FromRgb(game::BRICK_COLOURS[9]),
                                          FromRgb(game::BRICK_COLOURS[9]), FromRgb(game::BRICK_COLOURS[3])};
    IconImage image{size, std::vector<RgbaPixel>(static_cast<size_t>(size) * size)};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < SUBSAMPLES; ++sy) {
                for (int sx = 0; sx < SUBSAMPLES; ++sx) {
                    const double u = (px + (sx + 0.5) / SUBSAMPLES) / size;
                    const double v = (py + (sy + 0.5) / SUBSAMPLES) / size;
                    const int column = u < 0.5 ? 0 : 1;
                    const int row = v < 0.5 ? 0 : 1;
                    const double x = (u - MARGIN - column * (BRICK + GAP)) / BRICK;
                    const double y = (v - MARGIN - row * (BRICK + GAP)) / BRICK;
                    const double distance = DistanceToOutline(x, y);
                    if (distance > 0) continue;
                    const Colour c = ShadeBrick(bricks[row * 2 + column], x, y, distance);
                    sum = {sum.red + c.red, sum.green + c.green, sum.blue + c.blue};
                    ++covered;
                }
            }
            if (covered == 0) continue;
            image.pixels[static_cast<size_t>(py) * size + px] = {
                ToByte(sum.red / covered), ToByte(sum.green / covered), ToByte(sum.blue / covered),
                ToByte(255.0 * covered / (SUBSAMPLES * SUBSAMPLES))};
        }
    }
    return image;
}
