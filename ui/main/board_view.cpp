/*
 * Draws a game's board with its pieces, grid letters and move overlay, and turns mouse events into
 * signals that speak of cells. Painting and hit testing each build the geometry afresh from the
 * board's dimensions and the widget's size, so both agree after a resize. Cells are painted first,
 * in twips; letters and overlay follow in designed pixels, on top. The pieces, lit targets and
 * overlay are read from the game at paint time, while the look and the capture marks are held
 * here.
 */
#include "ui/main/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/controls/program_fonts.h"
#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

const QColor kGridLine(20, 20, 20);
const QColor kCaptureRed(250, 10, 10);
const QColor kThroneMark(150, 110, 40);

// Which look a cell gets: 0 or 1 for a piece, 2 Home, 3 the King, -1 empty.
int CellKind(const Board& board, int row, int col) {
    const CellCode code = board.at(row, col);
    // Home is tested before the King, so a cell with the Home code gets look 2 whatever IsKingCell
    // answers.
    if (code == CellHome) return 2;
    if (board.IsKingCell(row, col)) return 3;
    // The code itself serves as the index into the look's colours and symbols.
    if (code == CellDefender || code == CellAttacker) return code;
    return -1;
}

}  // namespace

BoardView::BoardView(const Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    // Without tracking, Qt sends move events only while a button is held, and pointerMoved would
    // miss plain hovering.
    setMouseTracking(true);
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The designed size; the window gives it more or less room as it is resized.
    resize(PxSize(kBoardSurfaceTwips, kBoardSurfaceTwips));
}

void BoardView::setLook(const BoardLook& look) {
    look_ = look;
    update();
}

BoardGeometry BoardView::boardGeometry() const {
    // The shorter side sets the scale, so the square surface fits whole and any spare room is left
    // at the right or below.
    return BoardGeometry::For(game_.board().BoardRows, game_.board().BoardCols,
                              BoardGeometry::ScaleFor(std::min(width(), height())));
}

void BoardView::markCaptured(int row, int col) {
    // Marks are stored as x = column, y = row, the reverse of the argument order; updateCell must
    // build its point the same way to find them.
    captureMarks_.emplace_back(col, row);
    // The two extra pixels take in lines that straddle the cell's edge, which a repaint of the
    // bare cell would cut.
    update(cellRectPx(row, col).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void BoardView::clearCaptureMarks() {
    captureMarks_.clear();
    update();
}

void BoardView::updateCell(int row, int col) {
    // Refreshing a cell also drops its capture mark, so a mark meant to stay must be set after
    // this call.
    std::erase(captureMarks_, QPoint(col, row));
    update(cellRectPx(row, col).toAlignedRect().adjusted(-2, -2, 2, 2));
}

QRectF BoardView::cellRectPx(int row, int col) const {
    const BoardGeometry g = boardGeometry();
    return {g.ToWidget(g.CellX(col)), g.ToWidget(g.CellY(row)), g.ToWidget(g.cellSize),
            g.ToWidget(g.cellSize)};
}

QPoint BoardView::cellAt(QPointF position) const {
    const BoardGeometry g = boardGeometry();
    // The column is in x and the row in y. A point in the margin gives 0 or less, or a number past
    // the last row or column, so the result needs a range check before it indexes the board.
    return {g.ColAt(g.ToTwips(position.x())), g.RowAt(g.ToTwips(position.y()))};
}

QPointF BoardView::cellCentre(int row, int col) const {
    const BoardGeometry g = boardGeometry();
    return {g.ToWidget(g.CentreX(col)), g.ToWidget(g.CentreY(row))};
}

void BoardView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.background);
    const Board& board = game_.board();
    const BoardGeometry g = boardGeometry();
    painter.save();
    // Drawing happens in twips, as the board is designed, scaled to the room the board has.
    painter.scale(g.scale / kTwipsPerPixel, g.scale / kTwipsPerPixel);
    for (int r = 1; r <= board.BoardRows; ++r) {
        for (int c = 1; c <= board.BoardCols; ++c) {
            const int kind = CellKind(board, r, c);
            QColor fill = look_.background;
            // Display 1 colours the whole face and display 0 lays a picture on it below. An empty
            // cell's kind is -1 and must not reach either array.
            if (look_.pieceDisplay == 1 && kind != -1) fill = look_.pieceColours[kind];
            paintCellFace(painter, r, c, fill);
            // The throne goes between face and piece: earlier the face's fill would cover it,
            // later it would cross the King's picture.
            if (game_.rules().throne && board.IsCentreCell(r, c)) paintThrone(painter, r, c);
            if (look_.pieceDisplay == 0 && kind != -1) paintPiece(painter, r, c, kind);
        }
    }
    // Lit cells get a second face after the whole grid is done, which paints over what the first
    // pass put there.
    for (const int index : game_.litTargets()) {
        paintCellFace(painter, Board::RowOfIndex(index), Board::ColOfIndex(index), look_.highlight);
    }
    // Drops the twip scale; otherwise the next scale would multiply with it and shrink letters and
    // overlay fifteenfold.
    painter.restore();
    // Letters and the overlay are designed in pixels.
    painter.scale(g.scale, g.scale);
    if (look_.showGridLetters) paintGridLetters(painter);
    paintOverlay(painter);
}

