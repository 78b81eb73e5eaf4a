// OpenTafl records and the rules core's positions and moves: a position as a position record and
// back, a move as its move record (the King's letter, the captures, the mark of a move that ends
// the game) and a move record as the legal move it names.
#pragma once

#include <string>

#include "engine/notation/move_record.h"
#include "engine/notation/position_record.h"
#include "engine/notation/result.h"
#include "engine/rules/position.h"

namespace corvantis::notation {

PositionGrid GridOf(const rules::Position& position);
// The grid with `toMove` to play under `rules`: taflmen and one King, on a board the rules can
// be played on.
Result<rules::Position> PositionOfGrid(const PositionGrid& grid, rules::Side toMove,
                                       const rules::RuleSet& rules);

// The move as played on `before`: 'K' for the King's, its captures in the order the rules take
// them, "++" when it captures the King and "--" when he gets away (to a corner, the edge or an
// edge fort).
MoveRecord RecordOfMove(const rules::Position& before, rules::Move move);
// The legal move of the side to move that the record names, or why there is none. Captures the
// record lists must be the move's own, in any order; a record may list none.
Result<rules::Move> MoveOfRecord(const rules::Position& position, const MoveRecord& record);

}  // namespace corvantis::notation
