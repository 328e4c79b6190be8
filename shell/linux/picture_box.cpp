#include "picture_box.h"

#include <QPainter>

PictureBox::PictureBox(const QImage& picture, double scale, QWidget* parent)
    : QFrame(parent), picture_(picture), scale_(scale) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect interior = contentsRect();
    painter.fillRect(interior, palette().color(QPalette::Window));
    painter.setClipRect(interior);
    const QSize size(qRound(picture_.width() * scale_), qRound(picture_.height() * scale_));
    painter.drawImage(QRect(interior.topLeft(), size), picture_);
    painter.setClipping(false);
    drawFrame(&painter);
}
