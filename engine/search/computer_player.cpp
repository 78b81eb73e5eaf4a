/*
 * Makes the computer's moves and keeps the position hashes by which repetitions are seen. Play
 * either hands the turn to the game's rule-based player or searches a copy of the position and
 * carries out the move found through the game's own operations. A record is Reset on the starting
 * board and then given each new position through Add; its Before has the form Find and Play take
 * as history.
 */
#include "engine/search/computer_player.h"

#include <algorithm>

namespace corvantis::search {

using namespace rules;

void GameRecord::Reset(const Board& board, Side toMove) {
    hashes_.clear();
    pieces_ = -1;
    Add(board, toMove);
}

void GameRecord::Add(const Board& board, Side toMove) {
    const Position p = Position::FromBoard(board, toMove);
    const int pieces = p.pieces(Side::Attackers) + p.pieces(Side::Defenders);
    // A capture can never be undone: nothing before it can stand again.
    if (pieces != pieces_) hashes_.clear();
    pieces_ = pieces;
    hashes_.push_back(p.hash());
}

std::vector<std::uint64_t> GameRecord::Before() const {
    if (hashes_.empty()) return {};
    // The last hash is the current position, which the search gets as its root instead.
    return {hashes_.begin(), hashes_.end() - 1};
}

int GameRecord::TimesCurrent() const {
    if (hashes_.empty()) return 0;
    // The current hash counts itself: after A, B, A the result is 2.
    return static_cast<int>(std::count(hashes_.begin(), hashes_.end(), hashes_.back()));
}

ComputerPlayer::ComputerPlayer(Level level, std::size_t tableBytes)
    : level_(level), tableBytes_(tableBytes) {}

Result ComputerPlayer::Find(const Position& root, const std::vector<std::uint64_t>& history,
                            const std::atomic<bool>* stop,
                            const std::function<void(const Progress&)>& progress) {
    // Made at the first search and kept for later ones until the player goes; Classic's turns in
    // Play never get here.
    if (!searcher_) searcher_ = std::make_unique<Searcher>(tableBytes_);
    return searcher_->Search(root, history, LimitsOf(level_, threads_), stop, progress);
}

void ComputerPlayer::NewGame() {
    if (searcher_) searcher_->Clear();
}

void PlaySearchedMove(Game& game, Side side, Move move) {
    const int fromRow = RowOf(FromOf(move)), fromCol = ColOf(FromOf(move));
    const int toRow = RowOf(ToOf(move)), toCol = ColOf(ToOf(move));
    if (side == Side::Attackers) {
        game.PlayAttackerMove(fromRow, fromCol, toRow, toCol);
    } else {
        game.PlayDefenderMove(fromRow, fromCol, toRow, toCol);
    }
}

bool ComputerPlayer::Play(Game& game, Side side, const std::vector<std::uint64_t>& history) {
    // The rule-based call's outcome is read from the undo list: only if it has grown was a move
    // made.
    const std::size_t before = game.Undo().size();
    if (level_ == Level::Classic) {
        game.PlayRuleBasedMove(side == Side::Attackers ? CellAttacker : CellDefender);
        return game.Undo().size() > before;
    }
    const Result found = Find(game.RulesPosition(side), history);
    if (found.best == kNoMove) {
        // As the rule-based attacker tells it; the rule-based defender says nothing either.
        if (side == Side::Attackers) {
            game.host().MsgboxA("No move for the Attacker\nClick Reset to start another Game",
                                "Vbcritical+vbok");
            game.host().ProcessEvents();
        }
        return false;
    }
    PlaySearchedMove(game, side, found.best);
    return true;
}

}  // namespace corvantis::search
