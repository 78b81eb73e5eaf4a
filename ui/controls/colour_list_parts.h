// The pieces of the coloured list: the drawing surface that forwards its painting and releases
// to the list, the two arrow buttons and the bar between them.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace corvantis::ui {

// The surface all lines are drawn on; it fills the whole list.
class ListSurface : public QWidget {
    Q_OBJECT
public:
    using PaintFunction = std::function<void(QPainter&)>;
    ListSurface(PaintFunction paint, QWidget* parent);

signals:
    void Released(Qt::MouseButton button, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PaintFunction paint_;
};

// An arrow button (up or down) or, without an arrow, the bar between them; acts on the release
// of any mouse button over it.
class ListScrollPart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Up, Down, Bar };
    ListScrollPart(Kind kind, QWidget* parent);
    void SetColour(const QColor& colour);

signals:
    // `y` is the release point in the part, in twips; it may lie outside the part.
    void Released(double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    QColor colour_{0, 0, 0};
};

}  // namespace corvantis::ui
