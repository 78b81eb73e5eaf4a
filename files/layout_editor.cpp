/*
 * Holds a working copy of the board's cell codes, changes it click by click and writes it out as a
 * state text. Start comes first, as it sets the size and the King's place that the other methods
 * rely on. FinishEditing passes the text to the game, saves the game's position to a file and
 * loads that file as the layout.
 */
#include "files/layout_editor.h"

#include "files/layout_file.h"

namespace corvantis::files {

void LayoutEditor::Start(const Board& board) {
    rows_ = board.BoardRows;
    cols_ = board.BoardCols;
    kingIndex_ = board.CellIndexOf(board.KingRow, board.KingCol);
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            grid_[Slot(r, c)] = board.IsKingCell(r, c) ? kKingMarker : board.at(r, c);
        }
    }
}

void LayoutEditor::Click(bool rightButton, int row, int col, const Board& board) {
    // The range tests must come first, so that the board is not asked for a cell outside it.
    if (row < 1 || row > rows_ || col < 1 || col > cols_ || board.at(row, col) == CellHome) return;
    int& cell = grid_[Slot(row, col)];
    if (!rightButton) {
        switch (cell) {
            case CellDefender:
                cell = CellAttacker;
                break;
            case CellAttacker:
                cell = CellEmpty;
                break;
            default:
                cell = CellDefender;
                break;  // empty, and the King marker
        }
        return;
    }
    // Cells are numbered from 1, row by row: with 9 columns, index 41 is row 5, column 5.
    const int oldRow = (kingIndex_ - 1) / cols_ + 1, oldCol = (kingIndex_ - 1) % cols_ + 1;
    // Emptied before the marker is set, so that a right click on the King's own cell leaves him
    // there.
    grid_[Slot(oldRow, oldCol)] = CellEmpty;
    kingIndex_ = board.CellIndexOf(row, col);
    cell = kKingMarker;
}

bool LayoutEditor::HasKing() const {
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            if (grid_[Slot(r, c)] == kKingMarker) return true;
        }
    }
    return false;
}

// The King's row and column lead, then the cells row by row. Without a marker both numbers stay 0,
// which is why FinishEditing asks HasKing first.
std::string LayoutEditor::BoardState() const {
    int kingRow = 0, kingCol = 0;
    std::string cells;
    cells.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            const int code = grid_[Slot(r, c)];
            if (code == kKingMarker) {
                kingRow = r;
                kingCol = c;
            }
            cells += CellLetter(code == kKingMarker ? CellDefender : code);
        }
    }
    return TwoDigits(kingRow) + TwoDigits(kingCol) + cells;
}

bool FinishEditing(const LayoutEditor& editor, Game& game, Settings& settings,
                   const ProgramPaths& paths, const std::string& shownName) {
    // A layout without a King cannot be played: keep editing.
    if (!editor.HasKing()) {
        game.host().MsgboxA("The layout has no King.\nPlace it with the right mouse button",
                            "vbexclamation+vbok");
        return false;
    }
    // SaveLayoutFile is given the game, not the editor, so the edited position has to be on the
    // board first; it stays there even if the writing fails.
    game.DecodeBoardState(editor.BoardState());
    const std::string path = paths.PrepareWritablePath(kEditorLayout);
    if (!SaveLayoutFile(game, path)) {
        game.host().MsgboxA("The layout could not be written to the file:\n" + path,
                            "vbcritical+vbok");
        return false;
    }
    return LoadLayout(game, settings, paths, path, shownName);
}

}  // namespace corvantis::files
