#pragma once

#include <QFrame>
#include <QImage>

// 图片框1: a box with a one-pixel black border that shows the board picture from the top-left
// corner of its interior at `scale` times its size, clipped to the interior, on the button face.
class PictureBox final : public QFrame {
public:
    PictureBox(const QImage& picture, double scale, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    double scale_;
};
