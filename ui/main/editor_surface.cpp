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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(PxSize(kBoardSurfaceTwips, kBoardSurfaceTwips));
}

void EditorSurface::setColours(const QColor& board, const QColor& home) {
    boardColour_ = board;
    homeColour_ = home;
    update();
}

void EditorSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), boardColour_);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    const BoardGeometry g = BoardGeometry::For(editor_.rows(), editor_.cols());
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
            const QRectF cell(g.CellX(c), g.CellY(r), kCellSize, kCellSize);
            painter.setBrush(fill);
            painter.drawRect(cell);
        }
    }
}

void EditorSurface::mouseReleaseEvent(QMouseEvent* event) {
    const BoardGeometry g = BoardGeometry::For(editor_.rows(), editor_.cols());
    emit clicked(event->button() == Qt::RightButton, g.RowAt(Twips(event->position().y())),
                 g.ColAt(Twips(event->position().x())));
    update();
}

}  // namespace corvantis::ui
