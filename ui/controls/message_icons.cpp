/*
 * Draws the message box's pictures as vector shapes on a 32 by 32 grid. A MessageIcon keeps its
 * place number and, when painted, hands it with its own rectangle to PaintMessageIcon, which maps
 * the grid onto that rectangle and picks the drawing function from a table. Those functions leave
 * pen and brush changed, so the call is wrapped in save and restore. Later shapes cover earlier
 * ones, so drawing order matters.
 */
#include "ui/controls/message_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

const QColor kBlack = BasicColour(0);
const QColor kWhite = BasicColour(15);
const QColor kBlue = BasicColour(9);
const QColor kRed = BasicColour(12);
const QColor kDarkRed = BasicColour(4);
const QColor kYellow = BasicColour(14);
const QColor kOlive = BasicColour(6);
const QColor kGreen = BasicColour(2);
const QColor kLime = BasicColour(10);
const QColor kSilver = BasicColour(7);
const QColor kGrey = BasicColour(8);

QPen Outline(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Text as a filled outline, centred in `area`, so it scales like the other shapes.
void DrawGlyphs(QPainter& p, const QString& text, const QRectF& area, const QColor& colour,
                double pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // setPixelSize takes whole numbers, so the text is built ten times too large and scaled back
    // by 0.1: 17 becomes 170.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize * 10)));
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const double scale = 0.1;
    p.save();
    // The last transform applies first: the text's centre moves to the origin, the text shrinks
    // there, then lands on the area's centre.
    p.translate(area.center());
    p.scale(scale, scale);
    p.translate(-bounds.center());
    p.fillPath(path, colour);
    p.restore();
}

void DrawBubble(QPainter& p) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(2, 2, 28, 22));
    QPainterPath tail;
    tail.moveTo(8, 19);
    tail.lineTo(5, 30);
    tail.lineTo(16, 23);
    tail.closeSubpath();
    p.setPen(Outline(kBlack, 1.2));
    p.setBrush(kWhite);
    // Uniting the paths drops the edges where the tail enters the ellipse, so one outline runs
    // round both.
    p.drawPath(bubble.united(tail));
}

void DrawQuestion(QPainter& p) {
    DrawBubble(p);
    DrawGlyphs(p, QStringLiteral("?"), QRectF(2, 2, 28, 22), kBlue, 17);
}

