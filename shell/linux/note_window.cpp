#include "note_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "main_window.h"
#include "note_layout.h"

namespace {

// On Wayland a tool tip needs a window of the program's own beside it, and the main window is
// minimised during a run: there the note is a plain frameless window, which the desktop places.
Qt::WindowFlags NoteFlags() {
    const Qt::WindowFlags common = Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint;
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) ? Qt::Window | common
                                                                                 : Qt::ToolTip | common;
}

// A tool tip window: never managed or decorated, never given the focus, never activated by its
// showing; the pointer's presses on it go to it and do nothing.
class NoteWindow final : public QLabel {
public:
    NoteWindow() : QLabel(nullptr, NoteFlags()) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
        setFocusPolicy(Qt::NoFocus);
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        // The style's tool-tip colours, as the Windows note takes the system's.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
        setPalette(colours);
        setAutoFillBackground(true);
        ending_.setSingleShot(true);
        QObject::connect(&ending_, &QTimer::timeout, this, &QWidget::close);
    }

    void Show(const QString& text) {
        const double scale = MainWindowScale();
        setFont(MainWindowFont());
        setMargin(qRound(NOTE_PADDING * scale));
        setText(text);
        setWindowTitle(text);
        const QPoint pointer = QCursor::pos();
        const QScreen* screen = QGuiApplication::screenAt(pointer);
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect work = screen->availableGeometry();
        const QSize size = sizeHint();
        const ScreenRect place = NoteRect({pointer.x(), pointer.y()}, size.width(), size.height(),
                                          {work.left(), work.top(), work.width(), work.height()}, scale);
        setGeometry(place.left, place.top, place.width, place.height);
        show();
        raise();
        ending_.start(NOTE_SHOWN_MS);
    }

private:
    QTimer ending_;
};

// Cleared by Qt when the note closes and deletes itself.
QPointer<NoteWindow> note;

}  // namespace

void ShowNoteWindow(const char16_t* text) {
    if (!note) note = new NoteWindow;
    // The shared texts break their lines as Windows does; Qt breaks at "\n" alone.
    note->Show(QString::fromUtf16(text).remove(u'\r'));
}
