/*
 * Turns mouse and key events into the signal Chosen without QPushButton's own click handling,
 * which the mouse handlers never call. pressed_ carries a press to its release, while setDown
 * changes only the look.
 */
#include "ui/controls/msg_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace corvantis::ui {

namespace {

bool MovesFocus(const QKeyEvent* event) {
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

}  // namespace

MsgButton::MsgButton(QWidget* parent) : QPushButton(parent) {
    // The box answers Enter itself, on the focused place only, never through a default button.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void MsgButton::SetFaceColour(const QColor& colour) {
    QPalette face = palette();
    face.setColor(QPalette::Button, colour);
    setPalette(face);
}

void MsgButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    setDown(true);
    event->accept();
}

void MsgButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void MsgButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    setDown(false);
    if (!pressed_) return;
    // Cleared before the signal, so a second mouse button released later does not choose again.
    pressed_ = false;
    emit Chosen();
}

void MsgButton::keyPressEvent(QKeyEvent* event) {
    setDown(false);
    if (MovesFocus(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Accepting the key keeps it from the box; Space, a click for a plain QPushButton, does
    // nothing here.
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit Chosen();
}

void MsgButton::keyReleaseEvent(QKeyEvent* event) {
    setDown(false);
    event->accept();
}

void MsgButton::focusInEvent(QFocusEvent* event) {
    setDown(false);
    QPushButton::focusInEvent(event);
}

void MsgButton::focusOutEvent(QFocusEvent* event) {
    setDown(false);
    // Losing the focus between press and release cancels the choice.
    pressed_ = false;
    QPushButton::focusOutEvent(event);
}

}  // namespace corvantis::ui
