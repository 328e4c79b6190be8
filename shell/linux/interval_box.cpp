#include "interval_box.h"

#include <QKeyEvent>

#include "window_design.h"

namespace {

// True when the text holds a printable character that the box does not admit.
bool TypesRefusedCharacter(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const bool control = code < 32 || code == 127;
        if (!control && !IsAdmittedIntervalCharacter(code)) return true;
    }
    return false;
}

}  // namespace

IntervalBox::IntervalBox(const QString& text, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(INTERVAL_BOX_LIMIT);
    setText(text);
    setCursorPosition(0);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void IntervalBox::keyPressEvent(QKeyEvent* event) {
    // With Control held a key is a shortcut (Ctrl+V pastes), whatever text it carries.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut && TypesRefusedCharacter(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
