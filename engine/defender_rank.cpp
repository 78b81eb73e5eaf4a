// The computer defender: target cells scored by fixed tactics, every legal defender move ranked by
// the score of its target, the best one played.
#include <algorithm>
#include <vector>

#include "engine/corner_view.h"
#include "engine/game.h"
#include "engine/king_routes.h"

namespace corvantis {

void Game::AddDefenderCandidate(std::string_view cells, int score, std::string reason) {
    DefenderAnalysis& d = analysis_.defender;
    ForEachListedCell(cells, [&](int index) { d.rank[index] += score; });
    d.reasons.Add({score, std::move(reason)});
}

Game::RedCapture Game::FindRedCapture() {
    const Board& b = board_;
    const int rows = b.BoardRows, cols = b.BoardCols;
    // The corners side with the defenders.
    auto holds = [&](int r, int c) {
        return CodeWithCorners(b, r, c, CellDefender) == CellDefender;
    };
    auto reached = [&](int r, int c) { return reach_.ReachFlag(CellDefender, r, c) != 0; };
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            const int alongRow = b.BesideCornerOnRowEdge(r, c) ? 5000 : 500;
            const int alongColumn = b.BesideCornerOnColumnEdge(r, c) ? 5000 : 500;
            if (holds(r, c - 1) && reached(r, c + 1)) return {r, c + 1, alongRow};
            if (holds(r, c + 1) && reached(r, c - 1)) return {r, c - 1, alongRow};
            if (holds(r + 1, c) && reached(r - 1, c)) return {r - 1, c, alongColumn};
            if (holds(r - 1, c) && reached(r + 1, c)) return {r + 1, c, alongColumn};
        }
    }
    return {};
}

bool Game::DefenderWouldBeCaptured(int row, int col) {
    if (!board_.IsPlayingCell(row, col)) return false;
    // The corners side with the attackers.
    auto holds = [&](int r, int c) {
        return CodeWithCorners(board_, r, c, CellAttacker) == CellAttacker;
    };
    auto reached = [&](int r, int c) { return reach_.ReachFlag(CellAttacker, r, c) != 0; };
    return (holds(row, col - 1) && reached(row, col + 1)) ||
           (holds(row, col + 1) && reached(row, col - 1)) ||
           (holds(row + 1, col) && reached(row - 1, col)) ||
           (holds(row - 1, col) && reached(row + 1, col));
}

void Game::GetDefenderRank() {
    BusyScope busy(*this);
    host_->SetBusy(true);
    defenderRankDone_ = false;
    kingEntry_.reset();
    analysis_.defender.reasons.Clear();
    analysis_.defender.rank.fill(0);
    int status = routes::kNoRoute;
    KingEdgeRun(status);
    const bool personAtBoard = playMode_ == PlayMode::PersonAtBoard;
    // With a person at the board the King must still step into the corner: that is the move,
    // played by whoever asked for the ranking.
    if (status == routes::kEdgeRun && personAtBoard) kingEntry_ = KingCornerLine();
    if (status == routes::kEdgeRun && !personAtBoard) {
        // Nothing can stop the King now: the game is over.
        EndGameKingAtHome();
    } else if (!kingEntry_) {
        ScoreDefenderTargets();
        RankDefenderMoves();
        defenderRankDone_ = true;
    }
    host_->SetBusy(false);
    host_->AnalysisChanged();
}

