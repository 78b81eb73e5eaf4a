// The board surface `Picture1`: paints the position, the move line and marker, lit targets and
// capture crosses from the game, and turns mouse events into cells. It holds no game rule.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "engine/game.h"
#include "ui/main/board_geometry.h"

namespace corvantis::ui {

// How the board looks: the display settings and the scheme colours that drawing needs.
struct BoardLook {
    QColor background{236, 233, 216};  // scheme colour 2
    QColor highlight{198, 211, 239};   // scheme colour 4, for lit targets
    int gridStyle = 0;                 // 0 flat, 1 raised, 2 sunk, other: no faces
    int cellInset = 1;
    bool showGridLetters = false;
    int pieceDisplay = 0;  // 0 symbols, 1 coloured squares, other: neither
    std::array<QColor, 4> pieceColours{QColor(0, 128, 0), QColor(128, 0, 0), QColor(128, 128, 128),
                                       QColor(0, 0, 0)};
    std::array<QImage, 4> symbols;  // defender, attacker, Home, King
};

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const Game& game, QWidget* parent = nullptr);

    void setLook(const BoardLook& look);
    const BoardLook& look() const { return look_; }
    BoardGeometry boardGeometry() const;
    // The pixels left free under the board's outer grid line.
    int RoomBelow() const;

    // The red cross on a captured piece, shown until the cell changes.
    void markCaptured(int row, int col);
    void clearCaptureMarks();
    // Redraws one cell (and forgets its capture cross).
    void updateCell(int row, int col);

    // The cell under a point of the widget (row and column may lie off the board).
    QPoint cellAt(QPointF position) const;
    // The centre of a cell, in widget pixels.
    QPointF cellCentre(int row, int col) const;

signals:
    void pressed(Qt::MouseButton button, int row, int col);
    void pointerMoved(int row, int col);
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintCellFace(QPainter& painter, int row, int col, const QColor& fill) const;
    void paintPiece(QPainter& painter, int row, int col, int symbol) const;
    // The throne's mark on the centre cell, under the rule sets that have one.
    void paintThrone(QPainter& painter, int row, int col) const;
    void paintGridLetters(QPainter& painter) const;
    void paintOverlay(QPainter& painter) const;
    QRectF cellRectPx(int row, int col) const;

    const Game& game_;
    BoardLook look_;
    std::vector<QPoint> captureMarks_;
};

}  // namespace corvantis::ui
