// The computer attacker: every legal attacker move tried, filtered, scored and listed; the choice
// among the best.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/attacker_trials.h"
#include "engine/corner_view.h"
#include "engine/game.h"
#include "engine/king_routes.h"

namespace corvantis {

namespace {

// `List1A`: each move tried on the trial rows; a move into a capture, or one that opens the King
// a run along its edge, is dropped. The moves are tried in list order rather than target by
// target: every listed target is one an attacker reaches, the set of trials is the same, and the
// list sorts its entries.
void ScoreAttackerMoves(const Board& b, const CellTable& ra, const RankedList<ListedMove>& moves,
                        bool kingHasRun, RankedList<ScoredMove>& list) {
    std::vector<ScoredMove> scored;
    scored.reserve(moves.size());
    AttackerTrials trials(b);
    for (const ListedMove& listed : moves) {
        const Move& m = listed.move;
        trials.Try(m.from.row, m.from.col, m.to.row, m.to.col);
        if (trials.WouldBeCaptured(m.to.row, m.to.col)) continue;
        if (!kingHasRun && trials.KingHasEdgeRun()) continue;
        // With a run already open every move is as dangerous as any other.
        const int penalty = kingHasRun ? 0 : trials.DangerPenalty();
        const long long score = std::clamp<long long>(
            penalty - static_cast<long long>(ra[Board::Index(m.to.row, m.to.col)]) + 99999, 0,
            99999);
        scored.push_back({score, penalty, m});
    }
    list.Assign(std::move(scored));
}

struct Threats {
    int alongRow = 0, alongColumn = 0;
};

// The defender moves that would take an attacker standing on (r, c): a defender reaches one
// side while the other side holds a defender or a corner.
Threats ThreatsTo(const Board& b, const Reach& reach, int r, int c) {
    auto reached = [&](int row, int col) { return reach.ReachFlag(CellDefender, row, col) != 0; };
    auto holds = [&](int row, int col) {
        return CodeWithCorners(b, row, col, CellDefender) == CellDefender;
    };
    Threats t;
    t.alongRow = (reached(r, c + 1) && holds(r, c - 1)) + (reached(r, c - 1) && holds(r, c + 1));
    t.alongColumn = (reached(r - 1, c) && holds(r + 1, c)) + (reached(r + 1, c) && holds(r - 1, c));
    return t;
}

}  // namespace

void Game::AddAttackerCandidate(std::string_view cells, int rank, std::string label) {
    AttackerAnalysis& a = analysis_.attacker;
    ForEachListedCell(cells, [&](int index) { a.rank[index] += a.baseWeight[index] + rank; });
    a.reasons.Add({rank, std::move(label)});
}

void Game::GetAttackerRank() {
    BusyScope busy(*this);
    host_->SetBusy(true);
#ifdef CORVANTIS_CHECKS
    const Board before = board_;
#endif
    AttackerAnalysis& a = analysis_.attacker;
    RankAttackerTactics();
    ListMoves(position_, reach_, CellAttacker, a.moves);
    int status = routes::kNoRoute;
    routes::KingEdgeRun(board_, status);
    ScoreAttackerMoves(board_, a.rank, a.moves, status == routes::kEdgeRun, a.scored);
    a.trials = static_cast<int>(a.moves.size());
#ifdef CORVANTIS_CHECKS
    if (!(board_ == before)) std::abort();
#endif
    host_->SetBusy(false);
    host_->AnalysisChanged();
}

int Game::WouldBeCaptured(int row, int col) {
    if (!board_.IsPlayingCell(row, col)) return 0;
    const Threats t = ThreatsTo(board_, reach_, row, col);
    return t.alongRow + t.alongColumn > 0 ? 1 : 0;
}

int Game::AttackerDangerPenalty() {
    const Board& b = board_;
    const int rows = b.BoardRows, cols = b.BoardCols;
    int status = routes::kNoRoute;
    KingRouteStatus(status);
    int p = 0;
    if (status == routes::kEdgeRun) p = 9999;
    if (status == routes::kTwoMoves) p += 1000;
    if (status == routes::kIndirect) p += 200;
    for (const std::uint16_t t : reach_.Targets(b.KingRow, b.KingCol)) {
        if (b.IsEdgeCell(Board::RowOfIndex(t), Board::ColOfIndex(t))) p += 100;
    }
    auto reached = [&](int row, int col) { return reach_.ReachFlag(CellDefender, row, col) != 0; };
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            const Threats t = ThreatsTo(b, reach_, r, c);
            // One beside a corner is lost to a single move against the corner.
            p += t.alongRow * (b.BesideCornerOnRowEdge(r, c) ? 9000 : 1000);
            p += t.alongColumn * (b.BesideCornerOnColumnEdge(r, c) ? 9000 : 1000);
            if (reached(r, c + 1) && reached(r, c - 1)) p += 50;
            if (reached(r - 1, c) && reached(r + 1, c)) p += 50;
        }
    }
    return p;
}

void Game::MakeRedAutoMove() {
    BusyScope busy(*this);
    if (!StartComputerMove()) return;
    GetAttackerRank();
    AttackerAnalysis& a = analysis_.attacker;
    if (a.scored.empty()) {
        EndComputerMove();
        host_->MsgboxA("No move for the Attacker\nClick Reset to start another Game",
                       "Vbcritical+vbok");
        host_->ProcessEvents();
        return;
    }
    // The tie group: every move of the best score; the penalties play no part.
    a.best.Clear();
    const long long best = a.scored[0].score;
    for (const ScoredMove& scored : a.scored) {
        if (scored.score != best) break;
        a.best.Add({scored.move, scored.score});
    }
    host_->AnalysisChanged();
    std::size_t chosen = 0;
    if (a.best.size() > 1) {
        const auto n = static_cast<double>(a.best.size());
        chosen = std::min(static_cast<std::size_t>(NextRandom() * n), a.best.size() - 1);
    }
    const Move move = a.best[chosen].move;
    PlayAttackerMove(move.from.row, move.from.col, move.to.row, move.to.col);
    lastAutoMoveMade_ = true;
    EndComputerMove();
}

}  // namespace corvantis
