// The layout editor's surface `Picture2`, laid over the board while editing: every cell a filled
// square in the colour of what it holds; a click changes the cell under the pointer.
#pragma once

#include <QWidget>

#include "files/layout_editor.h"
#include "ui/main/board_geometry.h"

namespace corvantis::ui {

class EditorSurface : public QWidget {
    Q_OBJECT

public:
    EditorSurface(files::LayoutEditor& editor, const Board& board, QWidget* parent = nullptr);

    // The scheme's board colour (empty cells) and button colour (Home cells).
    void setColours(const QColor& board, const QColor& home);
    // `DrawEditor`.
    void DrawEditor() { update(); }

signals:
    // `EditorClick`, with the cell under the pointer (which may lie off the board).
    void clicked(bool rightButton, int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BoardGeometry Geometry() const;

    files::LayoutEditor& editor_;
    const Board& board_;
    QColor boardColour_{236, 233, 216};
    QColor homeColour_{198, 211, 239};
};

}  // namespace corvantis::ui
