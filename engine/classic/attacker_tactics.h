// The attacker's tactics that follow the King's neighbourhood and routes: each reads the position
// and the reach map and credits the cells an attacker should move to.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/classic/corner_view.h"
#include "engine/reach.h"

namespace corvantis::classic::tactics {

// Credits the cells (a cell text, a key or a list of keys) with the rank and writes the line.
using Credit = std::function<void(std::string_view cells, int rank, std::string label)>;

// What every tactic reads, and how it credits.
struct Scan {
    const Board& board;
    const Reach& reach;
    const Credit& credit;

    int Rows() const { return board.BoardRows; }
    int Cols() const { return board.BoardCols; }
    CellCode At(int r, int c) const { return board.at(r, c); }
    // What the cell holds while the four corners count for `cornerCode`.
    CellCode At(int r, int c, CellCode cornerCode) const {
        return CodeWithCorners(board, r, c, cornerCode);
    }
    bool Empty(int r, int c) const { return board.at(r, c) == CellEmpty; }
    bool ByAttacker(int r, int c) const { return reach.ReachFlag(CellAttacker, r, c) != 0; }
    bool ByDefender(int r, int c) const { return reach.ReachFlag(CellDefender, r, c) != 0; }
    // One credited cell, labelled with its cell text in front.
    void CreditCell(int r, int c, int rank, std::string_view label) const {
        CreditNamed(CellText(r, c), rank, label);
    }
    // One credited cell, passed and labelled as its key.
    void CreditKey(int r, int c, int rank, std::string_view label) const {
        CreditNamed(CellKey(r, c), rank, label);
    }
    void CreditNamed(const std::string& cell, int rank, std::string_view label) const {
        std::string line;
        line.reserve(cell.size() + label.size());
        line.append(cell).append(label);
        credit(cell, rank, std::move(line));
    }
};

void HomeDiagonalTactic(const Scan& scan);
void CaptureTactics(const Scan& scan);
void PlaceAroundKingTactic(const Scan& scan);
void AvoidCaptureNearHomeTactic(const Scan& scan);
void PlaceNextToHomeTactic(const Scan& scan);
void HomeDiagonalAndBoundaryTactic(const Scan& scan);
void OpportunityTactic(const Scan& scan);

}  // namespace corvantis::classic::tactics
