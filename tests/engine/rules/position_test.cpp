// The rules core against itself, on random positions of every size, for both sides and under
// every rule set (the game's own for both ways the King may reach Home): the moves generated are
// exactly the moves it calls legal; the moves onto a cell are those of the list; make and unmake
// keep the tables and the hash whole and restore the position; a side that can win now has a
// winning move and one that cannot has none; only moves onto the King's threat cells stop him; the
// capture cells are where moves capture; the first move onto a set of cells is the list's first.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/rules/position.h"
#include "tests/support/position.h"

namespace corvantis::rules {
namespace {

using MoveSet = std::set<std::string>;

::testing::AssertionResult Consistent(const Position& start) {
    auto fail = [&] {
        return ::testing::AssertionFailure()
               << start.LayoutLine()
               << (start.toMove() == Side::Attackers ? " attackers" : " defenders") << " ("
               << start.rules().name
               << (start.rules().kingHome == KingHome::HomeCell ? ", Home cells): " : "): ");
    };
    if (const std::string problem = start.Problem(); !problem.empty()) return fail() << problem;
    MoveList list;
    start.GenerateMoves(list);
    MoveSet generated;
    for (const Move m : list) generated.insert(MoveText(m));
    if (generated.size() != static_cast<std::size_t>(list.size)) return fail() << "a move twice";
    // Every cell of each piece's row and column asked, and a cell off them: the legal moves of
    // the side to move are the moves generated.
    MoveSet legal;
    const std::uint8_t own = start.toMove() == Side::Attackers ? kAttacker : kDefender;
    for (int from = 0; from < kCells; ++from) {
        const std::uint8_t piece = start.at(from);
        if (piece != own && !(own == kDefender && piece == kKing)) continue;
        const int row = RowOf(from), col = ColOf(from);
        const int offRow = row % start.rows() + 1, offCol = col % start.cols() + 1;
        if (offRow != row && offCol != col &&
            start.IsLegal(MakeMoveOf(from, IndexOf(offRow, offCol))))
            return fail() << "a move off the lines of " << CellText(row, col);
        auto ask = [&](int r, int c) {
            const Move m = MakeMoveOf(from, IndexOf(r, c));
            if (start.IsLegal(m)) legal.insert(MoveText(m));
        };
        for (int c = 1; c <= start.cols(); ++c) ask(row, c);
        for (int r = 1; r <= start.rows(); ++r) ask(r, col);
    }
    if (legal != generated) {
        auto out = fail() << "generated and legal moves differ:";
        for (const auto& m : generated)
            if (!legal.count(m)) out << " +" << m;
        for (const auto& m : legal)
            if (!generated.count(m)) out << " -" << m;
        return out;
    }
    for (int t = 0; t < kCells; ++t) {
        if (!start.IsPlaying(t) || start.at(t) != kEmpty) continue;
        MoveList onto;
        start.MovesTo(t, onto);
        MoveSet found, wanted;
        for (const Move m : onto) found.insert(MoveText(m));
        for (const Move m : list)
            if (ToOf(m) == t) wanted.insert(MoveText(m));
        if (found != wanted) return fail() << "moves onto " << t << " differ";
    }
    CellSet threat{};
    bool anyCell = false;
    const bool threatened =
        start.toMove() == Side::Attackers && start.KingThreatCells(threat, anyCell);
    CellSet captures{};
    start.CaptureCells(captures);
    // The first move onto the capture cells (and onto the threat cells) is the list's first.
    for (const CellSet& cells : {captures, threat}) {
        Move first = kNoMove;
        for (const Move m : list) {
            if (Has(cells, ToOf(m))) {
                first = m;
                break;
            }
        }
        if (start.FirstMoveOnto(cells) != first)
            return fail() << "first move onto the cells " << MoveText(start.FirstMoveOnto(cells))
                          << ", the list's " << MoveText(first);
    }
    bool anyWin = false;
    for (const Move m : list) {
        Position p = start;
        Undo undo;
        p.Make(m, undo);
        if (const std::string problem = p.Problem(); !problem.empty())
            return fail() << MoveText(m) << ": " << problem;
        const Outcome wins =
            start.toMove() == Side::Attackers ? Outcome::AttackersWin : Outcome::DefendersWin;
        if (p.outcome() != Outcome::None && p.outcome() != wins)
            return fail() << MoveText(m) << " loses the game for the side that made it";
        // The ends a move's captures bring (a fort, an encirclement) are not wins now.
        anyWin = anyWin || (p.outcome() != Outcome::None && p.end() != End::EdgeFort &&
                            p.end() != End::Encircled);
        // A move that leaves the King's threat unanswered loses at once: only the cells the
        // searcher keeps can answer it.
        if (threatened && p.outcome() == Outcome::None && !anyCell && !Has(threat, ToOf(m)) &&
            !p.DefendersCanWinNow()) {
            return fail() << MoveText(m) << " answers the King's threat off its cells";
        }
        // The capture cells are those where a move takes a piece (or would, but for the King
        // met first).
        if (p.outcome() == Outcome::None && (undo.captured > 0) != Has(captures, ToOf(m)) &&
            !(start.toMove() == Side::Attackers && Has(captures, ToOf(m)))) {
            return fail() << MoveText(m) << " captures " << int{undo.captured}
                          << " but the capture cells say " << Has(captures, ToOf(m));
        }
        p.Unmake(undo);
        if (p.LayoutLine() != start.LayoutLine() || p.hash() != start.hash() ||
            p.toMove() != start.toMove() || p.end() != start.end() || !p.Problem().empty()) {
            return fail() << MoveText(m) << ": unmake gives " << p.LayoutLine() << " "
                          << p.Problem();
        }
    }
    const bool winsNow =
        start.toMove() == Side::Attackers ? start.AttackersCanWinNow() : start.DefendersCanWinNow();
    if (winsNow != anyWin) return fail() << "wins now " << winsNow << ", a winning move " << anyWin;
    if (start.toMove() == Side::Attackers) {
        Position passed = start;
        Undo undo;
        passed.MakeNull(undo);
        if (threatened != passed.DefendersCanWinNow())
            return fail() << "threat " << threatened << " but the King wins " << !threatened;
    }
    return ::testing::AssertionSuccess();
}

// Both sides, under every rule set that can be played on the board (the game's own by the
// computer's rules and by the person's).
::testing::AssertionResult ConsistentEveryWay(const std::string& layout) {
    const int rows = std::stoi(layout.substr(0, 2)), cols = std::stoi(layout.substr(2, 2));
    std::vector<RuleSet> sets = {kCorvantisRules.ForPerson()};
    for (const RuleSet& rules : AllRuleSets()) sets.push_back(rules);
    for (const RuleSet& rules : sets) {
        if (!CannotPlay(rules, rows, cols).empty()) continue;
        Board board;
        board.homeCells = rules.homeCells;
        board.SetupBoard(rows, cols);
        board.DecodeBoardState(std::string_view(layout).substr(4));
        for (const Side side : {Side::Defenders, Side::Attackers}) {
            if (auto result = Consistent(Position::FromBoard(board, side, rules)); !result)
                return result;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(PositionTest, RandomPositionsOfEverySize) {
    std::mt19937 rng(20240612);
    std::uniform_int_distribution<int> size(1, 14);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int n = 0; n < 1000; ++n) {
        const int rows = size(rng), cols = size(rng);
        const testing::CellShares shares{u(rng) * 0.45, u(rng) * 0.3, u(rng) < 0.3 ? 0.06 : 0.0};
        // The King anywhere, a corner too (a hand-made layout may put him there).
        const CellRef king{std::uniform_int_distribution<int>(1, rows)(rng),
                           std::uniform_int_distribution<int>(1, cols)(rng)};
        const std::string layout = testing::RandomLayoutLine(rng, rows, cols, shares, king);
        ASSERT_TRUE(ConsistentEveryWay(layout));
    }
}

// Whether some defender reaches the edge through cells no attacker holds (nor a Home cell off the
// edge, where the rules have such cells), cell by cell: what the encirclement's bit rows must say.
bool ReachesEdgeCellByCell(const Position& p) {
    const bool marked = p.rules().homeCells == HomeCells::CornersAndMarked;
    std::vector<int> todo;
    std::set<int> seen;
    for (int r = 1; r <= p.rows(); ++r) {
        for (int c = 1; c <= p.cols(); ++c) {
            const std::uint8_t piece = p.at(IndexOf(r, c));
            if (piece == kDefender || piece == kKing) todo.push_back(IndexOf(r, c));
        }
    }
    seen.insert(todo.begin(), todo.end());
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        const int r = RowOf(i), c = ColOf(i);
        if (r == 1 || r == p.rows() || c == 1 || c == p.cols()) return true;
        for (const int next : {i - 1, i + 1, i - kStride, i + kStride}) {
            const std::uint8_t piece = p.at(next);
            if (piece == kAttacker || (marked && piece == kHome) || seen.count(next) > 0) continue;
            seen.insert(next);
            todo.push_back(next);
        }
    }
    return false;
}

TEST(PositionTest, EncirclementAsAFloodCellByCell) {
    RuleSet marked = kCorvantisRules;
    marked.encirclement = true;
    std::mt19937 rng(20251219);
    std::uniform_int_distribution<int> size(3, 13);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int enclosed = 0;
    for (int n = 0; n < 3000; ++n) {
        const int rows = size(rng), cols = size(rng);
        const testing::CellShares shares{0.3 + u(rng) * 0.4, u(rng) * 0.1, u(rng) < 0.3 ? 0.06 : 0};
        const CellRef king{std::uniform_int_distribution<int>(2, rows - 1)(rng),
                           std::uniform_int_distribution<int>(2, cols - 1)(rng)};
        const std::string layout = testing::RandomLayoutLine(rng, rows, cols, shares, king);
        Board board;
        board.SetupBoard(rows, cols);
        board.DecodeBoardState(std::string_view(layout).substr(4));
        for (const RuleSet* rules : {&kCopenhagenRules, static_cast<const RuleSet*>(&marked)}) {
            const Position p = Position::FromBoard(board, Side::Defenders, *rules);
            ASSERT_EQ(p.DefendersEncircled(), !ReachesEdgeCellByCell(p))
                << layout << " " << rules->name;
            enclosed += p.DefendersEncircled() ? 1 : 0;
        }
    }
    // The random boards hold enclosures as well as ways out.
    EXPECT_GT(enclosed, 100);
}

// The King in line with Home cells that a layout puts on the edge, and beside them.
TEST(PositionTest, KingBesideHomeCells) {
    const std::vector<std::vector<std::string>> positions = {
        {"H...H.H", ".......", "...K...", ".......", "H.....H"},
        {"H..H..H", "...K...", ".......", ".......", "H.....H"},
        {"H.....H", "H......", "...K..H", ".......", "H.....H"},
        {"H..a..H", ".......", "a..K..H", ".......", "H.....H"},
        {"H.K...H", ".......", ".......", ".......", "H.....H"},
        {"HK...", ".....", ".....", "....."},
        {"Kd..H", ".....", "a....", "H...H"},
    };
    for (const auto& rows : positions) EXPECT_TRUE(ConsistentEveryWay(testing::LayoutOf(rows)));
}

// Which cells close a capture for each side, as the rules say, and as a capture made shows: under
// the game's rules and under rules in which the corners enclose nobody, the King is unarmed and
// other Home cells enclose both sides' enemies; and an empty throne.
TEST(PositionTest, EnclosingCellsFollowTheRules) {
    const std::vector<std::string> rows = {"Ha.dH", ".....", ".HK..", ".....", "H...H"};
    RuleSet other = kCorvantisRules;
    other.corners = {false, false, true};
    other.otherHome = {true, true, false};
    other.kingArmed = false;
    struct Cell {
        const char* what;
        int row, col;
        bool forAttackers, forDefenders;  // under the game's rules
        bool otherForAttackers, otherForDefenders;
    };
    const Cell cells[] = {
        {"an attacker", 1, 2, true, false, true, false},
        {"a defender", 1, 4, false, true, false, true},
        {"the King", 3, 3, false, true, false, false},
        {"a corner", 1, 1, true, true, false, false},
        {"another Home cell", 3, 2, false, false, true, true},
        {"an empty cell", 2, 2, false, false, false, false},
        {"the guard ring", 0, 1, false, false, false, false},
    };
    const Position game = testing::PositionOf(rows, Side::Defenders);
    const Position changed = testing::PositionOf(rows, Side::Defenders, other);
    for (const Cell& c : cells) {
        const int at = IndexOf(c.row, c.col);
        EXPECT_EQ(game.Encloses(Side::Attackers, at), c.forAttackers) << c.what;
        EXPECT_EQ(game.Encloses(Side::Defenders, at), c.forDefenders) << c.what;
        EXPECT_EQ(changed.Encloses(Side::Attackers, at), c.otherForAttackers) << c.what;
        EXPECT_EQ(changed.Encloses(Side::Defenders, at), c.otherForDefenders) << c.what;
    }
    // An empty throne encloses as the rules say, the throne under the King as the King does.
    RuleSet throne = kCorvantisRules;
    throne.throne = true;
    throne.emptyThrone = {true, false, true};
    const Position empty =
        testing::PositionOf({"H...H", ".....", ".....", "...K.", "H...H"}, Side::Defenders, throne);
    EXPECT_TRUE(empty.Encloses(Side::Defenders, IndexOf(3, 3))) << "it encloses attackers";
    EXPECT_FALSE(empty.Encloses(Side::Attackers, IndexOf(3, 3))) << "but not defenders";
    const Position held = testing::PositionOf(rows, Side::Defenders, throne);
    EXPECT_TRUE(held.Encloses(Side::Defenders, IndexOf(3, 3)));
    EXPECT_FALSE(held.Encloses(Side::Attackers, IndexOf(3, 3)));
    // Row by row the same.
    for (const Position* p : {&game, &changed, &empty, &held}) {
        for (const Side side : {Side::Attackers, Side::Defenders}) {
            for (int r = 1; r <= p->rows(); ++r) {
                std::uint16_t row = 0;
                for (int c = 1; c <= p->cols(); ++c) {
                    if (p->Encloses(side, IndexOf(r, c))) row |= std::uint16_t(1u << c);
                }
                EXPECT_EQ(p->EnclosingCells(side, r), row) << "row " << r;
            }
        }
    }
    // The defender closing on the attacker against the corner takes it only where the corner
    // encloses.
    for (const Position* start : {&game, &changed}) {
        Position p = *start;
        Undo undo;
        p.Make(MakeMoveOf(IndexOf(1, 4), IndexOf(1, 3)), undo);
        EXPECT_EQ(undo.captured == 1, start->Encloses(Side::Defenders, IndexOf(1, 1)));
    }
}

}  // namespace
}  // namespace corvantis::rules
