#include "board_picture.h"

namespace {

// A page whose top-left corner is the canvas's, so that the picture is the canvas's corner too.
constexpr game::Point PAGE_ORIGIN{game::FRAME + game::PAGE_SIDE,
                                  game::FRAME + game::PINK_HEIGHT + game::HEADER_HEIGHT};

// A few bricks in the cells the picture shows; cell (1, 1) stays empty beside the red dot.
game::Board FewBricks() {
    game::Board board;
    board.Put({2, 1}, 5);
    board.Put({5, 1}, 7);
    board.Put({1, 2}, 8);
    board.Put({3, 2}, 10);
    board.Put({4, 2}, 10);
    board.Put({6, 2}, 9);
    board.Put({2, 3}, 3);
    board.Put({5, 3}, 6);
    return board;
}

}  // namespace

game::Point BoardPictureOrigin() {
    const game::Rect bounds = game::PictureBounds(PAGE_ORIGIN);
    return {PAGE_ORIGIN.x - bounds.left, PAGE_ORIGIN.y - bounds.top};
}

game::Canvas DrawBoardPicture() {
    const game::Rect page = game::PageBounds(PAGE_ORIGIN);
    game::Canvas canvas(page.left + page.width, page.top + page.height, game::PAGE_WHITE);
    game::DrawPage(canvas, PAGE_ORIGIN, FewBricks());

    const game::Rect bounds = game::PictureBounds(PAGE_ORIGIN);
    game::Canvas picture(bounds.width, bounds.height, game::PAGE_WHITE);
    for (int y = 0; y < bounds.height; ++y) {
        for (int x = 0; x < bounds.width; ++x)
            picture.Set({x, y}, canvas.At({bounds.left + x, bounds.top + y}));
    }
    return picture;
}
