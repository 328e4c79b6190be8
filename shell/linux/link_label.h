#pragma once

#include <QLabel>
#include <QString>

// The link 超级链接框1: its text centred on one line, blue, red while the pointer is over it, dark
// red after a successful open while the pointer is elsewhere. A press of the left button opens its
// web address with xdg-open, the address its one argument and no shell in between. It shows the
// hand cursor and never takes the focus.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString& text, const QString& address, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowColour();

    QString address_;
    bool pointerOver_ = false;
    bool visited_ = false;
};
