// A game as a line of moves and back: the moves that the history holds, for a game record, and a
// recorded game's moves played onto the board as if they had been played there.
#include <algorithm>
#include <utility>

#include "engine/game.h"

namespace corvantis {

namespace {

rules::Side SideOfCode(CellCode code) {
    return code == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders;
}

// The legal move of the side to move that turns `before` into `after`; none when no single move
// does (an edit, a random shift that leaves the turn where it was, a new layout).
rules::Move StepBetween(const rules::Position& before, const rules::Position& after) {
    if (after.toMove() == before.toMove()) return rules::kNoMove;
    const std::string target = after.LayoutLine();
    rules::MoveList moves;
    before.GenerateMoves(moves);
    for (int i = 0; i < moves.size; ++i) {
        rules::Position p = before;
        rules::Undo undo;
        p.Make(moves.moves[i], undo);
        if (p.LayoutLine() == target) return moves.moves[i];
    }
    return rules::kNoMove;
}

}  // namespace

Game::PlayedLine Game::LineToHere() const {
    // Oldest first, ending with the board as it stands.
    std::vector<rules::Position> line;
    Board board = board_;
    for (const HistoryLine& saved : undo_.OldestFirst()) {
        board.DecodeBoardState(saved.position);
        board.at(board.KingRow, board.KingCol) = CellDefender;
        line.push_back(rules::Position::FromBoard(board, SideOfCode(saved.toMove), rules_));
    }
    line.push_back(RulesPosition(SideOfCode(toMove_)));
    // Each step back from the board: the position it was made in, and the move.
    std::vector<std::pair<std::size_t, rules::Move>> steps;
    for (std::size_t at = line.size() - 1; at > 0; --at) {
        const rules::Position& before = line[at - 1];
        const rules::Position& after = line[at];
        // Stopping a recording saves the board again as it stands: no step at all.
        if (before.toMove() == after.toMove() && before.LayoutLine() == after.LayoutLine())
            continue;
        const rules::Move m = StepBetween(before, after);
        if (m == rules::kNoMove) break;
        steps.emplace_back(at - 1, m);
    }
    std::reverse(steps.begin(), steps.end());
    // A record starts with the rules' first mover to move.
    auto first = std::find_if(steps.begin(), steps.end(), [&](const auto& step) {
        return line[step.first].toMove() == rules_.firstToMove;
    });
    PlayedLine played;
    if (first == steps.end()) {
        played.layout = line.back().LayoutLine();
        return played;
    }
    played.layout = line[first->first].LayoutLine();
    for (; first != steps.end(); ++first) played.moves.push_back(first->second);
    return played;
}

bool Game::PlayRecordedMoves(const std::vector<rules::Move>& moves, bool resigned) {
    quiet_ = true;
    bool played = true;
    for (const rules::Move m : moves) {
        const rules::Position p = RulesPosition(SideOfCode(toMove_));
        if (GameOver() || !p.IsLegal(m)) {
            played = false;
            break;
        }
        const int from = rules::FromOf(m), to = rules::ToOf(m);
        PlaySideMove(toMove_, Board::RowOfIndex(from), Board::ColOfIndex(from),
                     Board::RowOfIndex(to), Board::ColOfIndex(to));
    }
    quiet_ = false;
    if (played && resigned && !GameOver()) {
        HideMoveOverlay();
        SetEnding(toMove_ == CellAttacker ? GameEnding::AttackersResigned
                                          : GameEnding::DefendersResigned);
        SetBoardEnabled(false);
    }
    return played;
}

}  // namespace corvantis
