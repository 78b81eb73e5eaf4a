// The rules core's rules, each case tried on the board turned every way: a rule that holds on the
// top edge only, or for a partner on one side only, fails here. Then the rule set's fields, each
// changed alone, each changing its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/rules/position.h"
#include "tests/support/position.h"

namespace corvantis::rules {
namespace {

using testing::kAllTurns;
using testing::NameOf;
using testing::Turn;

using Cells = std::set<std::pair<int, int>>;

// Lets a test name cells as they stand in the rows it types and still run on a turned board. Load
// turns the rows and keeps their size and the turn; At, MoveOf and TurnedCells then carry typed
// cells over to the turned board. A position and its Undo speak in turned cells, so a typed cell
// has to pass through one of these before it is compared with them.
class TurnedRulesTest : public ::testing::Test {
protected:
    // The rows turned, with `side` to move; cells are then named as on the unturned rows.
    Position Load(const std::vector<std::string>& rows, Turn turn, Side side,
                  const RuleSet& rules = kCorvantisRules) {
        // The size kept is that of the rows before the turn, since At gives Turned a cell of those
        // rows. The width comes from the first row, so there must be at least one.
        rows_ = static_cast<int>(rows.size());
        cols_ = static_cast<int>(rows.front().size());
        turn_ = turn;
        return testing::PositionOf(testing::Turned(rows, turn), side, rules);
    }
    // Maps through the size and turn of the last Load, so a Load must come first. A turn that
    // mirrors left and right, for example, takes (1, 2) on seven columns to (1, 6).
    int At(CellRef cell) const {
        const CellRef t = testing::Turned(cell, rows_, cols_, turn_);
        return IndexOf(t.row, t.col);
    }
    Move MoveOf(CellRef from, CellRef to) const { return MakeMoveOf(At(from), At(to)); }
    // What a test expects, in the form Captured gives. Both are sets because a turn changes which
    // side of the moved piece is looked at first, and so the order in which the same captures are
    // recorded.
    Cells TurnedCells(std::initializer_list<CellRef> cells) const {
        Cells turned;
        for (const CellRef c : cells) turned.insert({RowOf(At(c)), ColOf(At(c))});
        return turned;
    }
    static Cells Captured(const Undo& undo) {
        Cells cells;
        // Only the first `captured` entries of capturedAt belong to this move, so the count bounds
        // the loop and not the array's size.
        for (int n = 0; n < undo.captured; ++n) {
            const int at = undo.capturedAt[static_cast<std::size_t>(n)];
            cells.insert({RowOf(at), ColOf(at)});
        }
        return cells;
    }

