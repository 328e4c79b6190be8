#include "control_layout.h"

#include "display_dpi.h"
#include "label_control.h"

namespace {

constexpr wchar_t INSTRUCTIONS[] =
    L"1、先开始游戏。\r\n"
    L"2、把鼠标放到左图红点位置。\r\n"
    L"3、按Ctrl+Z开始自动消砖。\r\n"
    L"\r\n"
    L"Ctrl+X 停止\r\n"
    L"\r\n"
    L"由于没有计算每个色块的相对位置关系，可能会出现最后有几块砖由于遮挡不能消除的情况。请多试几次！\r\n"
    L"不会出现同时消3块砖的情况\r\n";

}  // namespace

// 标签1 starts 5 pixels above the client area, so its top is cut off, and its bottom 5 pixels lie
// under 标签5.
const std::array<ControlRow, MAIN_WINDOW_CONTROL_COUNT> MAIN_WINDOW_CONTROLS = {{
    {L"超级链接框1", ControlKind::HyperlinkBox, HYPERLINK_BOX_1_ID, 216, 183, 136, 24, L"软件主页", 0, 0},
    {L"标签5", ControlKind::Label, LABEL_5_ID, 204, 22, 152, 154, INSTRUCTIONS, LABEL_WRAPS_WORDS, 0},
    {L"图片框1", ControlKind::PictureBox, PICTURE_BOX_1_ID, 4, 3, 192, 155, L"", WS_BORDER, 0},
    {L"标签4", ControlKind::Label, LABEL_4_ID, 21, 190, 160, 16, L"注意时间越小越容易计算错误", 0, 0},
    {L"标签3", ControlKind::Label, LABEL_3_ID, 21, 162, 80, 24, L"点击时间间隔：", 0, 0},
    {L"标签2", ControlKind::Label, LABEL_2_ID, 153, 162, 34, 24, L"毫秒", 0, 0},
    {L"编辑框1", ControlKind::EditBox, EDIT_BOX_1_ID, 105, 162, 40, 24, L"400",
     WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {L"标签1", ControlKind::Label, LABEL_1_ID, 244, -5, 56, 32, L"操作说明", 0, 0},
}};

RECT ControlPlaceAt(const ControlRow& row, UINT dpi) {
    return {ScaledForDpi(row.left, dpi), ScaledForDpi(row.top, dpi), ScaledForDpi(row.left + row.width, dpi),
            ScaledForDpi(row.top + row.height, dpi)};
}
