// The Classic attacker's ranking: every legal attacker move tried, filtered, scored and listed;
// the choice among the best.
#include <algorithm>
#include <vector>

#include "engine/classic/attacker.h"
#include "engine/classic/attacker_trials.h"
#include "engine/classic/king_routes.h"
#include "engine/classic/weights.h"

namespace corvantis::classic {

namespace {

// `List1A`: each move tried on the trial rows; a move into a capture, or one that opens the King
// a run along its edge, is dropped. The moves are tried in list order rather than target by
// target: every listed target is one an attacker reaches, the set of trials is the same, and the
// list sorts its entries.
void ScoreAttackerMoves(const Game& game, const CellTable& ra, const RankedList<ListedMove>& moves,
                        bool kingHasRun, RankedList<ScoredMove>& list) {
    std::vector<ScoredMove> scored;
    scored.reserve(moves.size());
    AttackerTrials trials(game.board(), game.position());
    for (const ListedMove& listed : moves) {
        const Move& m = listed.move;
        trials.Try(m.from.row, m.from.col, m.to.row, m.to.col);
        if (trials.WouldBeCaptured(m.to.row, m.to.col)) continue;
        if (!kingHasRun && trials.KingHasEdgeRun()) continue;
        // With a run already open every move is as dangerous as any other; without one, the
        // trial has just been found to open none.
        const int penalty = kingHasRun ? 0 : trials.DangerPenalty(false);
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
// side while the other side closes the capture (a defender or a corner, as the rules say).
Threats ThreatsTo(const Game& game, int r, int c) {
    const Reach& reach = game.reach();
    auto reached = [&](int row, int col) { return reach.ReachFlag(CellDefender, row, col) != 0; };
    auto holds = [&](int row, int col) {
        return game.position().Encloses(rules::Side::Defenders, Board::Index(row, col));
    };
    Threats t;
    t.alongRow = (reached(r, c + 1) && holds(r, c - 1)) + (reached(r, c - 1) && holds(r, c + 1));
    t.alongColumn = (reached(r - 1, c) && holds(r + 1, c)) + (reached(r + 1, c) && holds(r - 1, c));
    return t;
}

}  // namespace

Attacker::Attacker(Game& game, AttackerAnalysis& analysis, Random& random)
    : game_(game), analysis_(analysis), random_(random) {}

void Attacker::AddAttackerCandidate(std::string_view cells, int rank, std::string label) {
    AttackerAnalysis& a = analysis_;
    ForEachListedCell(cells, [&](int index) { a.rank[index] += a.baseWeight[index] + rank; });
    a.reasons.Add({rank, std::move(label)});
}

void Attacker::GetAttackerRank() {
    Game::BusyScope busy(game_);
    game_.host().SetBusy(true);
    const Game& g = game_;
    AttackerAnalysis& a = analysis_;
    RankAttackerTactics();
    ListMoves(g.position(), g.reach(), CellAttacker, a.moves);
    int status = routes::kNoRoute;
    routes::KingEdgeRun(g.board(), status);
    ScoreAttackerMoves(g, a.rank, a.moves, status == routes::kEdgeRun, a.scored);
    a.trials = static_cast<int>(a.moves.size());
    game_.host().SetBusy(false);
    game_.host().AnalysisChanged();
}

bool Attacker::WouldBeCaptured(int row, int col) const {
    const Board& b = game_.board();
    if (!b.IsPlayingCell(row, col)) return false;
    const Threats t = ThreatsTo(game_, row, col);
    return t.alongRow + t.alongColumn > 0;
}

int Attacker::AttackerDangerPenalty() const {
    const Board& b = game_.board();
    const Reach& reach = game_.reach();
    const int rows = b.BoardRows, cols = b.BoardCols;
    int status = routes::kNoRoute;
    routes::KingRouteStatus(b, status);
    int p = 0;
    if (status == routes::kEdgeRun) p = kDanger.kingEdgeRun;
    if (status == routes::kTwoMoves) p += kDanger.kingTwoMoves;
    if (status == routes::kIndirect) p += kDanger.kingIndirect;
    for (const std::uint16_t t : reach.Targets(b.KingRow, b.KingCol)) {
        if (b.IsEdgeCell(Board::RowOfIndex(t), Board::ColOfIndex(t))) p += kDanger.kingEdgeTarget;
    }
    auto reached = [&](int row, int col) { return reach.ReachFlag(CellDefender, row, col) != 0; };
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            const Threats t = ThreatsTo(game_, r, c);
            auto threat = [](bool besideCorner) {
                return besideCorner ? kDanger.threatBesideCorner : kDanger.threat;
            };
            p += t.alongRow * threat(b.BesideCornerOnRowEdge(r, c));
            p += t.alongColumn * threat(b.BesideCornerOnColumnEdge(r, c));
            if (reached(r, c + 1) && reached(r, c - 1)) p += kDanger.flanked;
            if (reached(r - 1, c) && reached(r + 1, c)) p += kDanger.flanked;
        }
    }
    return p;
}

bool Attacker::MakeRedAutoMove() {
    Game::BusyScope busy(game_);
    if (!game_.StartComputerMove()) return false;
    GetAttackerRank();
    AttackerAnalysis& a = analysis_;
    if (a.scored.empty()) {
        game_.EndComputerMove();
        game_.host().MsgboxA("No move for the Attacker\nClick Reset to start another Game",
                             "Vbcritical+vbok");
        game_.host().ProcessEvents();
        return false;
    }
    // The tie group: every move of the best score; the penalties play no part.
    a.best.Clear();
    const long long best = a.scored[0].score;
    for (const ScoredMove& scored : a.scored) {
        if (scored.score != best) break;
        a.best.Add({scored.move, scored.score});
    }
    game_.host().AnalysisChanged();
    // A lone best move takes no draw.
    const std::size_t chosen = a.best.size() > 1 ? random_.Below(a.best.size()) : 0;
    const Move move = a.best[chosen].move;
    game_.PlayAttackerMove(move.from.row, move.from.col, move.to.row, move.to.col);
    game_.EndComputerMove();
    return true;
}

}  // namespace corvantis::classic
