/*
 * Paints a 7 by 7 board in 32-unit coordinates that the painter's scale stretches to the wanted
 * box. CellColour picks a cell's colour from its position alone, and the widget only works out the
 * largest square that fits and hands it to PaintBoardPicture.
 */
#include "ui/controls/board_picture.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

// 7 cells of 4 plus a margin of 2 on both sides make 32.
constexpr int kCells = 7;
constexpr double kCell = 4, kMargin = 2;  // on the 32-unit grid

QColor CellColour(int row, int col) {
    const int last = kCells - 1, middle = kCells / 2;
    const bool edgeRow = row == 0 || row == last, edgeCol = col == 0 || col == last;
    if ((edgeRow && edgeCol) || (row == middle && col == middle)) return BasicColour(0);
    // Tested before the cross: cell (0, 3) lies in the middle column too, but takes the edge
    // colour.
    if ((edgeRow && std::abs(col - middle) <= 1) || (edgeCol && std::abs(row - middle) <= 1)) {
        return BasicColour(12);
    }
    if (row == middle || col == middle) return BasicColour(2);
    return BasicColour(7);
}

}  // namespace

void PaintBoardPicture(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    painter.fillRect(QRectF(1, 1, 30, 30), BasicColour(8));
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            // The half unit left out lets the background show as a line between cells.
            const QRectF cell(kMargin + col * kCell + 0.5, kMargin + row * kCell + 0.5, kCell - 0.5,
                              kCell - 0.5);
            painter.fillRect(cell, CellColour(row, col));
        }
    }
    painter.restore();
}

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
}

void BoardPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const double side = std::min(width(), height());
    PaintBoardPicture(painter, QRectF((width() - side) / 2, 0, side, side));
}

}  // namespace corvantis::ui
