// The attacker's tactic pass, the tactic of the King's routes, and the tactics around the King:
// capture, the corners diagonal to Home, placing next to the King, and blocking the defenders'
// lines to it.
#include "engine/classic/attacker_tactics.h"

#include "engine/classic/attacker.h"
#include "engine/classic/king_routes.h"

namespace corvantis::classic {

namespace tactics {

namespace {

struct Offset {
    int dRow, dCol;
};
// Right, left, down, up: a target cell and the partner on the far side of the piece.
constexpr Offset kTargetOrder[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

}  // namespace

void HomeDiagonalTactic(const Scan& s) {
    const int rows = s.Rows(), cols = s.Cols();
    struct Line {
        char direction;
        const char* label;
        int targets[2][2];
    };
    const Line lines[4] = {
        {'L', "King goes to diag neibor of H (L)", {{2, 2}, {rows - 1, 2}}},
        {'R', "King goes to diag neibor of H (R)", {{2, cols - 1}, {rows - 1, cols - 1}}},
        {'U', "King goes to diag neibor of H (U)", {{2, 2}, {2, cols - 1}}},
        {'D', "King goes to diag neibor of H (D)", {{rows - 1, 2}, {rows - 1, cols - 1}}},
    };
    for (const Line& line : lines) {
        const std::string cells =
            ReachInDirection(s.board, s.board.KingRow, s.board.KingCol, line.direction);
        if (cells.empty()) continue;
        for (const auto& t : line.targets) {
            const std::string key = CellKey(t[0], t[1]);
            if (cells.find(key) != std::string::npos) s.credit(key, 9000, line.label);
        }
    }
}

namespace {

// The empty cells beside a piece of `piece` whose far side closes a capture for `capturer` (a
// piece of its own or a corner): a piece of `capturer`'s there would enclose it. With `reachable`
// the cell must be one a defender reaches. The King is closed in like any defender.
void CloseAroundPieces(const Scan& s, CellCode piece, rules::Side capturer, bool reachable,
                       int rank, const char* label) {
    for (int r = 1; r <= s.Rows(); ++r) {
        for (int c = 1; c <= s.Cols(); ++c) {
            if (s.At(r, c) != piece) continue;
            for (const Offset o : kTargetOrder) {
                const int tr = r + o.dRow, tc = c + o.dCol;
                if (!s.Empty(tr, tc)) continue;
                if (!s.Encloses(capturer, r - o.dRow, c - o.dCol)) continue;
                if (reachable && !s.ByDefender(tr, tc)) continue;
                s.CreditCell(tr, tc, rank, label);
            }
        }
    }
}

// A defender with free cells on both sides that attackers reach: the side whose far cell no
// defender reaches is a safe place to start a capture.
void PrepareCaptures(const Scan& s) {
    for (int r = 1; r <= s.Rows(); ++r) {
        for (int c = 2; c <= s.Cols() - 1; ++c) {
            if (s.At(r, c) != CellDefender || !s.Empty(r, c - 1) || !s.Empty(r, c + 1)) continue;
            if (!s.ByAttacker(r, c - 1) || !s.ByAttacker(r, c + 1)) continue;
            if (!s.ByDefender(r, c - 2))
                s.CreditCell(r, c - 1, 100, " : place left try to capture");
            if (!s.ByDefender(r, c + 2))
                s.CreditCell(r, c + 1, 100, " : place right try to capture");
        }
    }
    for (int r = 2; r <= s.Rows() - 1; ++r) {
        for (int c = 1; c <= s.Cols(); ++c) {
            if (s.At(r, c) != CellDefender || !s.Empty(r - 1, c) || !s.Empty(r + 1, c)) continue;
            if (!s.ByAttacker(r - 1, c) || !s.ByAttacker(r + 1, c)) continue;
            if (!s.ByDefender(r - 2, c))
                s.CreditCell(r - 1, c, 100, " : place above try to capture");
            if (!s.ByDefender(r + 2, c))
                s.CreditCell(r + 1, c, 100, " : place down try to capture");
        }
    }
}

}  // namespace

void CaptureTactics(const Scan& s) {
    CloseAroundPieces(s, CellDefender, rules::Side::Attackers, false, 7000,
                      " : move to capture piece");
    CloseAroundPieces(s, CellAttacker, rules::Side::Defenders, true, 1000,
                      " : fill to avoid capture");
    PrepareCaptures(s);
}

void PlaceAroundKingTactic(const Scan& s) {
    const int kr = s.board.KingRow, kc = s.board.KingCol;
    struct Place {
        int r, c, rank;
        const char* label;
    };
    const Place places[8] = {
        {kr, kc - 1, 9000, " : place L to king"},
        {kr, kc + 1, 9000, " : place R to king"},
        {kr - 1, kc, 9000, " : place U king"},
        {kr + 1, kc, 9000, " : place D king"},
        {kr - 1, kc - 1, 5000, " : place UL to king"},
        {kr - 1, kc + 1, 5000, " : place UR to king"},
        {kr + 1, kc + 1, 5000, " : place BR king"},
        {kr + 1, kc - 1, 5000, " : place BL king"},
    };
    for (const Place& p : places) {
        if (s.Empty(p.r, p.c) && s.ByAttacker(p.r, p.c)) s.CreditCell(p.r, p.c, p.rank, p.label);
    }
}

}  // namespace tactics

void Attacker::RankAttackerTactics() {
    const Board& b = game_.board();
    analysis_.reasons.Clear();
    CellTable& ra = analysis_.rank;
    const int rows = b.BoardRows, cols = b.BoardCols;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) ra[Board::Index(r, c)] = 0;
    }
    // The King-capture tactic still adds the base weights of the previous ranking; the route
    // tactic then writes this position's.
    CheckKingCapture();
    KingRouteTactic();
    const tactics::Credit credit = [this](std::string_view cells, int rank, std::string label) {
        AddAttackerCandidate(cells, rank, std::move(label));
    };
    const tactics::Scan scan{b, game_.position(), game_.reach(), credit};
    tactics::HomeDiagonalTactic(scan);
    tactics::CaptureTactics(scan);
    tactics::PlaceAroundKingTactic(scan);
    const std::string path = PathAroundKing(CellDefender, b.KingRow, b.KingCol);
    if (!path.empty()) AddAttackerCandidate(path, 50, "Block Green path to king");
    tactics::AvoidCaptureNearHomeTactic(scan);
    tactics::PlaceNextToHomeTactic(scan);
    tactics::HomeDiagonalAndBoundaryTactic(scan);
    tactics::OpportunityTactic(scan);
}

