#include "share_messages.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <cstdio>

#include "main_window.h"
#include "note_layout.h"
#include "note_texts.h"
#include "note_window.h"
#include "program_lifecycle.h"

void EndForRefusedShare(ShareOutcome outcome) {
    const bool interactionOff = outcome == ShareOutcome::NoInteraction;
    const char16_t* chinese =
        interactionOff ? u"Tilvorn: 共享屏幕时没有打开“允许远程交互”，Tilvorn 无法点击，已退出。"
                         u"请再次启动 Tilvorn，在对话框中打开“允许远程交互”后再点“共享”。"
                       : u"Tilvorn: Tilvorn 没有得到共享屏幕和远程操作的许可，已退出。请再次启动 Tilvorn，"
                         u"在桌面的对话框中选择一个显示器，打开“允许远程交互”，然后点“共享”。";
    const char* english =
        interactionOff ? "Tilvorn: \"Allow remote interaction\" was off, so Tilvorn cannot click, and has quit. "
                         "Start it again and switch on \"Allow remote interaction\" before you press Share."
                       : "Tilvorn was not allowed to share the screen and control the pointer, and has quit. Start "
                         "it again, choose a monitor in the desktop's dialog, switch on \"Allow remote "
                         "interaction\" and press Share.";
    const QString text = QString::fromUtf16(chinese);
    std::fprintf(stderr, "%s\n%s\n", text.toUtf8().constData(), english);
    std::fflush(stderr);
    // Where Qt reached no compositor, no box can show, and a modal one would wait for ever.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        QMessageBox::critical(nullptr, QStringLiteral("Tilvorn"), text.mid(QStringLiteral("Tilvorn: ").size()));
    }
    EndProgram(EXIT_NO_SESSION);
}

void EndForStoppedShare() {
    std::fputs("Tilvorn: 屏幕共享已停止，Tilvorn 已退出。\nScreen sharing was stopped; Tilvorn has quit.\n", stderr);
    std::fflush(stderr);
    ShowNoteWindow(SHARE_STOPPED_NOTE);
    // The note's time, with only the window's own events handled: no command, no run goes on.
    QEventLoop loop;
    QTimer::singleShot(NOTE_SHOWN_MS, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    EndProgram(EXIT_NO_SESSION);
}

void ShowOutOfReachNote() {
    static const char16_t note[] = u"棋盘上有格子在屏幕共享能点到的区域之外，本轮已停止。\r\n"
                                   u"请把游戏页面移到屏幕的左上方，或把显示缩放设为 100%，然后再开始。";
    std::fputs("Tilvorn: a cell lay where the desktop does not let Tilvorn put the pointer, so the run "
               "stopped. Move the game towards the screen's top left, or set the display scale to 100 %, "
               "and start again.\n",
               stderr);
    std::fflush(stderr);
    ShowNoteWindow(note);
}
