// The attacker's tactics around the Home corners and the defenders' open flanks: guarding an
// attacker next to a corner, taking the cells next to and diagonal to Home and on the edges, and
// the cells beside one or two defenders from which an attacker threatens them.
#include "engine/classic/attacker_tactics.h"

namespace corvantis::classic::tactics {

void AvoidCaptureNearHomeTactic(const Scan& s) {
    const int rows = s.Rows(), cols = s.Cols();
    // The attacker beside a corner, and the cell beyond it along the edge.
    const int pairs[8][4] = {
        {1, 2, 1, 3},
        {1, cols - 1, 1, cols - 2},
        {rows, 2, rows, 3},
        {rows, cols - 1, rows, cols - 2},
        {2, 1, 3, 1},
        {2, cols, 3, cols},
        {rows - 1, 1, rows - 2, 1},
        {rows - 1, cols, rows - 2, cols},
    };
    for (const auto& p : pairs) {
        if (s.At(p[0], p[1]) == CellAttacker && s.ByDefender(p[2], p[3])) {
            s.CreditKey(p[2], p[3], 5000, " Avoid capture near home");
        }
    }
}

void PlaceNextToHomeTactic(const Scan& s) {
    const int rows = s.Rows(), cols = s.Cols();
    const int cells[12][2] = {
        {1, 2},    {1, cols - 1},    {2, 1}, {2, cols},     {rows - 1, 1}, {rows - 1, cols},
        {rows, 2}, {rows, cols - 1}, {2, 2}, {2, cols - 1}, {rows - 1, 2}, {rows - 1, cols - 1},
    };
    for (int k = 1; k <= 12; ++k) {
        const int r = cells[k - 1][0], c = cells[k - 1][1];
        if (s.ByAttacker(r, c)) s.CreditCell(r, c, 100, " : place next to H" + SignedText(k));
    }
}

void HomeDiagonalAndBoundaryTactic(const Scan& s) {
    const int rows = s.Rows(), cols = s.Cols();
    auto open = [&](int r, int c) { return s.Empty(r, c) && s.ByAttacker(r, c); };
    const int diagonal[4][2] = {{2, 2}, {2, cols - 1}, {rows - 1, 2}, {rows - 1, cols - 1}};
    for (const auto& d : diagonal) {
        if (open(d[0], d[1])) s.CreditCell(d[0], d[1], 300, " : move to HD");
    }
    auto boundary = [&](int r, int c) {
        if (open(r, c)) s.CreditCell(r, c, 50, " : move to boundary");
    };
    for (int c = 2; c <= cols - 1; ++c) boundary(1, c);
    for (int c = 2; c <= cols - 1; ++c) boundary(rows, c);
    for (int r = 2; r <= rows - 1; ++r) boundary(r, 1);
    for (int r = 2; r <= rows - 1; ++r) boundary(r, cols);
}

namespace {

// Two defenders, each between two empty cells, one of them shared: an attacker on the shared
// cell threatens both. Offsets are from the top-left cell of a 3 × 3 square.
struct Fork {
    const char* label;
    int defenders[2][2];
    int empties[3][2];
    int shared[2];
};
const Fork kForks[4] = {
    {" : G\\ 1 opportunity", {{0, 1}, {1, 2}}, {{0, 0}, {0, 2}, {2, 2}}, {0, 2}},
    {" : G\\ 2 opportunity", {{1, 0}, {2, 1}}, {{0, 0}, {2, 0}, {2, 2}}, {2, 0}},
    {" : G/ 1opportunity", {{0, 1}, {1, 0}}, {{0, 0}, {0, 2}, {2, 0}}, {0, 0}},
    {" : G/ 2opportunity", {{1, 2}, {2, 1}}, {{0, 2}, {2, 0}, {2, 2}}, {2, 2}},
};

bool ForkMatches(const Scan& s, const Fork& f, int r, int c) {
    for (const auto& d : f.defenders) {
        if (s.At(r + d[0], c + d[1]) != CellDefender) return false;
    }
    for (const auto& e : f.empties) {
        if (!s.Empty(r + e[0], c + e[1]) || !s.ByAttacker(r + e[0], c + e[1])) return false;
    }
    return true;
}

}  // namespace

void OpportunityTactic(const Scan& s) {
    const int rows = s.Rows(), cols = s.Cols();
    auto open = [&](int r, int c) { return s.Empty(r, c) && s.ByAttacker(r, c); };
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols - 2; ++c) {
            if (s.At(r, c + 1) != CellDefender || !open(r, c) || !open(r, c + 2)) continue;
            s.CreditKey(r, c, 100, " .G. H opportunity");
            s.CreditKey(r, c + 2, 100, " .G. H opportunity");
        }
    }
    for (int r = 1; r <= rows - 2; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (s.At(r + 1, c) != CellDefender || !open(r, c) || !open(r + 2, c)) continue;
            s.CreditKey(r, c, 100, " : .G. V opportunity");
            s.CreditKey(r + 2, c, 100, " : .G. V opportunity");
        }
    }
    for (const Fork& f : kForks) {
        for (int r = 1; r <= rows - 2; ++r) {
            for (int c = 1; c <= cols - 2; ++c) {
                if (ForkMatches(s, f, r, c)) {
                    s.CreditKey(r + f.shared[0], c + f.shared[1], 200, f.label);
                }
            }
        }
    }
}

}  // namespace corvantis::classic::tactics
