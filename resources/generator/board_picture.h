#pragma once

#include "page_drawing.h"

// The main window's board picture: the top-left corner of the game page, drawn by the game's own
// page drawing so that its red dot sits exactly where the origin scans start from on a real page.

// Where the board's origin lies in the picture.
game::Point BoardPictureOrigin();

// The 192 x 155 picture: header, pink strip, the red dot and the first cells with a few bricks.
game::Canvas DrawBoardPicture();
