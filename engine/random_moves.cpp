// The random movers and the automatic game, in which the computer plays both sides in turn.
#include <cmath>

#include "engine/game.h"

namespace corvantis {

std::string_view AutoGameResultName(AutoGameResult result) {
    switch (result) {
        case AutoGameResult::Defenders:
            return "defenders";
        case AutoGameResult::Attackers:
            return "attackers";
        case AutoGameResult::Limit:
            return "limit";
        case AutoGameResult::NoMove:
            return "no move";
        case AutoGameResult::Draw:
            return "draw";
        case AutoGameResult::Stopped:
            break;
    }
    return "stopped";
}

void Game::RandomMove(CellCode code) {
    if (GameOver()) return;
    SaveUndoStateOnly();
    auto& candidates = analysis_.randomMoves;
    candidates.Clear();
    for (int r = 1; r <= board_.BoardRows; ++r) {
        for (int c = 1; c <= board_.BoardCols; ++c) {
            if (board_.at(r, c) != code) continue;
            for (const std::uint16_t t : reach_.Targets(r, c)) {
                const auto key = static_cast<long long>(std::floor(NextRandom() * 9998));
                candidates.Add({key, {{r, c}, {Board::RowOfIndex(t), Board::ColOfIndex(t)}}});
            }
        }
    }
    host_->AnalysisChanged();
    if (candidates.empty()) return;
    // The smallest key wins; equal keys fall back to the text order of the cells.
    const Move move = candidates[0].move;
    board_.MovePiece(move.from.row, move.from.col, move.to.row, move.to.col);
    RefreshAnalysis();
    host_->BoardChanged();
}

void Game::RedGreenRandom() {
    for (int i = 0; i < 10; ++i) {
        RandomMove(CellAttacker);
        RandomMove(CellDefender);
    }
}

AutoGameResult Game::AutoGame(int maxPlies) {
    // Pressed again while it runs: the running game stops at its next turn.
    if (autoGameRunning_) {
        StopAutoGame();
        return AutoGameResult::Stopped;
    }
    autoGameRunning_ = true;
    autoGameStop_ = false;
    autoGamePlies_ = 0;
    // The computer plays both sides: its own rules, whoever sits at the board.
    const PlayMode mode = playMode_;
    SetPlayMode(PlayMode::Steps);
    const AutoGameResult result = PlayAutoGame(maxPlies);
    SetPlayMode(mode);
    autoGameRunning_ = false;
    autoGameStop_ = false;
    return result;
}

// Each pass plays a defender move, then an attacker move. The game stops when it is over, when a
// side has no move, at the ply limit, or when asked to; so no notice repeats without end.
AutoGameResult Game::PlayAutoGame(int maxPlies) {
    auto winner = [this] {
        return KingWasCaptured() ? AutoGameResult::Attackers : AutoGameResult::Defenders;
    };
    auto turn = [&](void (Game::*move)()) -> std::optional<AutoGameResult> {
        if (autoGameStop_) return AutoGameResult::Stopped;
        if (GameOver()) return winner();
        if (maxPlies > 0 && autoGamePlies_ >= maxPlies) return AutoGameResult::Limit;
        (this->*move)();
        if (lastAutoMoveMade_) ++autoGamePlies_;
        if (GameOver()) return winner();
        if (!lastAutoMoveMade_) return AutoGameResult::NoMove;
        return std::nullopt;
    };
    while (true) {
        host_->ProcessEvents();
        if (const auto end = turn(&Game::MakeGreenAutoMove)) return *end;
        if (const auto end = turn(&Game::MakeRedAutoMove)) return *end;
    }
}

}  // namespace corvantis
