// The computer attacker: every legal attacker move tried, filtered, scored and listed; the choice
// among the best.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/attacker_trials.h"
#include "engine/corner_view.h"
#include "engine/game.h"
#include "engine/king_routes.h"
#include "engine/ranked_move.h"

namespace corvantis {

namespace {

struct AttackerMove {
    int fromRow, fromCol, toRow, toCol;
};

// `List2A`: every attacker move in board order, none onto the centre cell.
std::vector<AttackerMove> ListAttackerMoves(const Board& b, const Reach& reach, TextList& list) {
    list.Clear();
    std::vector<AttackerMove> moves;
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            for (const std::uint16_t t : reach.Targets(r, c)) {
                const int tr = Board::RowOfIndex(t), tc = Board::ColOfIndex(t);
                if (b.IsCentreCell(tr, tc)) continue;
                list.Add(CellText(tr, tc) + " <" + CellText(r, c));
                moves.push_back({r, c, tr, tc});
            }
        }
    }
    return moves;
}

// `List1A`: each move tried on the trial rows; a move into a capture, or one that opens the King
// a run along its edge, is dropped. The moves are tried in list order rather than target by
// target: every listed target is one an attacker reaches, the set of trials is the same, and the
// list sorts its lines.
void ScoreAttackerMoves(const Board& b, const CellTable& ra, const std::vector<AttackerMove>& moves,
                        bool kingHasRun, TextList& list) {
    std::vector<std::string> lines;
    lines.reserve(moves.size());
    AttackerTrials trials(b);
    for (const AttackerMove& m : moves) {
        trials.Try(m.fromRow, m.fromCol, m.toRow, m.toCol);
        if (trials.WouldBeCaptured(m.toRow, m.toCol)) continue;
        if (!kingHasRun && trials.KingHasEdgeRun()) continue;
        // With a run already open every move is as dangerous as any other.
        const int penalty = kingHasRun ? 0 : trials.DangerPenalty();
        const long long score = std::clamp<long long>(
            penalty - static_cast<long long>(ra[Board::Index(m.toRow, m.toCol)]) + 99999, 0, 99999);
        lines.push_back(ZeroPadded(score, 5) + " " + ZeroPadded(penalty, 5) + " " +
                        CellText(m.fromRow, m.fromCol) + ">" + CellText(m.toRow, m.toCol));
    }
    list.Assign(std::move(lines));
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

void Game::AddAttackerCandidate(std::string_view cells, int rank, std::string_view label) {
    ForEachCellItem(cells, [&](CellRef cell) {
        if (cell.row < Board::kLow || cell.row >= Board::kLow + Board::kSpan ||
            cell.col < Board::kLow || cell.col >= Board::kLow + Board::kSpan) {
            return;
        }
        const int index = Board::Index(cell.row, cell.col);
        RA[index] += RA0[index] + rank;
    });
    AttackerMovesRank.Add(ZeroPadded(rank, 4) + " " + std::string(label));
}

void Game::GetAttackerRank() {
    BusyScope busy(*this);
    host_->SetBusy(true);
#ifdef CORVANTIS_CHECKS
    const Board before = board_;
#endif
    AttackerMovesRank.Clear();
    RankAttackerTactics();
    const std::vector<AttackerMove> moves = ListAttackerMoves(board_, reach_, List2A);
    int status = routes::kNoRoute;
    routes::KingEdgeRun(board_, status);
    ScoreAttackerMoves(board_, RA, moves, status == routes::kEdgeRun, List1A);
    lastAttackerTrials_ = static_cast<int>(moves.size());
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
        const int r = Board::RowOfIndex(t), c = Board::ColOfIndex(t);
        if (r == 1 || r == rows || c == 1 || c == cols) p += 100;
    }
    auto reached = [&](int row, int col) { return reach_.ReachFlag(CellDefender, row, col) != 0; };
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            const Threats t = ThreatsTo(b, reach_, r, c);
            // One beside a corner is lost to a single move against the corner.
            const bool besideCornerOnRow = (r == 1 || r == rows) && (c == 2 || c == cols - 1);
            const bool besideCornerOnColumn = (c == 1 || c == cols) && (r == 2 || r == rows - 1);
            p += t.alongRow * (besideCornerOnRow ? 9000 : 1000);
            p += t.alongColumn * (besideCornerOnColumn ? 9000 : 1000);
            if (reached(r, c + 1) && reached(r, c - 1)) p += 50;
            if (reached(r - 1, c) && reached(r + 1, c)) p += 50;
        }
    }
    return p;
}

void Game::MakeRedAutoMove() {
    lastAutoMoveMade_ = false;
    if (gameOver_) return;
    BusyScope busy(*this);
    host_->SetBusy(true);
    SetBoardEnabled(false);
    lastAutoMoveMade_ = false;
    GetAttackerRank();
    if (List1A.empty()) {
        host_->SetBusy(false);
        if (!gameOver_) SetBoardEnabled(true);
        host_->MsgboxA("No move for the Attacker\nClick Reset to start another Game",
                       "Vbcritical+vbok");
        host_->ProcessEvents();
        return;
    }
    // The tie group: every move of the best score; the penalties play no part.
    List3.Clear();
    const std::string best = List1A[0].substr(0, 5);
    for (const std::string& line : List1A) {
        if (line.compare(0, 5, best) != 0) break;
        const auto move = ParseRankedLine(line);
        if (!move) continue;
        List3.Add(CellText(move->to.row, move->to.col) + " " +
                  CellText(move->from.row, move->from.col) + " " + move->score);
    }
    host_->AnalysisChanged();
    std::size_t chosen = 0;
    if (List3.size() > 1) {
        const auto n = static_cast<double>(List3.size());
        chosen = std::min(static_cast<std::size_t>(NextRandom() * n), List3.size() - 1);
    }
    if (const auto move = ParseTieLine(List3[chosen])) {
        PlayAttackerMove(move->from.row, move->from.col, move->to.row, move->to.col);
        lastAutoMoveMade_ = true;
    }
    host_->SetBusy(false);
    // A move that captured the King has ended the game: the board stays disabled.
    if (!gameOver_) SetBoardEnabled(true);
}

}  // namespace corvantis
