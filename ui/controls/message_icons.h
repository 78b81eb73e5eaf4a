// The eleven icon places of the message box, drawn with vector shapes so they stay sharp at any
// pixel density; places 9 and 10 are empty.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace corvantis::ui {

inline constexpr int kMessageIconPlaces = 11;

// Paints the picture of one icon place into `box` (designed on a 32 × 32 grid).
void PaintMessageIcon(QPainter& painter, int place, const QRectF& box);

// One icon place of the message box.
class MessageIcon : public QWidget {
    Q_OBJECT
public:
    MessageIcon(int place, QWidget* parent = nullptr);
    int Place() const { return place_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int place_;
};

}  // namespace corvantis::ui