    // Set by Load and read by At. A second Load with the same rows and turn leaves the mapping as
    // it was, so cells and moves worked out for one position also fit the other.
    int rows_ = 0, cols_ = 0;
    Turn turn_;
};

// The King falls when all four of his sides are closed to him, by an attacker, the board's edge or
// a corner. The cases that must not capture leave one side empty or held by a defender, and so
// fail if three closed sides were enough.
TEST_F(TurnedRulesTest, TheKingIsCapturedOnEveryEdgeAndInTheOpen) {
    const std::string empty = ".......";
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CellRef from, to;  // the attackers' move that closes in
        bool captured;
    };
    // In the first case the King on (1, 4) has attackers on (1, 3) and (2, 4) and the edge above,
    // and the move to (1, 5) closes the last side. In the fourth he stands on (1, 2) between the
    // corner and (1, 3), with the edge above, and the move to (2, 2) completes it.
    const Case cases[] = {
        {"on the edge, three attackers: the edge counts for them",
         {"H.aK.aH", "...a...", empty, empty, empty, empty, "H.....H"},
         {1, 6},
         {1, 5},
         true},
        {"on the edge, a defender on one side",
         {"H.aKd.H", empty, "...a...", empty, empty, empty, "H.....H"},
         {3, 4},
         {2, 4},
         false},
        {"on the edge, an empty side",
         {"H..Ka.H", empty, "...a...", empty, empty, empty, "H.....H"},
         {3, 4},
         {2, 4},
         false},
        {"beside a corner: the corner counts for the attackers",
         {"HKa...H", empty, ".a.....", empty, empty, empty, "H.....H"},
         {3, 2},
         {2, 2},
         true},
        {"in the open, four attackers",
         {"H.....H", empty, "...a...", "..aK.a.", "...a...", empty, "H.....H"},
         {4, 6},
         {4, 5},
         true},
        {"in the open, three attackers",
         {"H.....H", empty, "...a...", "..aK...", empty, "...a...", "H.....H"},
         {6, 4},
         {5, 4},
         false},
    };
    for (const Case& c : cases) {
        for (const Turn turn : kAllTurns) {
            Position p = Load(c.rows, turn, Side::Attackers);
            Undo undo;
            p.Make(MoveOf(c.from, c.to), undo);
            EXPECT_EQ(p.end(), c.captured ? End::KingCaptured : End::None)
                << c.what << ", " << NameOf(turn);
        }
    }
    // A defender's move never captures its own King, surrounded as he may be.
    for (const Turn turn : kAllTurns) {
        // The King on (4, 4) already has attackers on all four sides. The defender's move from (6,
        // 1) to (6, 2) touches none of them, so an end here could only come from a check of the
        // King made after the wrong side's move.
        Position p = Load({"H.....H", empty, "...a...", "..aKa..", "...a...", "d......", "H.....H"},
                          turn, Side::Defenders);
        Undo undo;
        p.Make(MoveOf({6, 1}, {6, 2}), undo);
        EXPECT_EQ(p.end(), End::None) << NameOf(turn);
    }
}

// A piece is taken when the moved piece and something that encloses it stand on opposite sides of
// it. The partner is in turn a plain piece, the King and a corner, and the last two cases offer
// partners that do not count.
TEST_F(TurnedRulesTest, AMoveCapturesOnEverySideAndAgainstEveryCorner) {
    const std::string empty = ".......";
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        // `captured` lists the cells emptied, named on the unturned rows; an empty list means that
        // the move takes nothing. The list does not own its cells, which live as long as the table
        // it is written in.
        CellRef from, to;
        std::initializer_list<CellRef> captured;
    };
    // In the double capture the defender goes from (4, 5) over the centre to (4, 2). The attacker
    // on (3, 2) is then held against the defender on (2, 2), and the one on (5, 2) against the
    // defender on (6, 2).
    const Case cases[] = {
        {"an attacker closes a defender against an attacker",
         {"H.....H", empty, empty, "..da...", ".a.....", empty, "H..K..H"},
         {5, 2},
         {4, 2},
         {{4, 3}}},
        {"an attacker closes a defender against a corner",
         {"H.....H", empty, empty, "...K...", empty, "..a....", "Hd....H"},
         {6, 3},
         {7, 3},
         {{7, 2}}},
        {"a defender closes an attacker against a corner",
         {"Ha....H", "..d....", empty, empty, empty, "...K...", "H.....H"},
         {2, 3},
         {1, 3},
         {{1, 2}}},
        {"the King closes an attacker against a defender",
         {"H.....H", empty, ".da.K..", empty, empty, empty, "H.....H"},
         {3, 5},
         {3, 4},
         {{3, 3}}},
        {"one move takes on two sides",
         {"H.....H", ".d.....", ".a.....", "....d..", ".a.....", ".d.....", "H..K..H"},
         {4, 5},
         {4, 2},
         {{3, 2}, {5, 2}}},
        {"a Home cell on the edge encloses nobody",
         {"H.....H", empty, empty, "Hd.....", empty, "..a....", "H..K..H"},
         {6, 3},
         {4, 3},
         {}},
        {"the guard ring encloses nobody",
         {"H.....H", empty, empty, "d......", empty, ".a.....", "H..K..H"},
         {6, 2},
         {4, 2},
         {}},
    };
    for (const Case& c : cases) {
        for (const Turn turn : kAllTurns) {
            // The side to move is read from the piece on the starting cell: 'a' is the attackers,
            // while 'd' and 'K' are both the defenders. The cell is looked up in the unturned
            // rows, with one taken off because cells count from 1 and strings from 0.
            const Side side = c.rows[static_cast<std::size_t>(c.from.row - 1)]
                                    [static_cast<std::size_t>(c.from.col - 1)] == 'a'
                                  ? Side::Attackers
                                  : Side::Defenders;
            Position p = Load(c.rows, turn, side);
            const Move m = MoveOf(c.from, c.to);
            // Checked before the move is made, so that a mistyped case or a turn that blocks the
            // path shows as an illegal move and not as a wrong capture.
            ASSERT_TRUE(p.IsLegal(m)) << c.what << ", " << NameOf(turn);
            Undo undo;
            p.Make(m, undo);
            const std::string where = std::string(c.what) + ", " + NameOf(turn);
            EXPECT_EQ(p.end(), End::None) << where;
            EXPECT_EQ(Captured(undo), TurnedCells(c.captured)) << where;
            // The Undo is only the record of the captures; this looks at the board itself, where
            // the taken pieces must be gone.
            for (const CellRef taken : c.captured) EXPECT_EQ(p.at(At(taken)), kEmpty) << where;
        }
    }
}