void Game::ScoreDefenderTargets() {
    const Board& b = board_;
    const KingNeighbours n = b.CountKingNeighbours();
    if (n.attackers == 3 && n.empties == 1) {
        const std::string key = CellKey(n.emptyRow, n.emptyCol);
        AddDefenderCandidate(key, 9999, key + " Avoid capture");
    }
    if (const RedCapture capture = FindRedCapture(); capture.score > 0) {
        const std::string key = CellKey(capture.row, capture.col);
        AddDefenderCandidate(key, capture.score, key + " Capture Red");
    }
    // Where the attacker would like to go next.
    GetAttackerRank();
    CellRef preferred;
    if (!analysis_.attacker.scored.empty()) preferred = analysis_.attacker.scored[0].move.to;
    if (preferred.row == 0 || preferred.col == 0) host_->PlainMessage("0");
    const std::string preferredKey = CellKey(preferred.row, preferred.col);
    AddDefenderCandidate(preferredKey, 9999, preferredKey + " Attacker prefered move");
    if (!KingTwoMoveRoute().empty()) {
        AddDefenderCandidate(preferredKey, 9999, "King to Home in 2 moves");
    }
    ClearKingEdgePath();
    const std::string kingReach = reach_.ReachList(b.KingRow, b.KingCol);
    for (const std::uint16_t t : reach_.Targets(b.KingRow, b.KingCol)) {
        if (b.IsEdgeCell(Board::RowOfIndex(t), Board::ColOfIndex(t))) {
            AddDefenderCandidate(kingReach, 2000, "King can move to border");
        }
    }
    if (const std::string route = KingIndirectRoute(); !route.empty()) {
        AddDefenderCandidate(route, 1000, "King can go home indirect");
    }
}

// Defenders standing in the King's run along its edge, the run as it would be without them:
// every cell they can move to, so that they step out of the way.
void Game::ClearKingEdgePath() {
    Board withoutDefenders = board_;
    for (int r = 1; r <= board_.BoardRows; ++r) {
        for (int c = 1; c <= board_.BoardCols; ++c) {
            if (withoutDefenders.at(r, c) == CellDefender) withoutDefenders.at(r, c) = CellEmpty;
        }
    }
    int status = routes::kNoRoute;
    const std::string run = routes::KingEdgeRun(withoutDefenders, status);
    if (status != routes::kEdgeRun) return;
    for (int r = 1; r <= board_.BoardRows; ++r) {
        for (int c = 1; c <= board_.BoardCols; ++c) {
            const std::string key = CellKey(r, c);
            if (board_.at(r, c) != CellDefender || run.find(key) == std::string::npos) continue;
            AddDefenderCandidate(reach_.ReachList(r, c), 6000,
                                 key + " Remove green from King path");
        }
    }
}

void Game::RankDefenderMoves() {
    const Board& b = board_;
    DefenderAnalysis& d = analysis_.defender;
    ListMoves(position_, reach_, CellDefender, d.moves);
    // A scored cell where an attacker could take the piece is hardly worth going to.
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            std::int32_t& score = d.rank[Board::Index(r, c)];
            if (score > 0 && DefenderWouldBeCaptured(r, c)) score = 1;
        }
    }
    std::vector<ScoredMove> scored;
    for (const ListedMove& listed : d.moves) {
        const std::int32_t target = d.rank[Board::Index(listed.move.to.row, listed.move.to.col)];
        const long long value = 99999LL - target;
        if (target <= 0 || value < 0) continue;
        scored.push_back({value, 0, listed.move});
    }
    d.scored.Assign(std::move(scored));
}

void Game::MakeGreenAutoMove() {
    BusyScope busy(*this);
    if (!StartComputerMove()) return;
    GetDefenderRank();
    if (kingEntry_) {
        const Move entry = *kingEntry_;
        PlayDefenderMove(entry.from.row, entry.from.col, entry.to.row, entry.to.col);
        lastAutoMoveMade_ = true;
    } else if (defenderRankDone_) {
        // A ranking that ended the game leaves the lists of an earlier position: nothing to play.
        if (const auto& scored = analysis_.defender.scored; !scored.empty()) {
            const Move move = scored[0].move;
            PlayDefenderMove(move.from.row, move.from.col, move.to.row, move.to.col);
            lastAutoMoveMade_ = true;
        } else {
            lastAutoMoveMade_ = PlayRandomDefenderMove();
        }
    }
    EndComputerMove();
}

// No move reaches a scored cell: any legal defender move keeps the game going. `List2D` holds
// them all, the centre cell for the King only.
bool Game::PlayRandomDefenderMove() {
    const auto& moves = analysis_.defender.moves;
    if (moves.empty()) return false;
    const auto n = static_cast<double>(moves.size());
    const std::size_t chosen =
        std::min(static_cast<std::size_t>(NextRandom() * n), moves.size() - 1);
    const Move move = moves[chosen].move;
    PlayDefenderMove(move.from.row, move.from.col, move.to.row, move.to.col);
    return true;
}

}  // namespace corvantis
