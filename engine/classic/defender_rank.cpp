// The Classic defender: target cells scored by fixed tactics, every legal defender move ranked by
// the score of its target, the best one played.
#include <algorithm>
#include <vector>

#include "engine/classic/defender.h"
#include "engine/classic/king_routes.h"

namespace corvantis::classic {

Defender::Defender(Game& game, Attacker& attacker, DefenderAnalysis& analysis, Random& random)
    : game_(game), attacker_(attacker), analysis_(analysis), random_(random) {}

void Defender::AddDefenderCandidate(std::string_view cells, int score, std::string reason) {
    DefenderAnalysis& d = analysis_;
    ForEachListedCell(cells, [&](int index) { d.rank[index] += score; });
    d.reasons.Add({score, std::move(reason)});
}

Defender::RedCapture Defender::FindRedCapture() const {
    const Board& b = game_.board();
    const Reach& reach = game_.reach();
    const int rows = b.BoardRows, cols = b.BoardCols;
    // A defender or a corner on the far side, as the rules say.
    auto holds = [&](int r, int c) {
        return game_.position().Encloses(rules::Side::Defenders, Board::Index(r, c));
    };
    auto reached = [&](int r, int c) { return reach.ReachFlag(CellDefender, r, c) != 0; };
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

bool Defender::DefenderWouldBeCaptured(int row, int col) const {
    const Board& b = game_.board();
    const Reach& reach = game_.reach();
    if (!b.IsPlayingCell(row, col)) return false;
    // An attacker or a corner on the far side, as the rules say.
    auto holds = [&](int r, int c) {
        return game_.position().Encloses(rules::Side::Attackers, Board::Index(r, c));
    };
    auto reached = [&](int r, int c) { return reach.ReachFlag(CellAttacker, r, c) != 0; };
    return (holds(row, col - 1) && reached(row, col + 1)) ||
           (holds(row, col + 1) && reached(row, col - 1)) ||
           (holds(row + 1, col) && reached(row - 1, col)) ||
           (holds(row - 1, col) && reached(row + 1, col));
}

void Defender::GetDefenderRank() {
    Game::BusyScope busy(game_);
    game_.host().SetBusy(true);
    rankDone_ = false;
    kingEntry_.reset();
    analysis_.reasons.Clear();
    analysis_.rank.fill(0);
    int status = routes::kNoRoute;
    routes::KingEdgeRun(game_.board(), status);
    const bool personAtBoard = game_.playMode() == PlayMode::PersonAtBoard;
    // With a person at the board the King must still step into the corner: that is the move,
    // played by whoever asked for the ranking.
    if (status == routes::kEdgeRun && personAtBoard) kingEntry_ = game_.KingCornerLine();
    if (status == routes::kEdgeRun && !personAtBoard) {
        // Nothing can stop the King now: the game is over.
        game_.EndGameKingAtHome();
    } else if (!kingEntry_) {
        ScoreDefenderTargets();
        RankDefenderMoves();
        rankDone_ = true;
    }
    game_.host().SetBusy(false);
    game_.host().AnalysisChanged();
}

void Defender::ScoreDefenderTargets() {
    const Board& b = game_.board();
    const Reach& reach = game_.reach();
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
    attacker_.GetAttackerRank();
    CellRef preferred;
    if (const auto& scored = attacker_.analysis().scored; !scored.empty()) {
        preferred = scored[0].move.to;
    }
    if (preferred.row == 0 || preferred.col == 0) game_.host().PlainMessage("0");
    const std::string preferredKey = CellKey(preferred.row, preferred.col);
    AddDefenderCandidate(preferredKey, 9999, preferredKey + " Attacker prefered move");
    if (!routes::KingTwoMoveRoute(b).empty()) {
        AddDefenderCandidate(preferredKey, 9999, "King to Home in 2 moves");
    }
    ClearKingEdgePath();
    const std::string kingReach = reach.ReachList(b.KingRow, b.KingCol);
    for (const std::uint16_t t : reach.Targets(b.KingRow, b.KingCol)) {
        if (b.IsEdgeCell(Board::RowOfIndex(t), Board::ColOfIndex(t))) {
            AddDefenderCandidate(kingReach, 2000, "King can move to border");
        }
    }
    if (const std::string route = routes::KingIndirectRoute(b); !route.empty()) {
        AddDefenderCandidate(route, 1000, "King can go home indirect");
    }
}

// Defenders standing in the King's run along its edge, the run as it would be without them:
// every cell they can move to, so that they step out of the way.
void Defender::ClearKingEdgePath() {
    const Board& b = game_.board();
    Board withoutDefenders = b;
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (withoutDefenders.at(r, c) == CellDefender) withoutDefenders.at(r, c) = CellEmpty;
        }
    }
    int status = routes::kNoRoute;
    const std::string run = routes::KingEdgeRun(withoutDefenders, status);
    if (status != routes::kEdgeRun) return;
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            const std::string key = CellKey(r, c);
            if (b.at(r, c) != CellDefender || run.find(key) == std::string::npos) continue;
            AddDefenderCandidate(game_.reach().ReachList(r, c), 6000,
                                 key + " Remove green from King path");
        }
    }
}

void Defender::RankDefenderMoves() {
    const Board& b = game_.board();
    DefenderAnalysis& d = analysis_;
    ListMoves(game_.position(), game_.reach(), CellDefender, d.moves);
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

bool Defender::MakeGreenAutoMove() {
    Game::BusyScope busy(game_);
    if (!game_.StartComputerMove()) return false;
    GetDefenderRank();
    bool made = false;
    if (kingEntry_) {
        const Move entry = *kingEntry_;
        game_.PlayDefenderMove(entry.from.row, entry.from.col, entry.to.row, entry.to.col);
        made = true;
    } else if (rankDone_) {
        // A ranking that ended the game leaves the lists of an earlier position: nothing to play.
        if (const auto& scored = analysis_.scored; !scored.empty()) {
            const Move move = scored[0].move;
            game_.PlayDefenderMove(move.from.row, move.from.col, move.to.row, move.to.col);
            made = true;
        } else {
            made = PlayRandomDefenderMove();
        }
    }
    game_.EndComputerMove();
    return made;
}

// No move reaches a scored cell: any legal defender move keeps the game going. `List2D` holds
// them all, the centre cell for the King only.
bool Defender::PlayRandomDefenderMove() {
    const auto& moves = analysis_.moves;
    if (moves.empty()) return false;
    const Move move = moves[random_.Below(moves.size())].move;
    game_.PlayDefenderMove(move.from.row, move.from.col, move.to.row, move.to.col);
    return true;
}

}  // namespace corvantis::classic