TEST_F(TurnedRulesTest, TheKingBesideAnyCornerIsHomeForTheComputerOnly) {
    // The King's move along an edge onto the cell next to a corner; every turn reaches another
    // of the eight such cells.
    const std::vector<std::string> rows = {"H...K.H", ".......", ".......", "...a...",
                                           ".......", ".......", "H.....H"};
    // Gathers the turned cell the King reaches in each turn. A set drops repeats, so its size at
    // the end shows whether the turns really led to different cells.
    Cells homes;
    for (const Turn turn : kAllTurns) {
        Position computer = Load(rows, turn, Side::Defenders);
        Undo undo;
        computer.Make(MoveOf({1, 5}, {1, 2}), undo);
        EXPECT_EQ(computer.end(), End::KingBesideCorner) << NameOf(turn);
        homes.insert({RowOf(At({1, 2})), ColOf(At({1, 2}))});
        // The person's King must go on into the corner.
        Position person = Load(rows, turn, Side::Defenders, kCorvantisRules.ForPerson());
        // The same King's move under the person's rules does not end the game, so play goes on.
        // The attacker's move after it gives the turn back to the defenders before the King's step
        // into the corner is asked about.
        person.Make(MoveOf({1, 5}, {1, 2}), undo);
        EXPECT_EQ(person.end(), End::None) << NameOf(turn);
        person.Make(MoveOf({4, 4}, {4, 5}), undo);
        EXPECT_FALSE(person.IsLegal(MoveOf({1, 2}, {1, 1})))
            << "no entry from the cell beside the corner, " << NameOf(turn);
    }
    // Four corners with two neighbours each along the edges make eight. Fewer would mean that two
    // turns coincide and that some cell beside a corner went untested.
    EXPECT_EQ(homes.size(), 8u) << "every cell next to a corner";
}

