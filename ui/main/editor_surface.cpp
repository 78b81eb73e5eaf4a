/*
 * Paints the layout being edited as a grid of filled squares and turns mouse releases into cell
 * clicks. Painting and clicking both take their geometry from the same function, so a click lands
 * on the cell drawn under it. The surface changes no cell itself: it emits the click, then asks
 * for a repaint that reads the editor again.
 */
#include "ui/main/editor_surface.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/units.h"
#include "ui/main/board_geometry.h"

namespace corvantis::ui {

namespace {

const QColor kAttacker(250, 10, 10);
const QColor kDefender(50, 180, 50);
const QColor kDarkGrey(20, 20, 20);

}  // namespace

EditorSurface::EditorSurface(files::LayoutEditor& editor, const Board& board, QWidget* parent)
    : QWidget(parent), editor_(editor), board_(board) {
    // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
    // widget before it draws the cells.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(PxSize(kBoardSurfaceTwips, kBoardSurfaceTwips));
}

// The editor lies over the board and shows its grid as the board shows its own.
BoardGeometry EditorSurface::Geometry() const {
    return BoardGeometry::For(editor_.rows(), editor_.cols(),
                              BoardGeometry::ScaleFor(std::min(width(), height())));
}

void EditorSurface::setColours(const QColor& board, const QColor& home) {
    boardColour_ = board;
    homeColour_ = home;
    update();
}

void EditorSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), boardColour_);
    const BoardGeometry g = Geometry();
    // From here on coordinates are in twips, so a pen kTwipsPerPixel wide comes out g.scale pixels
    // wide.
    painter.scale(g.scale / kTwipsPerPixel, g.scale / kTwipsPerPixel);
    painter.setPen(QPen(kDarkGrey, kTwipsPerPixel));
    for (int r = 1; r <= editor_.rows(); ++r) {
        for (int c = 1; c <= editor_.cols(); ++c) {
            QColor fill = boardColour_;
            switch (editor_.Code(r, c)) {
                case CellAttacker:
                    fill = kAttacker;
                    break;
                case CellDefender:
                    fill = kDefender;
                    break;
                case CellHome:
                    fill = homeColour_;
                    break;
                case files::LayoutEditor::kKingMarker:
                    fill = kDarkGrey;
                    break;
                default:
                    break;
            }
            const QRectF cell(g.CellX(c), g.CellY(r), g.cellSize, g.cellSize);
            painter.setBrush(fill);
            painter.drawRect(cell);
        }
    }
}

void EditorSurface::mouseReleaseEvent(QMouseEvent* event) {
    const BoardGeometry g = Geometry();
    // Any button but the right one reports false. The release goes to the widget that took the
    // press, so the pointer may by then be outside it.
    emit clicked(event->button() == Qt::RightButton, g.RowAt(g.ToTwips(event->position().y())),
                 g.ColAt(g.ToTwips(event->position().x())));
    update();
}

}  // namespace corvantis::ui
