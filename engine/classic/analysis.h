// What the Classic players worked out in their last rankings: per-cell tables and ranked lists,
// written by the players and read, never changed, by the window and the console.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/ranked_list.h"
#include "engine/reach.h"
#include "engine/rules/position.h"

namespace corvantis::classic {

// A table of one 32-bit value per cell, indexed like the board.
using CellTable = std::array<std::int32_t, Board::kSpan * Board::kSpan>;

struct AttackerAnalysis {
    CellTable rank{};        // `RA`: each cell's rank, credited by the tactics and the routes
    CellTable baseWeight{};  // `RA0`: each cell's base weight, added with every credit
    // `AttackerMovesRank`: every credit of the tactics and the routes, by rank.
    RankedList<TacticLine> reasons{ListOrder::Sorted};
    // `List2A`: every legal attacker move in board order, none onto the centre cell.
    RankedList<ListedMove> moves{ListOrder::Insertion};
    // `List1A`: the moves that survived their trial, the best score first.
    RankedList<ScoredMove> scored{ListOrder::Sorted};
    // `List3`: the moves of the best score, one of which is drawn.
    RankedList<TiedMove> best{ListOrder::Sorted};
    int trials = 0;  // how many candidate moves the last ranking tried
};

struct DefenderAnalysis {
    CellTable rank{};  // `RD`: each cell's score as a target of the defenders
    // `DefenderMovesRank`: every credit of the defender's tactics, by score.
    RankedList<TacticLine> reasons{ListOrder::Sorted};
    // `List2D`: every legal defender move in board order, the centre cell for the King only.
    RankedList<ListedMove> moves{ListOrder::Insertion};
    // `List1D`: the moves onto scored cells, the best first.
    RankedList<ScoredMove> scored{ListOrder::Sorted};
};

struct Analysis {
    AttackerAnalysis attacker;
    DefenderAnalysis defender;
    // `List1`: the random mover's moves, each with its random key, the smallest first.
    RankedList<RandomCandidate> randomMoves{ListOrder::Sorted};
    // `Label3`: what "RankOfGreen" last showed.
    std::string rankOfGreen = "Rank of Green";
};

// `List2A` and `List2D`: every move of a side's pieces onto a cell of its reach where the rules
// let it stop (the centre for the King only), in board order, each piece's targets in the order
// of its reach. The King's entries into Home are not among them.
void ListMoves(const rules::Position& position, const Reach& reach, CellCode side,
               RankedList<ListedMove>& list);

}  // namespace corvantis::classic
