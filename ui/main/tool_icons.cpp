#include "ui/main/tool_icons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "ui/main/painted_icon.h"

namespace corvantis::ui {

namespace {

// Tool pictures are drawn on a 16 × 16 grid, the size of the buttons' pictures; whole and half
// units meet pixel edges and centres there, so the smallest size stays crisp.
constexpr qreal kGrid = 16.0;

const QColor kOutline(40, 44, 54);
const QColor kPaper(252, 252, 248);
const QColor kInk(120, 126, 140);

// Maps the grid onto the largest square centred in a rectangle for the life of the object.
class Grid {
public:
    Grid(QPainter& painter, const QRectF& rect, qreal units) : painter_(painter) {
        const qreal side = qMin(rect.width(), rect.height());
        painter_.save();
        painter_.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
        painter_.scale(side / units, side / units);
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    ~Grid() { painter_.restore(); }
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

private:
    QPainter& painter_;
};

void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal outline = 1.0) {
    p.setPen(outline > 0 ? QPen(kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Rect(qreal left, qreal top, qreal right, qreal bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QLinearGradient Vertical(qreal top, qreal bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// A written page with a green "play" badge: the moves log, replayed.
void PaintReplay(QPainter& p) {
    Fill(p, Polygon({{2.5, 1.5}, {9, 1.5}, {11.5, 4}, {11.5, 14.5}, {2.5, 14.5}}), kPaper);
    p.setPen(QPen(kInk, 1.0));
    for (const qreal y : {5.0, 7.5, 10.0}) p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
    QPainterPath badge;
    badge.addEllipse(QPointF(11.5, 11.5), 4.0, 4.0);
    Fill(p, badge, Vertical(7.5, 15.5, QColor(96, 196, 92), QColor(32, 130, 48)));
    Fill(p, Polygon({{10.2, 9.5}, {13.6, 11.5}, {10.2, 13.5}}), Qt::white, 0);
}

// A pencil over a small board.
void PaintEdit(QPainter& p) {
    Fill(p, Rect(1.5, 1.5, 10.5, 10.5), QColor(238, 220, 180));
    p.setPen(QPen(kOutline, 0.6));
    for (const qreal at : {4.5, 7.5}) {
        p.drawLine(QPointF(at, 1.5), QPointF(at, 10.5));
        p.drawLine(QPointF(1.5, at), QPointF(10.5, at));
    }
    p.save();
    p.translate(9.5, 8.5);
    p.rotate(-45);
    Fill(p, Polygon({{-7.5, 0}, {-4.5, -1.9}, {-4.5, 1.9}}), QColor(240, 206, 150));
    Fill(p, Polygon({{-7.5, 0}, {-6.3, -0.75}, {-6.3, 0.75}}), kOutline, 0);
    Fill(p, Rect(-4.5, -1.9, 3.0, 1.9),
         Vertical(-1.9, 1.9, QColor(255, 214, 80), QColor(222, 152, 20)));
    Fill(p, Rect(3.0, -1.9, 4.4, 1.9), QColor(170, 176, 188));
    Fill(p, Rect(4.4, -1.9, 6.3, 1.9), QColor(236, 128, 140));
    p.restore();
}

// An open folder.
void PaintLoad(QPainter& p) {
    Fill(p, Polygon({{1.5, 3}, {5.5, 3}, {7, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {1.5, 13.5}}),
         QColor(212, 158, 40));
    Fill(p, Rect(3.5, 5.5, 12, 10), kPaper, 0.8);
    Fill(p, Polygon({{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13.5, 13.5}}),
         Vertical(7.5, 13.5, QColor(255, 222, 110), QColor(236, 180, 48)));
}

// A diskette: the usual sign for saving.
void PaintSave(QPainter& p) {
    Fill(p, Polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}),
         Vertical(1.5, 14.5, QColor(84, 136, 214), QColor(38, 84, 160)));
    Fill(p, Rect(4.5, 1.5, 11.5, 6.5), QColor(214, 218, 226));
    Fill(p, Rect(9, 2.5, 10.5, 5.5), kOutline, 0);
    Fill(p, Rect(3.5, 9, 12.5, 14.5), kPaper);
    p.setPen(QPen(kInk, 0.8));
    for (const qreal y : {11.0, 12.8}) p.drawLine(QPointF(5, y), QPointF(11, y));
}

// An arrow head at the end of a curve, pointing along `angle` degrees (0 right, 90 down).
QPainterPath ArrowHead(const QPointF& tip, qreal angle, qreal length, qreal halfWidth) {
    const qreal a = qDegreesToRadians(angle);
    const QPointF back(-qCos(a) * length, -qSin(a) * length);
    const QPointF side(-qSin(a) * halfWidth, qCos(a) * halfWidth);
    return Polygon({tip, tip + back + side, tip + back - side});
}

// A thick curved arrow with one dark edge around shaft and head together: the outline pass
// for both parts goes under the colour pass, so no seam shows where they meet.
void PaintArrow(QPainter& p, const QPainterPath& shaft, const QPainterPath& head,
                const QColor& colour, qreal width) {
    constexpr qreal kEdge = 0.8;
    p.setPen(QPen(kOutline, width + 2 * kEdge, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.setPen(QPen(kOutline, 2 * kEdge, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(kOutline);
    p.drawPath(head);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

// A circular arrow: back to the start.
void PaintReset(QPainter& p) {
    QPainterPath arc;
    const QRectF circle(2, 3.5, 10, 10);
    arc.arcMoveTo(circle, 115);
    arc.arcTo(circle, 115, 250);
    // The arc ends just above the circle's right-hand point, heading up.
    PaintArrow(p, arc, ArrowHead(QPointF(11.9, 3.2), -90, 4.8, 3.2), QColor(52, 122, 214), 2.2);
}

// A hooked arrow pointing back: take the last move back.
void PaintUndo(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(5.8, 5.5);
    hook.lineTo(9.5, 5.5);
    hook.cubicTo(12.6, 5.5, 14.5, 7.6, 14.5, 10);
    hook.cubicTo(14.5, 12.4, 12.6, 14.5, 9.5, 14.5);
    hook.lineTo(6.5, 14.5);
    PaintArrow(p, hook, ArrowHead(QPointF(1.3, 5.5), 180, 4.9, 3.5), QColor(236, 150, 36), 2.4);
}

// The application icon on a 100-unit square: a small board with the King in the centre, its
// defenders around it, attackers at the edges and dark Home corners. Below about 28 pixels the
// grid lines and the crown would only blur, so the small icon leaves them out and draws the
// pieces larger.
constexpr qreal kIconUnits = 100.0;
constexpr int kIconCells = 5;
constexpr qreal kIconCell = 76.0 / kIconCells;
constexpr qreal kSmallIconPixels = 28.0;

QPointF CellCentre(int row, int col) {
    return {12 + (col + 0.5) * kIconCell, 12 + (row + 0.5) * kIconCell};
}

void PaintIconBoard(QPainter& p, bool detailed) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(4, 4, 92, 92), 16, 16);
    Fill(p, frame, Vertical(4, 96, QColor(150, 98, 52), QColor(100, 60, 28)), detailed ? 2.5 : 0);
    Fill(p, Rect(12, 12, 88, 88), Vertical(12, 88, QColor(246, 228, 186), QColor(226, 200, 150)),
         0);
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 4}, {4, 0}, {4, 4}}) {
        const QPointF c = CellCentre(row, col) - QPointF(kIconCell / 2, kIconCell / 2);
        Fill(p, Rect(c.x(), c.y(), c.x() + kIconCell, c.y() + kIconCell), QColor(92, 96, 108), 0);
    }
    if (!detailed) return;
    p.setPen(QPen(QColor(120, 84, 48), 1.6));
    for (int i = 0; i <= kIconCells; ++i) {
        const qreal at = 12 + i * kIconCell;
        p.drawLine(QPointF(at, 12), QPointF(at, 88));
        p.drawLine(QPointF(12, at), QPointF(88, at));
    }
}

void PaintIconPiece(QPainter& p, const QPointF& centre, const QColor& light, const QColor& dark,
                    qreal radius, bool detailed) {
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    Fill(p, disc, shade, detailed ? 2.0 : 0);
}

void PaintIconCrown(QPainter& p, const QPointF& c) {
    const QPainterPath crown =
        Polygon({c + QPointF(-6.5, 5), c + QPointF(-7.5, -4.5), c + QPointF(-3.2, -0.5),
                 c + QPointF(0, -6.5), c + QPointF(3.2, -0.5), c + QPointF(7.5, -4.5),
                 c + QPointF(6.5, 5)});
    Fill(p, crown, QColor(120, 76, 8), 0);
}

void PaintAppIcon(QPainter& p, bool detailed) {
    PaintIconBoard(p, detailed);
    const qreal radius = detailed ? 6.2 : 7.2;
    for (const auto& [row, col] : {std::pair{0, 2}, {2, 0}, {2, 4}, {4, 2}}) {
        PaintIconPiece(p, CellCentre(row, col), QColor(250, 120, 100), QColor(160, 20, 20), radius,
                       detailed);
    }
    for (const auto& [row, col] : {std::pair{1, 2}, {2, 1}, {2, 3}, {3, 2}}) {
        PaintIconPiece(p, CellCentre(row, col), QColor(150, 226, 130), QColor(26, 120, 46), radius,
                       detailed);
    }
    const QPointF king = CellCentre(2, 2);
    PaintIconPiece(p, king, QColor(255, 238, 150), QColor(214, 150, 20), detailed ? 7.4 : 7.6,
                   detailed);
    if (detailed) PaintIconCrown(p, king);
}

// How many device pixels a side of `rect` covers, whatever scaling the painter applies.
qreal DevicePixels(const QPainter& painter, const QRectF& rect) {
    const QTransform t = painter.deviceTransform();
    return qMin(rect.width(), rect.height()) * qSqrt(qAbs(t.determinant()));
}

using Picture = void (*)(QPainter&);

Picture PictureOf(ToolIcon icon) {
    switch (icon) {
        case ToolIcon::ReplayMovesLog:
            return PaintReplay;
        case ToolIcon::EditLayout:
            return PaintEdit;
        case ToolIcon::LoadLayout:
            return PaintLoad;
        case ToolIcon::SaveLayout:
            return PaintSave;
        case ToolIcon::ResetBoard:
            return PaintReset;
        case ToolIcon::Undo:
            return PaintUndo;
    }
    return PaintReplay;
}

}  // namespace

void PaintToolIcon(QPainter& painter, const QRectF& rect, ToolIcon icon) {
    Grid grid(painter, rect, kGrid);
    PictureOf(icon)(painter);
}

void PaintApplicationIcon(QPainter& painter, const QRectF& rect) {
    const bool detailed = DevicePixels(painter, rect) >= kSmallIconPixels;
    Grid grid(painter, rect, kIconUnits);
    PaintAppIcon(painter, detailed);
}

QIcon ToolIconOf(ToolIcon icon) {
    return PaintedIcon([icon](QPainter& p, const QRectF& r) { PaintToolIcon(p, r, icon); });
}

QIcon ApplicationIcon() {
    // The window's icon is painted at every size it offers as the window is made: only the sizes
    // of title bars and task bars. Launchers and switchers take the installed icon theme's.
    return PaintedIcon(PaintApplicationIcon, {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}});
}

}  // namespace corvantis::ui