void BoardView::paintCellFace(QPainter& painter, int row, int col, const QColor& fill) const {
    const BoardGeometry g = boardGeometry();
    const double x = g.CellX(col), y = g.CellY(row), cell = g.cellSize;
    // Each unit of inset leaves 20 twips free at the right and bottom: with inset 1, a 520-twip
    // cell at x = 1000 ends its face at 1500, not 1520.
    const double x2 = RoundHalfEven(x + cell - 20.0 * look_.cellInset);
    const double y2 = RoundHalfEven(y + cell - 20.0 * look_.cellInset);
    QPen pen(kGridLine, std::max(1, look_.cellInset) * kTwipsPerPixel);
    // Square caps run half a pen width past each end, which fills the corners where two edges
    // meet.
    pen.setCapStyle(Qt::SquareCap);
    auto line = [&](double ax, double ay, double bx, double by, const QColor& colour) {
        pen.setColor(colour);
        painter.setPen(pen);
        painter.drawLine(QPointF(ax, ay), QPointF(bx, by));
    };
    switch (look_.gridStyle) {
        case 2:  // sunk: dark top and left, light right and bottom
            painter.fillRect(QRectF(x, y, x2 - x, y2 - y), fill);
            line(x, y, x2, y, kGridLine);
            line(x, y, x, y2, kGridLine);
            // The right and bottom edges are drawn last, so their colour wins at the two corners
            // shared with the top and left edges.
            line(x2, y, x2, y2, Qt::white);
            line(x, y2, x2, y2, Qt::white);
            break;
        case 1:  // raised: light top and left, dark right and bottom
            painter.fillRect(QRectF(x, y, x2 - x, y2 - y), fill);
            line(x, y, x2, y, Qt::white);
            line(x, y, x, y2, Qt::white);
            line(x2, y, x2, y2, kGridLine);
            line(x, y2, x2, y2, kGridLine);
            break;
        case 0:  // flat: neighbouring cells share their outlines
            painter.fillRect(QRectF(x, y, cell, cell), fill);
            pen.setColor(kGridLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(x, y, cell, cell));
            break;
        default:
            break;
    }
}

void BoardView::paintThrone(QPainter& painter, int row, int col) const {
    // A frame with its diagonals inside the cell: seen empty, and round the King on it.
    const BoardGeometry g = boardGeometry();
    // For a 520-twip cell the inset is 52 and the frame 416 on a side.
    const double cell = g.cellSize, inset = cell / 10.0;
    const QRectF frame(g.CellX(col) + inset, g.CellY(row) + inset, cell - 2 * inset,
                       cell - 2 * inset);
    // Saving the state keeps antialiasing from carrying over to the grid lines of the cells
    // painted next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kThroneMark, 2 * kTwipsPerPixel));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
    painter.restore();
}

void BoardView::paintPiece(QPainter& painter, int row, int col, int symbol) const {
    const BoardGeometry g = boardGeometry();
    const double cell = g.cellSize;
    const double left = RoundHalfEven(g.CellX(col) + cell / 8.0);
    const double top = RoundHalfEven(g.CellY(row) + cell / 8.0);
    if (look_.pieceDisplay == 1) {
        const double side = cell - cell / 4.0;
        painter.fillRect(QRectF(left, top, side, side), look_.pieceColours[symbol]);
        return;
    }
    const QImage& picture = look_.symbols[symbol];
    // A symbol without a picture leaves just the cell's face.
    if (picture.isNull()) return;
    // In a 520-twip cell the picture starts 65 twips in and is about 433 on a side.
    const double side = cell - cell / 6.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(left, top, side, side), picture);
}

void BoardView::paintGridLetters(QPainter& painter) const {
    const Board& board = game_.board();
    const BoardGeometry g = boardGeometry();
    const QFont font = ProgramFont(8);
    painter.setFont(font);
    painter.setPen(kGridLine);
    const QFontMetricsF metrics(font, this);
    // The letter height is measured in pixels but used in twips, the unit of the cell positions it
    // is combined with.
    const double h = RoundHalfEven(0.9 * Twips(metrics.boundingRect(QStringLiteral("I")).height()));
    auto text = [&](double xTwips, double yTwips, const QString& s) {
        painter.drawText(QRectF(PxF(xTwips), PxF(yTwips), 200, 100), Qt::AlignLeft | Qt::AlignTop,
                         s);
    };
    for (int c = 1; c <= board.BoardCols; ++c) {
        // Two-digit numbers start further left to stay centred: about 87 twips into a 520-twip
        // cell, against 208 for one digit.
        const double x = g.CellX(c) + g.cellSize / (c >= 10 ? 6.0 : 2.5);
        text(x, g.CellY(1) - 1.1 * h, QStringLiteral(" %1").arg(c));
    }
    for (int r = 1; r <= board.BoardRows; ++r) {
        const double x = g.CellX(1) - (r >= 10 ? 1.5 : 1.0) * h;
        text(x, g.CellY(r) + g.cellSize / 3.0, QString(QChar(RowLetter(r))));
    }
}

