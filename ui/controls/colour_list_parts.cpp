/*
 * Paints the pieces of the coloured list and turns mouse releases into signals, knowing nothing of
 * the lines themselves. The surface hands each paint to the function given at construction and
 * reports releases in pixels, while a scroll part paints itself in one colour and reports only the
 * height of the release, in twips.
 */
#include "ui/controls/colour_list_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include "ui/controls/units.h"

namespace corvantis::ui {

ListSurface::ListSurface(PaintFunction paint, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)) {
    setObjectName(QStringLiteral("picList"));
    setFocusPolicy(Qt::ClickFocus);
    // Qt skips clearing the background for this attribute, so the paint function has to cover the
    // whole surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ListSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paint_(painter);
}

void ListSurface::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so a press dragged off the surface must be dropped here.
    if (rect().contains(event->position().toPoint()))
        emit Released(event->button(), event->position());
}

ListScrollPart::ListScrollPart(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ListScrollPart::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ListScrollPart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    if (kind_ == Kind::Bar) return;
    // The arrow stands out from whatever colour the parts are given.
    const QColor ink = colour_.lightness() < 128 ? Qt::white : Qt::black;
    // In a part 20 pixels square the arrow is 12 wide and 10 high.
    const QRectF box = QRectF(rect()).adjusted(4, 5, -4, -5);
    QPolygonF arrow;
    if (kind_ == Kind::Up) {
        arrow << QPointF(box.center().x(), box.top()) << box.bottomRight() << box.bottomLeft();
    } else {
        arrow << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(arrow);
}

void ListScrollPart::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    // The arrows act only when released over them; the bar takes any release it grabbed.
    if (kind_ != Kind::Bar && !rect().contains(at.toPoint())) return;
    emit Released(Twips(at.y()));
}

}  // namespace corvantis::ui
