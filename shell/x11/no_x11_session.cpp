#include "no_x11_session.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "program_lifecycle.h"

namespace {

bool QtCanShowOnWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland) return false;
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
    return QFileInfo::exists(plugin);
}

}  // namespace

int RefuseWithoutX11Session(int& argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    const QString where = display && *display ? QStringLiteral("“%1”").arg(QString::fromLocal8Bit(display))
                                              : QString::fromUtf16(u"（DISPLAY 未设置）");
    const QString message = QString::fromUtf16(u"Tilvorn 需要 X11 会话：无法打开 X 显示") + where +
                            QString::fromUtf16(
                                u"。\nWayland 会话不让程序读取屏幕、模拟点击或使用全局热键。"
                                u"请在登录界面选择 X11（Xorg）会话后再启动 Tilvorn。");
    std::fprintf(stderr, "Tilvorn: %s\n", message.toUtf8().constData());
    std::fprintf(stderr,
                 "Tilvorn needs an X11 session: the X display %s cannot be opened. A Wayland session lets no "
                 "program read the screen, click or use global hotkeys; log in to an X11 (Xorg) session.\n",
                 display && *display ? display : "(DISPLAY is not set)");
    if (QtCanShowOnWayland()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        QApplication application(argc, argv);
        QMessageBox::critical(nullptr, QString::fromUtf16(u"Tilvorn"), message);
    }
    return EXIT_NO_X11_SESSION;
}