int BoardView::RoomBelow() const {
    const BoardGeometry g = boardGeometry();
    const double bottom = g.ToWidget(g.CellY(g.rows) + g.cellSize + kEdgeRoom);
    // Rounded down so a partly covered pixel is not counted as free, and 0 when the board reaches
    // past the widget's bottom.
    return std::max(0, static_cast<int>(std::floor(height() - bottom)));
}

void BoardView::paintOverlay(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const MoveOverlay& o = game_.overlay();
    const BoardGeometry g = boardGeometry();
    // The cell's side in designed pixels; the ring and arrow head sizes are fractions of it, so
    // they shrink with the cells of a big board.
    const double s = PxF(g.cellSize);
    // Centres in designed pixels: the painter scales them.
    auto centreOf = [&g](int row, int col) {
        return QPointF(PxF(g.CentreX(col)), PxF(g.CentreY(row)));
    };
    if (o.markerVisible) {
        const QPointF centre = centreOf(o.markerRow, o.markerCol);
        painter.setPen(QPen(QColor(20, 20, 20), 2));
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawEllipse(centre, s * 0.42, s * 0.42);
    }
    auto arrow = [&](const QPointF& from, const QPointF& to, const QColor& colour,
                     Qt::PenStyle style) {
        const bool dashed = style != Qt::SolidLine;
        // Round caps would close the gaps of a dashed line: dashes end square, gaps stay open.
        QPen shaftPen(colour, 3, Qt::SolidLine, dashed ? Qt::FlatCap : Qt::RoundCap);
        // Qt counts dashes in pen widths: at width 3 this is 9 pixels drawn and 7.5 open.
        if (dashed) shaftPen.setDashPattern({3, 2.5});
        painter.setPen(shaftPen);
        painter.drawLine(from, to);
        // A line of no length has no direction to aim a head along.
        if (from == to) return;
        // An arrow head at the target end.
        const QLineF shaft(to, from);
        // The shaft runs from the target back to the start, so both wings trail behind the tip, 25
        // degrees to either side.
        QLineF wing1 = shaft, wing2 = shaft;
        wing1.setLength(s * 0.3);
        wing2.setLength(s * 0.3);
        wing1.setAngle(shaft.angle() + 25);
        wing2.setAngle(shaft.angle() - 25);
        QPainterPath head;
        head.moveTo(to);
        head.lineTo(wing1.p2());
        head.lineTo(wing2.p2());
        head.closeSubpath();
        if (dashed) {
            // The head too: a dashed outline over a pale fill.
            QPen headPen(colour, 2, Qt::SolidLine, Qt::FlatCap);
            headPen.setDashPattern({2, 1.5});
            painter.setPen(headPen);
            QColor pale = colour;
            pale.setAlpha(60);
            painter.setBrush(pale);
        } else {
            painter.setPen(QPen(colour, 1));
            painter.setBrush(colour);
        }
        painter.drawPath(head);
    };
    if (o.hintVisible) {
        // A suggestion, not a drag: dashed and blue, with a ring on the piece to move.
        const QColor hint(30, 90, 220, 230);
        const QPointF from = centreOf(o.hintFromRow, o.hintFromCol);
        painter.setPen(QPen(hint, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(from, s * 0.45, s * 0.45);
        arrow(from, centreOf(o.hintToRow, o.hintToCol), hint, Qt::DashLine);
    }
    // Drawn after the hint, so the solid line lies on top where the two cross.
    if (o.lineVisible) {
        arrow(centreOf(o.lineFromRow, o.lineFromCol), centreOf(o.lineToRow, o.lineToCol),
              QColor(20, 20, 20, 220), Qt::SolidLine);
    }
    painter.setPen(QPen(kCaptureRed, 3));
    for (const QPoint& cell : captureMarks_) {
        // The cross spans the middle half of the cell: with 520 twips, q is 130 and h is 260, so
        // it runs from 130 to 390.
        const double x = g.CellX(cell.x()), y = g.CellY(cell.y()), q = g.cellSize / 4.0,
                     h = g.cellSize / 2.0;
        auto p = [](double tx, double ty) {
            return QPointF(PxF(RoundHalfEven(tx)), PxF(RoundHalfEven(ty)));
        };
        painter.drawLine(p(x + q, y + q), p(x + q + h, y + q + h));
        painter.drawLine(p(x + q + h, y + q), p(x + q, y + q + h));
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = cellAt(event->position());
    // The signal takes the row first, hence y before x. The cell may lie off the board, and the
    // receiver has to allow for that.
    emit pressed(event->button(), cell.y(), cell.x());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint cell = cellAt(event->position());
    emit pointerMoved(cell.y(), cell.x());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    // No cell is passed on release; the last pressed or pointerMoved signal is what told the
    // receiver where the pointer is.
    emit released(event->button());
}

}  // namespace corvantis::ui
