// OpenTafl game records: tags ("[date:2015.01.07]", the rules tag last), then the moves by turn,
// "1. d1-d3 h6-h9", each turn with the first mover's move and the other side's, a commentary in
// brackets after a turn. Variation lines ("12b.1.1a. ..... d2-c2") are kept and written back but
// are not part of the game's own line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/move_record.h"
#include "engine/notation/position_record.h"
#include "engine/notation/result.h"
#include "engine/notation/rules_record.h"

namespace corvantis::notation {

// Each tag and turn keeps the line it was read from (0 for one made here), for the messages
// of a record that is refused later; the line is no part of what it says.
struct GameTag {
    std::string key;
    std::string value;
    int line = 0;
    friend bool operator==(const GameTag& a, const GameTag& b) {
        return a.key == b.key && a.value == b.value;
    }
};

struct GameTurn {
    std::string address;             // "12" on the game's line, "12b.1.1a" for a variation
    std::vector<std::string> moves;  // one or two move records as written; "....." in a variation
                                     // stands for the move before it starts
    std::optional<std::string> comment;  // between the brackets, '|' between the two moves' parts
    int line = 0;
    friend bool operator==(const GameTurn& a, const GameTurn& b) {
        return a.address == b.address && a.moves == b.moves && a.comment == b.comment;
    }
};

struct GameRecord {
    std::vector<GameTag> tags;
    std::vector<GameTurn> turns;

    const std::string* Tag(std::string_view key) const;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// Read and checked: a rules tag that ReadRulesRecord accepts, a position tag (when there is one)
// of the rules' size, turns of the game's line numbered 1, 2, 3 ... with two moves each (the last
// may have one), every move record readable on that board, none after a resignation. A UTF-8
// byte-order mark and CR line ends are dropped. A damaged record is refused with the line and the
// reason.
Result<GameRecord> ReadGameRecord(std::string_view text);
// Each tag on its own line, a blank line, then one line a turn; a commented turn is followed by
// its commentary and a blank line.
std::string WriteGameRecord(const GameRecord& record);

// The parts of a record that ReadGameRecord accepted.
RulesRecord RulesOf(const GameRecord& record);
// The position the game starts from: the position tag's, or the rules' start.
PositionGrid StartOf(const GameRecord& record);
// Whether a turn is of the game's own line ("12"), not a variation.
bool IsMainTurn(const GameTurn& turn);
// The moves of the game's line in the order played; a resignation ("---"), the last of them if
// there is one, has `resigns` set and names no cell.
std::vector<MoveRecord> MainLine(const GameRecord& record);

// No game record comes near this many lines: a file longer is refused before it is read whole.
inline constexpr std::size_t kMostGameRecordLines = 100'000;
// Today's date, local, as a record's date tag gives it: "2026.12.19".
std::string TodayTagValue();

// A record of a game: the tags, the rules tag, the moves numbered by turn from the first mover.
GameRecord MakeGameRecord(std::vector<GameTag> tags, const RulesRecord& rules,
                          const std::vector<MoveRecord>& moves, MoveForm form);

}  // namespace corvantis::notation