// With a person at the board the King wins only in the corner, and from the cell beside one
// he steps in: a move of the King's that the attackers answer only by taking him.
TEST_F(TurnedRulesTest, AtTheBoardTheKingStepsInFromBesideACorner) {
    const std::vector<std::string> rows = {"H...K.H", ".......", ".......", "...a...",
                                           ".......", ".......", "H.....H"};
    for (const Turn turn : kAllTurns) {
        Position p = Load(rows, turn, Side::Defenders, kCorvantisRules.AtBoard());
        Undo undo;
        p.Make(MoveOf({1, 5}, {1, 2}), undo);
        EXPECT_EQ(p.end(), End::None) << NameOf(turn);
        // The attackers to move see the threat, and no cell of a line stops it.
        CellSet cells{};
        // Set by KingThreatCells beside its result. True means that the threat is not tied to the
        // cells in `cells`, so a caller may not throw away the attackers' moves that land
        // elsewhere.
        bool anyCell = false;
        EXPECT_TRUE(p.KingThreatCells(cells, anyCell)) << NameOf(turn);
        EXPECT_TRUE(anyCell) << NameOf(turn);
        // A move that leaves the King and the corner alone, so the threat still stands when the
        // turn comes back to the defenders.
        p.Make(MoveOf({4, 4}, {4, 5}), undo);
        const Move in = MoveOf({1, 2}, {1, 1});
        EXPECT_TRUE(p.IsLegal(in)) << NameOf(turn);
        // Plays the same two moves under the person's rules, so the rule set is the one thing that
        // differs when the step is refused here and allowed above.
        Position person = Load(rows, turn, Side::Defenders, kCorvantisRules.ForPerson());
        person.Make(MoveOf({1, 5}, {1, 2}), undo);
        person.Make(MoveOf({4, 4}, {4, 5}), undo);
        EXPECT_FALSE(person.IsLegal(in))
            << "the game's own rules have no step in, " << NameOf(turn);
        // The step has to be known in four places: the legality check, the drop target, the test
        // for a win now and the generated list. Each is asked by itself, since a rule added to one
        // of them need not reach the others.
        EXPECT_TRUE(p.IsDropTarget(At({1, 2}), At({1, 1}))) << NameOf(turn);
        EXPECT_TRUE(p.DefendersCanWinNow()) << NameOf(turn);
        MoveList moves;
        p.GenerateMoves(moves);
        EXPECT_NE(std::find(moves.begin(), moves.end(), in), moves.end()) << NameOf(turn);
        p.Make(in, undo);
        EXPECT_EQ(p.end(), End::KingEnteredHome) << NameOf(turn);
    }
}

TEST_F(TurnedRulesTest, TheKingEntersACornerAtTheEndOfAClearLine) {
    const std::vector<std::string> clear = {"H...K.H", ".......", ".......", "...a...",
                                            ".......", ".......", "H.....H"};
    const std::vector<std::string> blocked = {"H.a.K.H", ".......", ".......", "...a...",
                                              ".......", ".......", "H.....H"};
    // The line clear up to the cell beside its end, a piece on the end: the drag's line shows
    // over it, but the drop is no move.
    const std::vector<std::string> pieceAtTheEnd = {"H.....H", "....a..", "a...K..", ".......",
                                                    ".......", ".......", "H.....H"};
    for (const Turn turn : kAllTurns) {
        // The King runs from (1, 5) over (1, 2) into the corner. Under the computer's rules
        // stopping on (1, 2) would already win, but passing it does not count as stopping, so both
        // rule sets must give the end for entering Home.
        for (const RuleSet& rules : {kCorvantisRules, kCorvantisRules.ForPerson()}) {
            Position p = Load(clear, turn, Side::Defenders, rules);
            const Move entry = MoveOf({1, 5}, {1, 1});
            EXPECT_TRUE(p.IsLegal(entry)) << NameOf(turn);
            EXPECT_TRUE(p.IsDropTarget(At({1, 5}), At({1, 1}))) << NameOf(turn);
            Undo undo;
            p.Make(entry, undo);
            EXPECT_EQ(p.end(), End::KingEnteredHome) << NameOf(turn);
        }
        const Position b = Load(blocked, turn, Side::Defenders);
        // The attacker on (1, 3) stands within the path, and there the move and the drop target
        // are both refused, unlike a piece on the last cell.
        EXPECT_FALSE(b.IsLegal(MoveOf({1, 5}, {1, 1}))) << NameOf(turn);
        EXPECT_FALSE(b.IsDropTarget(At({1, 5}), At({1, 1}))) << NameOf(turn);
        const Position e = Load(pieceAtTheEnd, turn, Side::Defenders);
        EXPECT_FALSE(e.IsLegal(MoveOf({3, 5}, {3, 1}))) << NameOf(turn);
        // From (3, 5) the cells (3, 4) to (3, 2) are empty and the attacker stands on (3, 1)
        // itself. IsDropTarget is therefore wider than IsLegal, and a true answer from it does not
        // mean that the move may be made.
        EXPECT_TRUE(e.IsDropTarget(At({3, 5}), At({3, 1}))) << NameOf(turn);
        EXPECT_FALSE(e.IsDropTarget(At({3, 5}), At({1, 5})))
            << "the line up is not clear, " << NameOf(turn);
    }
}

