#include "main_window.h"

#include <xcb/xcb.h>

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "home_page_address.h"
#include "interval_box.h"
#include "link_label.h"
#include "picture_box.h"
#include "window_design.h"
#include "window_position.h"

namespace {

// The Windows window's client area at 96 DPI, inside its outer size (MAIN_WINDOW_WIDTH x
// MAIN_WINDOW_HEIGHT) with the caption and the fixed frame.
constexpr int CLIENT_WIDTH = 365;
constexpr int CLIENT_HEIGHT = 216;

// The text's pixel height at 96 DPI: that of the Windows window's 8-point GUI font.
constexpr int FONT_PIXELS = 11;
constexpr char FONT_FAMILY[] = "WenQuanYi Micro Hei";

const QColor BUTTON_FACE(240, 240, 240);

QString TextOf(const char16_t* text) {
    // The shared texts break their lines as Windows does; Qt breaks at "\n" alone, and takes a
    // final break for an empty last line, where Windows draws none.
    QString shown = QString::fromUtf16(text).remove(u'\r');
    if (shown.endsWith(u'\n')) shown.chop(1);
    return shown;
}

class MainWindow final : public QWidget {
public:
    MainWindow(const MainWindowEvents& events, double scale, bool planned);

    IntervalBox* intervalBox = nullptr;
    QAction* plannedMode = nullptr;

    double Scale() const { return scale_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override { menu_.popup(event->globalPos()); }
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateControl(const ControlDesign& design);
    int Scaled(int pixels) const { return qRound(pixels * scale_); }

    MainWindowEvents events_;
    double scale_;
    QMenu menu_;
};

// Lives until the process ends, which never waits for Qt's objects to go (EndProgram).
MainWindow* mainWindow = nullptr;

MainWindow::MainWindow(const MainWindowEvents& events, double scale, bool planned)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      events_(events),
      scale_(scale),
      menu_(this) {
    setWindowTitle(QString::fromUtf16(MAIN_WINDOW_TITLE));
    setWindowIcon(QIcon(QStringLiteral(":/tilvorn.ico")));
    setFixedSize(Scaled(CLIENT_WIDTH), Scaled(CLIENT_HEIGHT));
    QFont font(QString::fromLatin1(FONT_FAMILY));
    // Rounded down, so that the texts fit their scaled controls as they fit at 96 DPI.
    font.setPixelSize(static_cast<int>(FONT_PIXELS * scale_));
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BUTTON_FACE);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    plannedMode = menu_.addAction(TextOf(PLANNED_MODE_TEXT));
    plannedMode->setCheckable(true);
    plannedMode->setChecked(planned);

    // Qt stacks a later sibling above an earlier one; the design lists the topmost first, so each
    // control in turn goes to the bottom.
    for (const ControlDesign& design : MAIN_WINDOW_DESIGN) {
        QWidget* control = CreateControl(design);
        control->setGeometry(Scaled(design.left), Scaled(design.top), Scaled(design.width),
                             Scaled(design.height));
        control->lower();
    }
}

QWidget* MainWindow::CreateControl(const ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::EditBox:
            intervalBox = new IntervalBox(TextOf(design.text), this);
            return intervalBox;
        case ControlKind::PictureBox:
            return new PictureBox(QImage(QStringLiteral(":/board_picture.bmp")), scale_, this);
        case ControlKind::HyperlinkBox:
            return new LinkLabel(TextOf(design.text), QString::fromUtf16(HOME_PAGE_ADDRESS), this);
        case ControlKind::Label:
            break;
    }
    auto* label = new QLabel(TextOf(design.text), this);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);  // 标签5 hides the bottom of 标签1
    if (design.labelText == LabelText::Wrapped) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return label;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (events_.closing) events_.closing();
    event->accept();
}

// Waits for a reply on Qt's own connection, so that every request Qt has made, a move among them,
// has reached the server.
void SyncWithServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

void LoadMainWindow(const MainWindowEvents& events, double scale, bool planned) {
    delete mainWindow;
    mainWindow = new MainWindow(events, scale, planned);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const WindowPlace place =
        CentredWindowPlace(screen.width(), screen.height(), mainWindow->width(), mainWindow->height());
    mainWindow->move(screen.left() + place.x, screen.top() + place.y);
    if (events.created) events.created();
    mainWindow->show();
}

QWidget* MainWindowWidget() {
    return mainWindow;
}

double MainWindowScale() {
    return mainWindow ? mainWindow->Scale() : 1.0;
}

QFont MainWindowFont() {
    return mainWindow ? mainWindow->font() : QGuiApplication::font();
}

std::u16string IntervalBoxText() {
    if (!mainWindow) return {};
    const QString text = mainWindow->intervalBox->text();
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

bool PlannedModeChosen() {
    return mainWindow && mainWindow->plannedMode->isChecked();
}

void MoveMainWindowLeft(int32_t x) {
    if (!mainWindow) return;
    mainWindow->move(x, mainWindow->frameGeometry().top());
    // Without a window manager nothing keeps the window on top: a browser mapped later lies above it.
    mainWindow->raise();
    SyncWithServer();
}

void HandlePendingWindowEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

ScreenRect MainWindowFrame() {
    if (!mainWindow) return {};
    const QRect frame = mainWindow->frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

// Qt writes to the desktop when its event loop waits, which a run's pumps never do: the request
// is sent, and answered, at once.
void MinimiseMainWindow() {
    if (!mainWindow) return;
    mainWindow->showMinimized();
    QGuiApplication::sync();
}

// A Wayland window cannot be asked out of its minimised state: it is mapped anew.
void ShowMainWindowAgain() {
    if (!mainWindow) return;
    mainWindow->hide();
    mainWindow->showNormal();
    QGuiApplication::sync();
}
