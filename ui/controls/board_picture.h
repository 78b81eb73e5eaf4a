// The small board of the About window: red attackers along the edges, a green cross of
// defenders around a black centre, black corners; drawn in code at any size.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace corvantis::ui {

// Paints the picture (designed on a 32 × 32 grid) into `box`.
void PaintBoardPicture(QPainter& painter, const QRectF& box);

class BoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvantis::ui
