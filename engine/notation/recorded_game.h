// A game record as a game of the rules core, and a game as its record. A record's rules tag
// chooses the rule set (rule_set_records.h), the game starts from its position tag or the rules'
// start with the rules' first mover, and every move of its line is checked as it is played. The
// game's own rules are played as at the board: the King wins in the corner, as OpenTafl's own
// reading of the record has it.
#pragma once

#include <string>
#include <vector>

#include "engine/notation/game_record.h"
#include "engine/notation/result.h"
#include "engine/rules/referee.h"

namespace corvantis::notation {

struct RecordedGame {
    rules::RuleSet rules;  // the set the record asks for, as it is played
    std::string layout;    // the start as a layout line
    std::vector<rules::Move> moves;
    bool resigned = false;  // the side to move after the last move resigned
    rules::GameResult result;
};

// The game a record holds. A record whose rules the game does not play, whose start it cannot
// set up, or with a move that is not legal where it stands (or comes after the end) is refused
// with the line and the reason.
Result<RecordedGame> GameOfRecord(const GameRecord& record);

// "1" the attackers won, "-1" the defenders, "0" a draw, "?" not over.
std::string ResultTagOf(const rules::GameResult& result);

// The record of a game played under `rules` from the layout line, its first mover to move: the
// tags given, then "result", "termination" (for a game that is over) and "compiler", each
// unless given, and the rules tag last; the moves by turn in the full form, each with its
// captures. Refused when the start has no OpenTafl position (a board that is not square, Home
// cells besides the corners) or a move is not legal.
Result<GameRecord> RecordOfGame(const rules::RuleSet& rules, std::string_view layout,
                                const std::vector<rules::Move>& moves, bool resigned,
                                std::vector<GameTag> tags);

}  // namespace corvantis::notation
