/*
 * Draws the symbol pictures and colour swatches and turns mouse releases over them into Released
 * signals carrying the button. The setters store the new value and ask for a repaint; painting
 * happens later from the stored value.
 */
#include "ui/options/piece_places.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvantis::ui {

namespace {

// A release counts only where the press began: over the place itself.
bool ReleasedInside(const QWidget& widget, const QMouseEvent& event) {
    return widget.rect().contains(event.position().toPoint());
}

}  // namespace

SymbolPlace::SymbolPlace(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
}

void SymbolPlace::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

// The picture fills the place, keeping its proportions, as the board will show it.
void SymbolPlace::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 64 by 32 picture in a 32 by 32 area becomes 32 by 16 and is centred with 8 free above and
    // below.
    const QSizeF size =
        QSizeF(picture_.size()).scaled(QSizeF(contentsRect().size()), Qt::KeepAspectRatio);
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(QRectF(contentsRect()).center());
    painter.drawImage(box, picture_);
}

void SymbolPlace::mouseReleaseEvent(QMouseEvent* event) {
    // Accepted even when the release is outside, so it does not pass on to the parent.
    event->accept();
    if (ReleasedInside(*this, *event)) emit Released(event->button());
}

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void ColourSwatch::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    {
        // The block ends this painter before QFrame opens its own on the same widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), colour_);
    }
    QFrame::paintEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (ReleasedInside(*this, *event)) emit Released(event->button());
}

}  // namespace corvantis::ui
