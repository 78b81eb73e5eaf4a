/*
 * Draws a push button by hand and turns mouse presses and releases into the MouseDown and MouseUp
 * signals. The setters for its look store a value and schedule a repaint; paintEvent then draws
 * face, caption, edges, picture and pressed frame, each over the one before. A press sets pressed_
 * and records its mouse button in held_, and only the release of a button recorded there raises
 * MouseUp.
 */
#include "ui/controls/box_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

constexpr std::int32_t kSystemButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t kSystemButtonText = static_cast<std::int32_t>(0x80000012);
constexpr double kDarkEdgeInset = 20;  // twips
constexpr double kPictureShift = 24;   // twips

// The pixel that holds a twips coordinate.
int PixelOf(double twips) {
    // floor rather than a plain cast, so a negative coordinate goes to a pixel before 0, not to 0
    // itself.
    return static_cast<int>(std::floor(twips / kTwipsPerPixel));
}

// A picture's extent in hundredths of a millimetre, at 96 pixels to the inch.
double Himetric(int pixels) {
    return pixels * 2540.0 / 96.0;
}

}  // namespace

BoxControl::BoxControl(QWidget* parent)
    : QWidget(parent),
      backColor_(ColourOf(kSystemButtonFace)),
      foreColor_(ColourOf(kSystemButtonText)),
      font_(font()) {
    font_.setPointSizeF(8);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget first, so paintEvent has to cover every pixel itself, which
    // its first fillRect is there for.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoxControl::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void BoxControl::SetPicture(const QIcon& icon) {
    icon_ = icon;
    // An icon and a paint function exclude each other: setting either drops the other.
    paintPicture_ = nullptr;
    update();
}

void BoxControl::SetPictureFunction(PictureFunction paint) {
    paintPicture_ = std::move(paint);
    icon_ = QIcon();
    update();
}

void BoxControl::SetPictureSize(const QSize& size) {
    pictureSize_ = size;
    update();
}

void BoxControl::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    update();
}

void BoxControl::SetForeColor(const QColor& colour) {
    foreColor_ = colour;
    update();
}

void BoxControl::SetFontName(const QString& name) {
    font_.setFamily(name);
    update();
}

void BoxControl::SetFontSize(float points) {
    if (points > 0) font_.setPointSizeF(points);
    update();
}

void BoxControl::SetFontBold(bool bold) {
    font_.setBold(bold);
    update();
}

void BoxControl::SetFontItalic(bool italic) {
    font_.setItalic(italic);
    update();
}

void BoxControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // A press that can no longer be released through this button must not leave it pressed.
    if (!enabled && pressed_) {
        pressed_ = false;
        // With the held button forgotten, its later release raises no MouseUp, even if the control
        // is enabled again by then.
        held_ = Qt::NoButton;
        update();
    }
}

void BoxControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    PaintCaption(painter);
    PaintEdges(painter);
    PaintPicture(painter);
    if (pressed_) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // The half pixel puts the one-pixel pen on pixel centres, so the frame covers the
        // outermost pixels exactly.
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
}

// Centred on the height of "W", so every caption sits at the same height.
void BoxControl::PaintCaption(QPainter& painter) const {
    if (caption_.isEmpty()) return;
    const QFontMetricsF metrics(font_);
    const double x = (width() - metrics.horizontalAdvance(caption_)) / 2;
    const double y = (height() - metrics.height()) / 2;
    painter.setFont(font_);
    painter.setPen(foreColor_);
    // drawText takes the baseline, hence the ascent added to the top.
    painter.drawText(QPointF(x, y + metrics.ascent()), caption_);
}

void BoxControl::PaintEdges(QPainter& painter) const {
    const int right = PixelOf(Twips(width()) - kDarkEdgeInset);
    const int bottom = PixelOf(Twips(height()) - kDarkEdgeInset);
    const int inset = PixelOf(kDarkEdgeInset);
    painter.fillRect(QRect(0, 0, 1, height()), Qt::white);
    painter.fillRect(QRect(0, 0, width(), 1), Qt::white);
    painter.fillRect(QRect(right, inset, 1, bottom - inset + 1), Qt::black);
    painter.fillRect(QRect(inset, bottom, right - inset + 1, 1), Qt::black);
}

// Half the himetric extent is taken as the picture's size in twips. A 16-pixel picture has 16 *
// 2540 / 96 = 423.3, half is 211.7, so on a button 450 twips wide x is (450 - 211.7) / 2 - 24 =
// 95.2 twips.
QRect BoxControl::PictureBox() const {
    const QSize size = pictureSize_;
    const double x = (Twips(width()) - Himetric(size.width()) / 2) / 2 - kPictureShift;
    const double y = (Twips(height()) - Himetric(size.height()) / 2) / 2 - kPictureShift;
    // Whole pixels, so the picture lands on the pixel grid and stays sharp.
    return {Px(x), Px(y), size.width(), size.height()};
}

void BoxControl::PaintPicture(QPainter& painter) const {
    if (!HasPicture()) return;
    const QRect box = PictureBox();
    if (paintPicture_) {
        painter.save();
        paintPicture_(painter, QRectF(box));
        painter.restore();
    } else {
        // The device transform also carries the scale of a grab or print at a higher density.
        const qreal ratio = std::max<qreal>(1.0, painter.deviceTransform().m11());
        painter.drawPixmap(box, icon_.pixmap(pictureSize_, ratio));
    }
}

void BoxControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The event is accepted before this test, so a disabled button still swallows the press
    // instead of passing it to its parent.
    if (!enabled_) return;
    held_.setFlag(event->button());
    pressed_ = true;
    // repaint() draws at once, so the frame shows before a slot of MouseDown runs.
    repaint();
    const QPointF at = event->position();
    emit MouseDown(event->button(), event->modifiers(), Twips(at.x()), Twips(at.y()));
}

void BoxControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Read before the flag is cleared. A release without a press here, or after SetEnabled(false),
    // ends below without a signal.
    const bool heldHere = held_.testFlag(event->button());
    held_.setFlag(event->button(), false);
    if (!enabled_ || !heldHere) return;
    pressed_ = false;
    repaint();
    const QPointF at = event->position();
    emit MouseUp(event->button(), event->modifiers(), Twips(at.x()), Twips(at.y()));
}

}  // namespace corvantis::ui
