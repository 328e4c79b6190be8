#pragma once

// Identifiers shared by tilvorn.rc and the program.
#define DEFAULT_ICON 1
#define BOARD_PICTURE 2
