#include "note_texts.h"

const char16_t* NoteText(NothingToPlay why) {
    switch (why) {
        case NothingToPlay::NoBoardNearPointer:
            return u"没有在指针附近找到棋盘。\r\n"
                   u"请把指针放在棋盘左上方的红点上，再按 Ctrl+Z。";
        case NothingToPlay::BoardUnreadable:
            return u"找到了棋盘，但屏幕上棋盘的颜色分辨不清。\r\n"
                   u"请为游戏关闭 HDR，"
                   u"或在浏览器中强制使用 sRGB 颜色配置（chrome://flags 里的 Force color profile）。";
        case NothingToPlay::BoardCovered:
            return u"棋盘被其他窗口挡住了。\r\n"
                   u"请移开挡住棋盘的窗口，再按 Ctrl+Z。";
        case NothingToPlay::BoardGone:
            return u"棋盘不见了或被移走了，Tilvorn 已停止。\r\n"
                   u"请把指针放在红点上，再按 Ctrl+Z。";
    }
    return u"";
}

const char16_t SHARE_STOPPED_NOTE[] = u"屏幕共享已停止，Tilvorn 无法再点击，即将退出。\r\n"
                                      u"请再次启动 Tilvorn，并在桌面的对话框中共享屏幕。";
