#include "link_label.h"

#include <QMouseEvent>
#include <QProcess>

#include "window_design.h"

namespace {

QColor ColourOf(LinkColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, const QString& address, QWidget* parent)
    : QLabel(text, parent), address_(address) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    ShowColour();
}

void LinkLabel::enterEvent(QEnterEvent*) {
    pointerOver_ = true;
    ShowColour();
}

void LinkLabel::leaveEvent(QEvent*) {
    pointerOver_ = false;
    ShowColour();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Repainted either way: the pointer may have left while the open was under way.
    visited_ = QProcess::startDetached(QStringLiteral("xdg-open"), {address_});
    ShowColour();
}

void LinkLabel::ShowColour() {
    const LinkColour colour = pointerOver_ ? LINK_HOVER_COLOUR
                              : visited_   ? LINK_VISITED_COLOUR
                                           : LINK_NORMAL_COLOUR;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ColourOf(colour));
    setPalette(colours);
}
