#include "window_design.h"

namespace {

constexpr char16_t INSTRUCTIONS[] =
    u"1、先开始游戏。\r\n"
    u"2、把鼠标放到左图红点位置。\r\n"
    u"3、按Ctrl+Z开始自动消砖。\r\n"
    u"\r\n"
    u"Ctrl+X 停止\r\n"
    u"\r\n"
    u"由于没有计算每个色块的相对位置关系，可能会出现最后有几块砖由于遮挡不能消除的情况。请多试几次！\r\n"
    u"不会出现同时消3块砖的情况\r\n";

constexpr LabelText ONE_LINE = LabelText::OneLine;

}  // namespace

// 标签1 starts 5 pixels above the client area, so its top is cut off, and its bottom 5 pixels lie
// under 标签5.
const std::array<ControlDesign, MAIN_WINDOW_CONTROL_COUNT> MAIN_WINDOW_DESIGN = {{
    {u"超级链接框1", ControlKind::HyperlinkBox, HYPERLINK_BOX_1_ID, 216, 183, 136, 24, u"软件主页", ONE_LINE},
    {u"标签5", ControlKind::Label, LABEL_5_ID, 204, 22, 152, 154, INSTRUCTIONS, LabelText::Wrapped},
    {u"图片框1", ControlKind::PictureBox, PICTURE_BOX_1_ID, 4, 3, 192, 155, u"", ONE_LINE},
    {u"标签4", ControlKind::Label, LABEL_4_ID, 21, 190, 160, 16, u"注意时间越小越容易计算错误", ONE_LINE},
    {u"标签3", ControlKind::Label, LABEL_3_ID, 21, 162, 80, 24, u"点击时间间隔：", ONE_LINE},
    {u"标签2", ControlKind::Label, LABEL_2_ID, 153, 162, 34, 24, u"毫秒", ONE_LINE},
    {u"编辑框1", ControlKind::EditBox, EDIT_BOX_1_ID, 105, 162, 40, 24, u"400", ONE_LINE},
    {u"标签1", ControlKind::Label, LABEL_1_ID, 244, -5, 56, 32, u"操作说明", ONE_LINE},
}};
