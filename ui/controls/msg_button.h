// A button place of the message box: chosen by the release of any mouse button pressed on it or
// by Enter while it has the focus; every other typed key is swallowed.
#pragma once

#include <QPushButton>

namespace corvantis::ui {

class MsgButton : public QPushButton {
    Q_OBJECT
public:
    explicit MsgButton(QWidget* parent = nullptr);
    void SetFaceColour(const QColor& colour);

signals:
    void Chosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace corvantis::ui