// Each refusal is paired with a move that shows the way was open: the attacker may go to (4, 3),
// next to the centre, and the defender may go past it to (5, 4). What is refused is therefore the
// stop on (4, 4) and not the path.
TEST_F(TurnedRulesTest, OnlyTheKingStopsOnTheCentre) {
    const std::vector<std::string> rows = {"H..d..H", ".......", ".......", "a.....K",
                                           ".......", ".......", "H.....H"};
    for (const Turn turn : kAllTurns) {
        const Position attackers = Load(rows, turn, Side::Attackers);
        EXPECT_FALSE(attackers.IsLegal(MoveOf({4, 1}, {4, 4}))) << NameOf(turn);
        EXPECT_TRUE(attackers.IsLegal(MoveOf({4, 1}, {4, 3}))) << NameOf(turn);
        const Position defenders = Load(rows, turn, Side::Defenders);
        EXPECT_TRUE(defenders.IsLegal(MoveOf({4, 7}, {4, 4}))) << NameOf(turn);
        EXPECT_FALSE(defenders.IsLegal(MoveOf({1, 4}, {4, 4}))) << NameOf(turn);
        EXPECT_TRUE(defenders.IsLegal(MoveOf({1, 4}, {5, 4})))
            << "over the centre, " << NameOf(turn);
    }
}

// Captures are looked for left, right, down, up, and the search ends at the King: which of two
// enclosed pieces is taken depends on the side the King is on.
TEST(CaptureOrderTest, TheKingMetFirstEndsTheSearch) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CellRef from, to;
        int captured;
    };
    // After the move to (3, 4) in the first case, the King on (3, 3) is met on the left and the
    // search ends, so the defender on (4, 4) stays although (5, 4) backs the capture. In the
    // second the defender on (3, 3) is taken first, against (3, 2), and only then is the King met
    // below.
    const Case cases[] = {
        {"the King on the left, a defender below: the defender stays",
         {"H......H", "...a....", ".aK.....", "...d....", "...a....", "........", "........",
          "H......H"},
         {2, 4},
         {3, 4},
         0},
        {"a defender on the left, the King below: the defender is taken",
         {"H......H", "...a....", ".ad.....", "...K....", "...a....", "........", "........",
          "H......H"},
         {2, 4},
         {3, 4},
         1},
    };
    for (const Case& c : cases) {
        Position p = testing::PositionOf(c.rows, Side::Attackers);
        Undo undo;
        p.Make(MakeMoveOf(IndexOf(c.from.row, c.from.col), IndexOf(c.to.row, c.to.col)), undo);
        // Meeting the King ends the search without ending the game: he still has open sides in
        // both cases.
        EXPECT_EQ(p.end(), End::None) << c.what;
        EXPECT_EQ(undo.captured, c.captured) << c.what;
    }
}

