// The attacker's tactics that follow the King's neighbourhood and routes: each reads the position
// and the reach map and credits the cells an attacker should move to.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/reach.h"
#include "engine/rules/position.h"

namespace corvantis::classic::tactics {

// Credits the cells (a cell text, a key or a list of keys) with the rank and writes the line.
using Credit = std::function<void(std::string_view cells, int rank, std::string label)>;

// What every tactic reads, and how it credits.
struct Scan {
    const Board& board;
    const rules::Position& position;  // the board's, as the rules judge it
    const Reach& reach;
    const Credit& credit;

    int Rows() const { return board.BoardRows; }
    int Cols() const { return board.BoardCols; }
    CellCode At(int r, int c) const { return board.at(r, c); }
    bool Empty(int r, int c) const { return board.at(r, c) == CellEmpty; }
    // Whether the cell closes a capture for a piece of `mover`'s side (a piece of its own, a
    // corner), as the rules answer it.
    bool Encloses(rules::Side mover, int r, int c) const {
        return position.Encloses(mover, Board::Index(r, c));
    }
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
