/*
 * Plays whole games between two computer players, one ply per turn of a loop that swaps the side
 * to move. Both loops share a pattern: tell the players of a new game, record the starting
 * position, then check for an end, move, check again and record the new position.
 * `AutoGameAtLevels` reports just the outcome and the ply count, while `PlayMatchGame` adds random
 * opening moves, judges repetitions, times the players and keeps the list of moves.
 */
#include "engine/search/match.h"

#include <chrono>
#include <optional>

namespace corvantis::search {

using namespace rules;

namespace {

ComputerPlayer& PlayerOf(Side side, ComputerPlayer& attackers, ComputerPlayer& defenders) {
    return side == Side::Attackers ? attackers : defenders;
}

// Draws are all filed as `DrawRepetition`, as is a result with no winner; `reason` keeps what the
// rules gave as the cause.
void EndAs(const GameResult& result, MatchGame& game) {
    switch (result.winner) {
        case Winner::Attackers:
            game.end = MatchEnd::Attackers;
            break;
        case Winner::Defenders:
            game.end = MatchEnd::Defenders;
            break;
        case Winner::Draw:
        case Winner::None:
            game.end = MatchEnd::DrawRepetition;
            break;
    }
    game.reason = result.reason;
}

}  // namespace

AutoGameResult AutoGameAtLevels(Game& game, ComputerPlayer& attackers, ComputerPlayer& defenders,
                                int maxPlies, int& plies) {
    plies = 0;
    attackers.NewGame();
    defenders.NewGame();
    const Side first = game.rules().firstToMove;
    GameRecord record;
    record.Reset(game.board(), first);
    auto winner = [&] {
        switch (game.Result().winner) {
            case Winner::Attackers:
                return AutoGameResult::Attackers;
            case Winner::Draw:
                return AutoGameResult::Draw;
            default:
                return AutoGameResult::Defenders;
        }
    };
    for (Side side = first;; side = Other(side)) {
        // Events are handled once a round, when the side that began is to move again.
        if (side == first) game.host().ProcessEvents();
        if (game.GameOver()) return winner();
        // A `maxPlies` of 0 or less sets no limit. A game won on the last allowed ply has already
        // returned its winner.
        if (maxPlies > 0 && plies >= maxPlies) return AutoGameResult::Limit;
        const bool made = PlayerOf(side, attackers, defenders).Play(game, side, record.Before());
        // Counted before the check for the end, so that the deciding move is in `plies`.
        if (made) ++plies;
        if (game.GameOver()) return winner();
        if (!made) return AutoGameResult::NoMove;
        record.Add(game.board(), Other(side));
    }
}

// Finds the move by comparing the cells that hold `side`'s code: the one it left is `from`, the
// one it gained is `to`. Pieces captured from the other side don't disturb this, as their code
// isn't looked at. Board indices from row 1 up are positive, so 0 can stand for "not found", and
// either one missing gives `kNoMove`.
Move MoveBetween(const Board& before, const Board& after, Side side) {
    const CellCode code = side == Side::Attackers ? CellAttacker : CellDefender;
    int from = 0, to = 0;
    for (int r = 1; r <= after.BoardRows; ++r) {
        for (int c = 1; c <= after.BoardCols; ++c) {
            const bool was = before.at(r, c) == code, is = after.at(r, c) == code;
            if (was && !is) from = IndexOf(r, c);
            if (is && !was) to = IndexOf(r, c);
        }
    }
    return from > 0 && to > 0 ? MakeMoveOf(from, to) : kNoMove;
}

const char* MatchEndName(MatchEnd end) {
    switch (end) {
        case MatchEnd::Attackers:
            return "attackers";
        case MatchEnd::Defenders:
            return "defenders";
        case MatchEnd::DrawLimit:
            return "draw-limit";
        default:
            return "draw-repetition";
    }
}

MatchGame PlayMatchGame(Game& game, ComputerPlayer& attackers, ComputerPlayer& defenders,
                        const MatchRules& match, std::mt19937_64& random) {
    MatchGame result;
    attackers.NewGame();
    defenders.NewGame();
    const RuleSet& rules = game.rules();
    GameRecord record;
    record.Reset(game.board(), rules.firstToMove);
    // The third time a position stands with the same side to move (the game's own rules know
    // no repetition: the match judges it).
    auto repeated = [&](Side toMove) -> std::optional<GameResult> {
        // `repeated` relies on the current position being in the record already, with `toMove` as
        // the side to move.
        if (record.TimesCurrent() < 3) return std::nullopt;
        const GameResult repeat = RepetitionResult(rules, toMove);
        // Where the rule set's result for a repetition doesn't end the game, play goes on.
        if (!repeat.over()) return std::nullopt;
        return repeat;
    };
    for (Side side = rules.firstToMove;; side = Other(side)) {
        if (game.GameOver()) {
            EndAs(game.Result(), result);
            return result;
        }
        // Tested before the repetition, so a position that meets both ends as `DrawLimit`.
        if (result.plies >= match.maxPlies) {
            result.end = MatchEnd::DrawLimit;
            return result;
        }
        if (const auto repetition = repeated(side)) {
            EndAs(*repetition, result);
            return result;
        }
        bool made = false;
        // A copy, because the move changes the game's board in place and `MoveBetween` needs both
        // states.
        const Board before = game.board();
        // With `openingPlies` at 4, plies 0 to 3 are drawn at random, two for each side, and the
        // players start at ply 4. Random plies are not timed.
        if (result.plies < match.openingPlies) {
            MoveList moves;
            game.RulesPosition(side).GenerateMoves(moves);
            // With no legal move `made` stays false, which also keeps the modulo below from
            // dividing by zero.
            if (moves.size > 0) {
                const auto pick =
                    static_cast<int>(random() % static_cast<std::uint64_t>(moves.size));
                PlaySearchedMove(game, side, moves.moves[static_cast<std::size_t>(pick)]);
                made = true;
            }
        } else {
            const auto start = std::chrono::steady_clock::now();
            made = PlayerOf(side, attackers, defenders).Play(game, side, record.Before());
            result.seconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++result.timedMoves;
        }
        if (made) {
            ++result.plies;
            result.moves.push_back(MoveBetween(before, game.board(), side));
        }
        // Comes before the test of `made`, so a result the game already holds takes precedence
        // over the rule for having no move.
        if (game.GameOver()) {
            EndAs(game.Result(), result);
            return result;
        }
        if (!made) {
            switch (rules.noMove) {
                case NoMove::Loses:
                    EndAs(LossOf(side, Reason::NoLegalMove), result);
                    break;
            }
            return result;
        }
        // The side named here is the one the next turn passes to `repeated`.
        record.Add(game.board(), Other(side));
    }
}

}  // namespace corvantis::search
