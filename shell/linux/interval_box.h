#pragma once

#include <QLineEdit>

// The interval box 编辑框1: black on white, holds at most INTERVAL_BOX_LIMIT characters and starts
// with the design's text, the caret before its first character. Typed characters other than the
// digits and "-" are dropped without a sound; control characters (backspace, the clipboard
// shortcuts) pass, so that pasted text is not filtered. No input method composes into it.
class IntervalBox final : public QLineEdit {
public:
    IntervalBox(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