void Attacker::KingRouteTactic() {
    const Board& b = game_.board();
    const Reach& reach = game_.reach();
    SetBaseWeights(100);
    int status = routes::kNoRoute;
    const std::string route = routes::KingRouteStatus(b, status);
    if (status == routes::kEdgeRun) {
        SetBaseWeights(1000);
        AddAttackerCandidate(route, 99999, "King can go Home direct, block=" + route);
        return;
    }
    if (status == routes::kTwoMoves) {
        SetBaseWeights(800);
        AddAttackerCandidate(route, 9000, "King can go Home in 2 moves, route=" + route);
        return;
    }
    if (status == routes::kIndirect) {
        SetBaseWeights(100);
        AddAttackerCandidate(route, 600, "King can go Home indirect, its route= " + route);
    }
    const int kr = b.KingRow, kc = b.KingCol;
    const std::string kingReach = reach.ReachList(kr, kc);
    for (const std::uint16_t t : reach.Targets(kr, kc)) {
        const int r = Board::RowOfIndex(t), c = Board::ColOfIndex(t);
        if (b.IsEdgeCell(r, c)) {
            AddAttackerCandidate(kingReach, 400, "King can go to border at: " + CellText(r, c));
        }
    }
}

void Attacker::CheckKingCapture() {
    const Board& b = game_.board();
    const KingNeighbours n = b.CountKingNeighbours();
    auto credit = [this](int r, int c, int rank, const char* label) {
        const std::string text = CellText(r, c);
        AddAttackerCandidate(text, rank, text + label);
    };
    if (n.empties == 1 && n.defenders == 0) {
        credit(n.emptyRow, n.emptyCol, 9999, " *** capture with one empty around King ****");
        return;
    }
    if (n.empties == 1) {
        credit(n.emptyRow, n.emptyCol, 5000, " *** one empty around King ****");
        return;
    }
    const int kr = b.KingRow, kc = b.KingCol;
    if (n.defenders != 4) {
        const int beside[4][2] = {{kr, kc - 1}, {kr, kc + 1}, {kr - 1, kc}, {kr + 1, kc}};
        for (const auto& cell : beside) {
            if (b.at(cell[0], cell[1]) == CellEmpty) {
                credit(cell[0], cell[1], 100, " move to any empty location around King");
            }
        }
        return;
    }
    // Walled in by its own side: the diagonal cells, whatever stands there.
    const int diagonal[4][2] = {
        {kr - 1, kc - 1}, {kr - 1, kc + 1}, {kr + 1, kc + 1}, {kr + 1, kc - 1}};
    for (const auto& d : diagonal) {
        if (b.IsPlayingCell(d[0], d[1])) {
            credit(d[0], d[1], 200, " all U around King, take x-empty spaces");
        }
    }
}

std::string Attacker::PathAroundKing(CellCode code, int row, int col) const {
    const Board& b = game_.board();
    std::string path;
    if (!b.IsPlayingCell(row, col)) return path;
    const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& d : steps) {
        std::string part;
        int r = row + d[0], c = col + d[1];
        for (; b.IsPlayingCell(r, c) && b.at(r, c) == CellEmpty; r += d[0], c += d[1]) {
            part += CellKey(r, c);
        }
        // A line that runs off the board while still empty keeps nothing.
        if (b.IsPlayingCell(r, c) && b.at(r, c) == code) path += part;
    }
    return path;
}

}  // namespace corvantis::classic
