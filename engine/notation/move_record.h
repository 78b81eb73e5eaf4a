// OpenTafl move records: the simple form "e5-e8" that the engine protocol uses by default, and the
// full form with the moving piece, the captures and the closing mark ("Ke5-e8xe9/f8--"), read and
// written for the game's cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell.h"
#include "engine/notation/coordinates.h"
#include "engine/notation/result.h"

namespace corvantis::notation {

// What a record says of the King after the move.
enum class MoveMark : std::uint8_t {
    None,
    KingThreatened,  // "+": he may be captured next turn
    KingCanEscape,   // "-": he has a route out
    KingCaptured,    // "++": the game ends
    KingEscaped,     // "--": the game ends
};

struct CapturedPiece {
    char piece = 0;  // the symbol of a special piece, 0 for a taflman
    CellRef cell;
    friend bool operator==(const CapturedPiece&, const CapturedPiece&) = default;
};

struct MoveRecord {
    char piece = 0;  // the symbol written before the move ('K'), 0 when none
    CellRef from;
    CellRef to;
    std::string kind = "-";  // "-" a move; "^" a jump, "=" a berserk move, "^=" both
    std::vector<CapturedPiece> captures;
    MoveMark mark = MoveMark::None;
    bool resigns = false;  // "---": a resignation, no move
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

enum class MoveForm {
    Simple,  // "e5-e8": the two spaces only
    Full,    // the piece, the kind, the captures and the mark, as recorded
};

Result<MoveRecord> ReadMoveRecord(std::string_view text, BoardSize size);
std::string WriteMoveRecord(const MoveRecord& move, BoardSize size, MoveForm form);

// The game's own form of a move, "RRCC-RRCC", both ways.
std::string CellMoveText(const MoveRecord& move);
Result<MoveRecord> ReadCellMove(std::string_view text, BoardSize size);

}  // namespace corvantis::notation
