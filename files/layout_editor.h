// The layout editor's grid: a copy of the playing cells that clicks change, with the King as a
// marker of its own; finishing puts it on the board and makes it the current layout.
#pragma once

#include <array>
#include <string>

#include "engine/game.h"
#include "files/program_paths.h"
#include "files/settings.h"

namespace corvantis::files {

class LayoutEditor {
public:
    static constexpr int kKingMarker = 99;

    // Copies the board's playing cells; the King's cell gets the King marker.
    void Start(const Board& board);
    // A click on a cell: any button but the right steps defender → attacker → empty (the King
    // marker becomes a defender); the right button moves the King marker. Home cells of the board
    // and cells off it are left alone.
    void Click(bool rightButton, int row, int col, const Board& board);
    int Code(int row, int col) const { return grid_[Slot(row, col)]; }
    int EditKingIndex() const { return kingIndex_; }
    bool HasKing() const;
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // The edited position as a `BoardState`: the King on the marker's cell (the King's cell holds
    // a defender), every other cell as edited.
    std::string BoardState() const;

private:
    int Slot(int row, int col) const { return (row - 1) * kMaxBoardSize + (col - 1); }

    std::array<int, kMaxBoardSize * kMaxBoardSize> grid_{};
    int rows_ = 0;
    int cols_ = 0;
    int kingIndex_ = 0;
};

// Finishing the edit: refused with a notice (and false) when no cell holds the King; otherwise
// the edited position is saved to "temporarylayout.txt" and loaded as the current layout, named
// in the event log `shownName` when given.
bool FinishEditing(const LayoutEditor& editor, Game& game, Settings& settings,
                   const ProgramPaths& paths, const std::string& shownName = {});

}  // namespace corvantis::files