// Each field of the rule set, changed alone, changes the answer it is the data of.
TEST(RuleSetTest, EachFieldIsRead) {
    const std::string empty = ".......";
    struct Case {
        const char* what;
        RuleSet rules;
        std::vector<std::string> rows;
        Side side;
        CellRef from, to;
        int captured;
        End end;
    };
    // Changes a copy of the game's rules and returns it, so a case differs from them in just what
    // its lambda sets and the shared rules stay untouched for the next case.
    auto with = [](auto change) {
        RuleSet r = kCorvantisRules;
        change(r);
        return r;
    };
    // The expected values are those under the changed rule. With an unarmed King, for example, his
    // move to (3, 4) beside the attacker on (3, 3) takes 0 pieces, where the game's rules take 1
    // against the defender on (3, 2).
    const Case cases[] = {
        {"an unarmed King takes nobody",
         with([](RuleSet& r) { r.kingArmed = false; }),
         {"H.....H", empty, ".da.K..", empty, empty, empty, "H.....H"},
         Side::Defenders,
         {3, 5},
         {3, 4},
         0,
         End::None},
        {"and helps nobody to take",
         with([](RuleSet& r) { r.kingArmed = false; }),
         {"H.....H", empty, ".Ka.d..", empty, empty, empty, "H.....H"},
         Side::Defenders,
         {3, 5},
         {3, 4},
         0,
         End::None},
        {"without the edge three attackers on it do not take the King",
         with([](RuleSet& r) { r.edgeHostileToKing = false; }),
         {"H.aK.aH", "...a...", empty, empty, empty, empty, "H.....H"},
         Side::Attackers,
         {1, 6},
         {1, 5},
         0,
         End::None},
        {"a corner not hostile to the King",
         with([](RuleSet& r) { r.corners.king = false; }),
         {"HKa...H", empty, ".a.....", empty, empty, empty, "H.....H"},
         Side::Attackers,
         {3, 2},
         {2, 2},
         0,
         End::None},
        {"a corner not hostile to attackers",
         with([](RuleSet& r) { r.corners.attackers = false; }),
         {"Ha....H", "..d....", empty, empty, empty, "...K...", "H.....H"},
         Side::Defenders,
         {2, 3},
         {1, 3},
         0,
         End::None},
        {"a corner not hostile to defenders",
         with([](RuleSet& r) { r.corners.defenders = false; }),
         {"H.....H", empty, empty, "...K...", empty, "..a....", "Hd....H"},
         Side::Attackers,
         {6, 3},
         {7, 3},
         0,
         End::None},
        {"Home cells on the edge hostile to attackers",
         with([](RuleSet& r) { r.otherHome.attackers = true; }),
         {"H.....H", empty, empty, "Ha.....", empty, "..d....", "H..K..H"},
         Side::Defenders,
         {6, 3},
         {4, 3},
         1,
         End::None},
        {"the King wins beside a corner only where the computer's rules say so",
         with([](RuleSet& r) { r.kingHome = KingHome::HomeCell; }),
         {"H...K.H", empty, empty, "...a...", empty, empty, "H.....H"},
         Side::Defenders,
         {1, 5},
         {1, 2},
         0,
         End::None},
    };
    for (const Case& c : cases) {
        const Position before = testing::PositionOf(c.rows, c.side);
        Position p = testing::PositionOf(c.rows, c.side, c.rules);
        const Move m = MakeMoveOf(IndexOf(c.from.row, c.from.col), IndexOf(c.to.row, c.to.col));
        // Two records, because the captures of both games are compared after both moves have been
        // made.
        Undo undo, asBefore;
        Position q = before;
        q.Make(m, asBefore);
        p.Make(m, undo);
        EXPECT_EQ(undo.captured, c.captured) << c.what;
        EXPECT_EQ(p.end(), c.end) << c.what;
        // Either difference is enough, as some fields show in the captures and others in the end.
        // In the last case both games take nothing, and only the end tells them apart: none here,
        // the King beside a corner under the game's rules.
        EXPECT_TRUE(asBefore.captured != undo.captured || q.end() != p.end())
            << c.what << ": the game's own rules answer the same";
    }
}

}  // namespace
}  // namespace corvantis::rules
