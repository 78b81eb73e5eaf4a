// The console's commands of the rule sets: `legal` (one side's legal moves) and `record` (a game
// of moves played on a layout, with their captures, the position, the side to move, the result
// and the legal moves then), both on the rules core's position under the game's rule set.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/rules/referee.h"

namespace corvantis::cli {

// Takes `--side attackers|defenders` out of `args`; nothing when it is not there.
std::optional<rules::Side> TakeSide(std::vector<std::string>& args, const std::string& command);

// A move as written, "RRCC-RRCC", of cells on the board; an error when it is none.
rules::Move MoveArgument(const rules::Position& p, const std::string& text);

// A game of moves played from a position, as `record` prints it.
class RecordPlay {
public:
    explicit RecordPlay(const rules::Position& start);
    enum class Refusal { None, AfterTheEnd, NotLegal };
    // Plays a move of the side to move; nothing changes when it is refused.
    Refusal Play(rules::Move m);
    // The side to move resigns, unless the game is over.
    void Resign();
    // [Moves], [Layout], [ToMove], [Result] and [Legal].
    void Print(std::ostream& out) const;

    const rules::Position& position() const { return position_; }
    const rules::GameResult& result() const { return result_; }
    const std::vector<rules::Move>& moves() const { return moves_; }

private:
    rules::Position position_;
    rules::Referee referee_;
    rules::GameResult result_;
    std::vector<rules::Move> moves_;
    std::vector<std::string> lines_;
};

// `legal`: `game` holds the loaded layout under its rules; `args` the command's own.
void CommandLegal(const Game& game, std::vector<std::string> args, std::ostream& out);
void CommandRecord(const Game& game, std::vector<std::string> args, std::ostream& out);

}  // namespace corvantis::cli
