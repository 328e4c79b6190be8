#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The main window as both shells show it: its title, the planned mode's menu item, its eight
// controls as data and the rules of its interval box and link. Plain C++ with UTF-16 texts, so that
// the Windows shell hands them to the wide-character API as they are and the Linux shell to Qt. The
// picture that 图片框1 shows is resources/board_picture.bmp, which both shells embed.

inline constexpr char16_t MAIN_WINDOW_TITLE[] = u"Tilvorn";

// The main window's outer size at 96 DPI, its frame and caption included; at any other DPI it is
// scaled by dpi / 96, like every place and size of the window.
inline constexpr int MAIN_WINDOW_WIDTH = 371;
inline constexpr int MAIN_WINDOW_HEIGHT = 242;

// The planned mode's menu item: the system menu's last on Windows, the context menu's on Linux.
inline constexpr char16_t PLANNED_MODE_TEXT[] = u"全清模式（规划点击顺序）";

enum class ControlKind { Label, EditBox, PictureBox, HyperlinkBox };

enum ControlId : int {
    HYPERLINK_BOX_1_ID = 101,
    LABEL_5_ID,
    PICTURE_BOX_1_ID,
    LABEL_4_ID,
    LABEL_3_ID,
    LABEL_2_ID,
    EDIT_BOX_1_ID,
    LABEL_1_ID,
};

// How a label sets its text: one line centred vertically, or wrapped at word boundaries from the
// top, honouring its line breaks. The other kinds set their text their own way.
enum class LabelText { OneLine, Wrapped };

struct ControlDesign {
    const char16_t* name;  // the control's name in the window's design
    ControlKind kind;
    ControlId id;
    int left;  // place and size in the main window's client area at 96 DPI
    int top;
    int width;
    int height;
    const char16_t* text;  // line breaks as "\r\n"
    LabelText labelText;
};

inline constexpr size_t MAIN_WINDOW_CONTROL_COUNT = 8;

// In z-order, topmost first; the tab order follows it.
extern const std::array<ControlDesign, MAIN_WINDOW_CONTROL_COUNT> MAIN_WINDOW_DESIGN;

// The interval box 编辑框1 holds at most this many characters, and typing admits only these; text
// pasted into it is taken as it is.
inline constexpr int INTERVAL_BOX_LIMIT = 4;
constexpr bool IsAdmittedIntervalCharacter(char32_t code) {
    return (code >= U'0' && code <= U'9') || code == U'-';
}

// The link's text colours: at rest, under the pointer, and after an open that succeeded.
struct LinkColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
inline constexpr LinkColour LINK_NORMAL_COLOUR = {0, 0, 255};
inline constexpr LinkColour LINK_HOVER_COLOUR = {255, 0, 0};
inline constexpr LinkColour LINK_VISITED_COLOUR = {128, 0, 0};