void DrawWarning(QPainter& p) {
    p.setPen(Outline(kBlack, 1.4));
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF({{16, 2.5}, {30, 28.5}, {2, 28.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawPolygon(QPolygonF({{14.2, 10}, {17.8, 10}, {17, 21.5}, {15, 21.5}}));
    p.drawEllipse(QPointF(16, 25), 1.8, 1.8);
}

void DrawInformation(QPainter& p) {
    DrawBubble(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(16, 7.5), 2.1, 2.1);
    p.drawRect(QRectF(14.4, 11, 3.2, 9));
    p.drawRect(QRectF(12.8, 11, 3, 1.8));
    p.drawRect(QRectF(12.8, 18.6, 6.4, 1.8));
}

QPolygonF Octagon(double radius) {
    QPolygonF shape;
    for (int k = 0; k < 8; ++k) {
        // Starting at 22.5 degrees puts flat sides at top, bottom, left and right. For radius 15.2
        // they lie 15.2 * cos(22.5°) = 14.04 from the centre, the top one near y = 1.96.
        const double angle = (22.5 + 45.0 * k) * std::numbers::pi / 180.0;
        shape << QPointF(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
    }
    return shape;
}

void DrawStop(QPainter& p) {
    p.setPen(Outline(kDarkRed, 1));
    p.setBrush(kRed);
    p.drawPolygon(Octagon(15.2));
    p.setPen(Outline(kWhite, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(Octagon(13.2));
    DrawGlyphs(p, QStringLiteral("STOP"), QRectF(4, 11, 24, 10), kWhite, 8);
}

void DrawCritical(QPainter& p) {
    p.setPen(Outline(kDarkRed, 1.2));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(QPen(kWhite, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(22, 22));
    p.drawLine(QPointF(22, 10), QPointF(10, 22));
}

void DrawHappy(QPainter& p) {
    p.setPen(Outline(kBlack, 1.2));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(11, 12), 2, 3);
    p.drawEllipse(QPointF(21, 12), 2, 3);
    QPainterPath smile;
    smile.moveTo(8.5, 18.5);
    // The curve goes only halfway to its control point: its lowest y is (18.5 + 28) / 2 = 23.25.
    smile.quadTo(16, 28, 23.5, 18.5);
    p.setPen(Outline(kBlack, 2));
    // With the black brush still set, drawPath would close and fill the open curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

// Both flames end in a flat foot at y = 14, which DrawBarrel then paints over.
void DrawFlames(QPainter& p) {
    QPainterPath outer;
    outer.moveTo(8.5, 14);
    outer.cubicTo(6, 9, 10, 7, 10.5, 3.5);
    outer.cubicTo(13, 6, 13, 8, 13.5, 9);
    outer.cubicTo(14, 5, 16, 3, 16.5, 0.8);
    outer.cubicTo(19, 4, 19, 7, 19, 8.5);
    outer.cubicTo(20, 7, 21, 5.5, 21.5, 4);
    outer.cubicTo(25, 8, 24, 11, 23.5, 14);
    outer.closeSubpath();
    p.setPen(Outline(kDarkRed, 0.8));
    p.setBrush(kRed);
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(11.5, 14);
    inner.cubicTo(11, 11, 13, 10, 13.5, 8.5);
    inner.cubicTo(15, 10, 15, 11, 15.5, 11);
    inner.cubicTo(16, 9, 17, 7.5, 17, 6);
    inner.cubicTo(19, 9, 21, 11, 20.5, 14);
    inner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawPath(inner);
}

void DrawBarrel(QPainter& p) {
    DrawFlames(p);
    QPainterPath body;
    body.moveTo(9, 13.5);
    body.lineTo(23, 13.5);
    body.cubicTo(25.5, 18, 25.5, 26, 23, 30.5);
    body.lineTo(9, 30.5);
    body.cubicTo(6.5, 26, 6.5, 18, 9, 13.5);
    body.closeSubpath();
    p.setPen(Outline(kBlack, 1.2));
    p.setBrush(kGreen);
    p.drawPath(body);
    p.setPen(Outline(kLime, 1.3));
    // The hoops end at 23.8; their round caps add 0.65, reaching 24.45, just within the bulging
    // side, near 24.5 at this height.
    p.drawLine(QPointF(8.2, 18), QPointF(23.8, 18));
    p.drawLine(QPointF(8.2, 26), QPointF(23.8, 26));
    p.setPen(Outline(kBlack, 1));
    p.setBrush(kGreen.darker(130));
    // The lid comes last: its ellipse, centred on y = 13.5, hides the body's straight top edge.
    p.drawEllipse(QRectF(9, 12, 14, 3));
}

void DrawPrinter(QPainter& p) {
    p.setPen(Outline(kBlack, 1));
    p.setBrush(kWhite);
    p.drawRect(QRectF(9, 2, 14, 12));
    p.setPen(Outline(kGrey, 1));
    for (double y : {5.5, 8.0, 10.5}) p.drawLine(QPointF(11.5, y), QPointF(20.5, y));
    p.setPen(Outline(kBlack, 1.1));
    p.setBrush(kSilver);
    p.drawRoundedRect(QRectF(2.5, 12, 27, 12.5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawRect(QRectF(3.5, 19.5, 25, 4));
    p.setBrush(kBlack);
    p.drawRect(QRectF(7, 20.3, 18, 1.4));
    p.setBrush(kLime);
    p.drawEllipse(QPointF(25.5, 15.5), 1.3, 1.3);
    p.setPen(Outline(kBlack, 1));
    p.setBrush(kWhite);
    // Drawn after the slot, whose lower edge is at 21.7, so the sheet seems to come out of it.
    p.drawRect(QRectF(8.5, 21, 15, 9.5));
    p.setPen(Outline(kGrey, 1));
    for (double y : {24.0, 27.0}) p.drawLine(QPointF(11, y), QPointF(21, y));
}

void DrawBulb(QPainter& p) {
    p.setPen(QPen(kOlive, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
        // With y growing downwards, -90 degrees points up; k = 3, 4 and 5 give 45, 90 and 135
        // degrees, the three rays left out.
        const double angle = (-90 + 45.0 * k) * std::numbers::pi / 180.0;
        if (k == 3 || k == 4 || k == 5) continue;  // no rays below, where the base sits
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.drawLine(QPointF(16, 12) + dir * 11, QPointF(16, 12) + dir * 14.5);
    }
    QPainterPath glass;
    glass.addEllipse(QPointF(16, 12), 8.5, 8.5);
    QPainterPath neck;
    neck.moveTo(10.5, 17);
    neck.lineTo(21.5, 17);
    neck.lineTo(19.5, 22);
    neck.lineTo(12.5, 22);
    neck.closeSubpath();
    p.setPen(Outline(kOlive, 1.2));
    p.setBrush(kYellow);
    // United so that no outline crosses the bulb where the neck begins inside the glass.
    p.drawPath(glass.united(neck));
    QPainterPath filament;
    filament.moveTo(14, 18);
    filament.lineTo(14.3, 13.5);
    filament.cubicTo(14.5, 10.5, 17.5, 10.5, 17.7, 13.5);
    filament.lineTo(18, 18);
    p.setPen(Outline(kOlive, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(filament);
    p.setPen(Outline(kBlack, 0.9));
    p.setBrush(kGrey);
    p.drawRect(QRectF(12.5, 22, 7, 6));
    p.setPen(Outline(kSilver, 1));
    p.drawLine(QPointF(13, 24), QPointF(19, 24));
    p.drawLine(QPointF(13, 26), QPointF(19, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawRect(QRectF(14.5, 28, 3, 2));
}

}  // namespace

void PaintMessageIcon(QPainter& painter, int place, const QRectF& box) {
    using Draw = void (*)(QPainter&);
    // The index is the place number that MsgForm also uses for its parsed icon flags, so
    // reordering the entries would show the wrong pictures.
    static constexpr Draw kPictures[kMessageIconPlaces] = {
        DrawQuestion, DrawWarning, DrawInformation, DrawStop, DrawCritical, DrawHappy,
        DrawBarrel,   DrawPrinter, DrawBulb,        nullptr,  nullptr};
    // The range is tested before the table is read; an empty or unknown place draws nothing.
    if (place < 0 || place >= kMessageIconPlaces || kPictures[place] == nullptr) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving before scaling keeps the offset in the caller's units: with a 48 pixel square box at
    // (10, 20), grid point (16, 16) lands on (34, 44).
    painter.translate(box.topLeft());
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    kPictures[place](painter);
    painter.restore();
}

MessageIcon::MessageIcon(int place, QWidget* parent) : QWidget(parent), place_(place) {
    setObjectName(QStringLiteral("icons%1").arg(place));
    // Clicks on the picture go to the box beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MessageIcon::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintMessageIcon(painter, place_, QRectF(rect()));
}

}  // namespace corvantis::ui
