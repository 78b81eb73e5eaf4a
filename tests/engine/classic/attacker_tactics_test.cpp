// The attacker's tactics, each on a position made for it: which cells it credits, with which
// rank and label.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/classic/attacker_tactics.h"
#include "engine/classic/attacker_trials.h"
#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/analysis_changes.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;

// One call of the credit callback, kept as it was made: the cell text with any trailing comma, the
// rank and the label. The defaulted equality lets a test compare whole lists, so order, repeats
// and unexpected extra credits count as well.
struct Credited {
    std::string cells;
    int rank;
    std::string label;
    bool operator==(const Credited&) const = default;
};

// Lets GoogleTest print a readable entry when two lists differ. It stands in the same namespace as
// the type so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Credited& c) {
    return out << "{" << c.cells << ", " << c.rank << ", \"" << c.label << "\"}";
}

// Tactics are tested here in two ways. Called directly with a scan, a tactic reports to the
// callback below and its credits are compared exactly as given, without base weights. Called
// through the attacker, its credits go into the real rank table and reasons, where base weights
// are added and the lines are sorted. The recorded credits pile up until a test clears them, so a
// test that runs several positions clears them in between.
class TacticsTest : public ::testing::Test {
protected:
    // Made anew for each call, after the position is loaded, so that board, position and reach all
    // belong to the same rows.
    classic::tactics::Scan Scan() const {
        return {game.board(), game.position(), game.reach(), credit};
    }
    // Picks out one tactic by its rank and keeps the order of the calls, for positions in which
    // others give credits too.
    std::vector<Credited> OfRank(int rank) const {
        std::vector<Credited> found;
        std::copy_if(credits.begin(), credits.end(), std::back_inserter(found),
                     [rank](const Credited& c) { return c.rank == rank; });
        return found;
    }
    const classic::AttackerAnalysis& analysis() const { return classic.analysis().attacker; }

    Game game;
    classic::Players classic{game};
    std::vector<Credited> credits;
    // Copies the cell text into a string, since a string_view does not keep the characters it
    // points to alive after the call.
    classic::tactics::Credit credit = [this](std::string_view cells, int rank, std::string label) {
        credits.push_back({std::string(cells), rank, std::move(label)});
    };
};

// The rank depends on how the King's four sides are filled. One side open and attackers or the
// edge on the others gives 9999; a defender among them lowers it to 5000; two open sides get 100
// each. With defenders on all four sides, the four diagonal cells get 200.
TEST_F(TacticsTest, KingCapture) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<std::string> lines;
        // The expected value is written as base weight plus rank. In the first case (2,4) has base
        // weight 1600 and is credited once with 9999, which makes 11599.
        int row, col, ra;  // one credited cell and its rank afterwards
    };
    const std::string empty = ".......";
    const Case cases[] = {
        {"on the edge the ring counts for neither side: one empty neighbour left",
         {"H.aKa.H", empty, empty, empty, empty, empty, "H.....H"},
         {"9999 0204 *** capture with one empty around King ****"},
         2,
         4,
         1600 + 9999},
        {"three attackers and one empty side",
         {"H.....H", empty, "...a...", "..aKa..", empty, empty, "H.....H"},
         {"9999 0504 *** capture with one empty around King ****"},
         5,
         4,
         1600 + 9999},
        {"one empty side and a defender beside the King",
         {"H.....H", empty, "...a...", "..aKd..", empty, empty, "H.....H"},
         {"5000 0504 *** one empty around King ****"},
         5,
         4,
         1600 + 5000},
        {"two empty sides: each credited",
         {"H.....H", empty, "...a...", "..aK...", empty, empty, "H.....H"},
         {"0100 0405 move to any empty location around King",
          "0100 0504 move to any empty location around King"},
         4,
         5,
         1600 + 100},
        {"walled in by defenders: the diagonals, taken or not",
         {"H.....H", empty, "..ad...", "..dKd..", "...d...", empty, "H.....H"},
         {"0200 0303 all U around King, take x-empty spaces",
          "0200 0305 all U around King, take x-empty spaces",
          "0200 0503 all U around King, take x-empty spaces",
          "0200 0505 all U around King, take x-empty spaces"},
         3,
         3,
         10 + 200},
    };
    for (const Case& c : cases) {
        LoadRows(game, c.rows);
        // Only the changes made by this call are compared, so credits from earlier cases cannot
        // slip into the result.
        const auto added = testing::AttackerChangesOf(
            classic.attacker(), [&] { classic.attacker().CheckKingCapture(); });
        EXPECT_EQ(added.lines, c.lines) << c.what;
        EXPECT_EQ(added.At(c.row, c.col), c.ra) << c.what;
    }
}

// A King on (2,4) has a clear row to both (2,2) and (2,6), the cells diagonal to the top corners.
// On (4,2) it has a clear column to (2,2) and (6,2). Each such cell it can reach is credited.
TEST_F(TacticsTest, HomeDiagonal) {
    LoadRows(game, {"H.....H", "...K...", ".......", ".......", ".......", ".......", "H.....H"});
    classic::tactics::HomeDiagonalTactic(Scan());
    EXPECT_EQ(credits,
              (std::vector<Credited>{{"0202,", 9000, "King goes to diag neibor of H (L)"},
                                     {"0206,", 9000, "King goes to diag neibor of H (R)"}}));
    credits.clear();
    LoadRows(game, {"H.....H", ".......", ".......", ".K.....", ".......", ".......", "H.....H"});
    classic::tactics::HomeDiagonalTactic(Scan());
    EXPECT_EQ(credits,
              (std::vector<Credited>{{"0202,", 9000, "King goes to diag neibor of H (U)"},
                                     {"0602,", 9000, "King goes to diag neibor of H (D)"}}));
}

// Three ranks are at work: 7000 for the cell that completes a capture, 1000 for the cell that
// keeps an attacker from being taken, and 100 for either side of a defender when attackers reach
// both. The 7000 needs no attacker in reach: in the first case the only one stands on (4,3), with
// the King between it and (4,5), and the cell is credited all the same.
TEST_F(TacticsTest, Captures) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<Credited> credits;
    };
    const std::string empty = ".......";
    const Case cases[] = {
        {"the King is a defender like any other",
         {"H.....H", empty, empty, "..aK...", empty, empty, "H.....H"},
         {{"0405", 7000, "0405 : move to capture piece"}}},
        {"a corner closes a defender for the attackers",
         {"Hd....H", empty, empty, empty, ".....K.", empty, "H.....H"},
         {{"0103", 7000, "0103 : move to capture piece"}}},
        {"but not the corner the King has reached",
         {"Kd....H", empty, empty, empty, empty, empty, "H.....H"},
         {}},
        {"an attacker guards its open side that a defender reaches",
         {"H.....H", empty, ".da....", empty, "...d...", ".....K.", "H.....H"},
         {{"0301", 7000, "0301 : move to capture piece"},
          {"0304", 1000, "0304 : fill to avoid capture"}}},
        {"a corner closes an attacker for the defenders",
         {"Ha....H", empty, empty, "..d....", empty, ".....K.", "H.....H"},
         {{"0103", 1000, "0103 : fill to avoid capture"}}},
        {"a defender between two cells attackers reach, along the row",
         {"H.....H", empty, empty, ".a.d.a.", empty, empty, "H..K..H"},
         {{"0403", 100, "0403 : place left try to capture"},
          {"0405", 100, "0405 : place right try to capture"}}},
        {"and along the column",
         {"H.....H", "...a...", empty, "...d..K", empty, "...a...", "H.....H"},
         {{"0304", 100, "0304 : place above try to capture"},
          {"0504", 100, "0504 : place down try to capture"}}},
    };
    for (const Case& c : cases) {
        LoadRows(game, c.rows);
        // The callback only appends, so without this the credits of the case before would be
        // compared too.
        credits.clear();
        classic::tactics::CaptureTactics(Scan());
        EXPECT_EQ(credits, c.credits) << c.what;
        // The board shows the King as a plain defender, so a corner he stands on reads
        // CellDefender instead of CellHome.
        EXPECT_EQ(game.board().at(1, 1), c.rows[0][0] == 'K' ? CellDefender : CellHome)
            << "corners put back";
    }
}

// Where an attacker could be taken is the rules' reading of which cells close a capture: with
// corners that enclose nobody the attacker beside one is safe, for the tactics and the trials.
TEST_F(TacticsTest, ThreatsFollowTheRulesEnclosingCells) {
    const std::string empty = ".......";
    const std::vector<std::string> rows = {"Ha....H", empty,     empty,    "..d....",
                                           empty,     ".....K.", "H.....H"};
    LoadRows(game, rows);
    rules::RuleSet open = rules::kCorvantisRules;
    open.corners = {false, false, true};
    // Same rows and same side to move; only the rule about corners differs, so any change in the
    // result comes from that rule.
    const rules::Position opened = testing::PositionOf(rows, rules::Side::Attackers, open);
    for (const rules::Position* p : {&game.position(), &opened}) {
        // The pointer itself tells which of the two rule sets this round uses.
        const bool cornersEnclose = p == &game.position();
        credits.clear();
        classic::tactics::CaptureTactics({game.board(), *p, game.reach(), credit});
        // The one credit is the fill of (1,3), which the defender on (4,3) can reach. If the
        // corner closes nothing, (1,2) is not threatened and there is nothing to fill.
        EXPECT_EQ(credits.size(), cornersEnclose ? 1u : 0u);
        const classic::AttackerTrials trials(game.board(), *p);
        // The trials must agree with the tactics: if only one of them followed the rules, a cell
        // could be credited for a threat the move filter does not see.
        EXPECT_EQ(trials.WouldBeCaptured(1, 2), cornersEnclose);
    }
}

// A cell beside the King is worth 9000 and a diagonal one 5000, but only if an attacker can get
// there. The attacker on (4,1) slides along its row to (4,3), and the one on (1,3) goes down
// column 3 to (3,3) and (5,3). Neither reaches the King's right side, so nothing is credited
// there.
TEST_F(TacticsTest, PlaceAroundKing) {
    LoadRows(game, {"H.a...H", ".......", ".......", "a..K...", ".......", ".......", "H.....H"});
    classic::tactics::PlaceAroundKingTactic(Scan());
    EXPECT_EQ(credits, (std::vector<Credited>{{"0403", 9000, "0403 : place L to king"},
                                              {"0303", 5000, "0303 : place UL to king"},
                                              {"0503", 5000, "0503 : place BL king"}}));
}

TEST_F(TacticsTest, PathAroundKingKeepsLinesEndingOnTheCode) {
    // Left: two cells to a defender. Right: a defender beside the King. Up: off the board.
    // Down: ends on an attacker.
    LoadRows(game, {"H.....H", ".......", ".......", "d..Kd..", ".......", "...a...", "H.....H"});
    // Walks from the King in each direction and keeps the empty cells only if the line ends on the
    // code asked for. To the left (4,3) and (4,2) lead to the defender on (4,1) and are kept. The
    // defender on (4,5) is adjacent and adds no cell, and the line up leaves the board, so its
    // cells are dropped.
    EXPECT_EQ(classic.attacker().PathAroundKing(CellDefender, 4, 4), "0403,0402,");
    EXPECT_EQ(classic.attacker().PathAroundKing(CellAttacker, 4, 4), "0504,");
    // The full pass turns such a path into a credit of rank 50; the line is searched for because
    // the other tactics add theirs to the same list.
    classic.attacker().RankAttackerTactics();
    const auto lines = analysis().reasons.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0050 Block Green path to king"), lines.end());
}

// The attacker on (1,2) has the corner on one side, and the defender on (4,3) can reach (1,3) on
// the other. The capture tactics credit the same cell in this same position with 1000, so this is
// a separate and higher credit.
TEST_F(TacticsTest, AvoidCaptureNearHome) {
    LoadRows(game, {"Ha....H", ".......", ".......", "..d....", ".......", ".....K.", "H.....H"});
    classic::tactics::AvoidCaptureNearHomeTactic(Scan());
    EXPECT_EQ(credits, (std::vector<Credited>{{"0103,", 5000, "0103, Avoid capture near home"}}));
}

// The attacker on (3,2) covers its column, so (1,2), (2,2), (4,2) and (5,2) are credited, each
// once for the left and once for the right corner. The cells above and below the corners in the
// side columns, such as (2,1), are out of its reach and get nothing.
TEST_F(TacticsTest, PlaceNextToHomeLooksAtTheReachOnly) {
    // Three columns: the cells next to the two top corners are one cell, credited for both.
    LoadRows(game, {"H.H", "...", "Ka.", "...", "H.H"});
    classic::tactics::PlaceNextToHomeTactic(Scan());
    const std::vector<Credited> expected = {
        {"0102", 100, "0102 : place next to H 1"},  {"0102", 100, "0102 : place next to H 2"},
        {"0502", 100, "0502 : place next to H 7"},  {"0502", 100, "0502 : place next to H 8"},
        {"0202", 100, "0202 : place next to H 9"},  {"0202", 100, "0202 : place next to H 10"},
        {"0402", 100, "0402 : place next to H 11"}, {"0402", 100, "0402 : place next to H 12"},
    };
    EXPECT_EQ(credits, expected);
    // What stands on the cell is not looked at.
    Board taken = game.board();
    // Changes a copy of the board, while the scan below still gets the reach of the loaded game.
    // The defender on (1,2) therefore changes only what the tactic could see on the cell, not what
    // the attacker reaches.
    taken.at(1, 2) = CellDefender;
    credits.clear();
    const rules::Position position = rules::Position::FromBoard(taken, rules::Side::Attackers);
    classic::tactics::PlaceNextToHomeTactic({taken, position, game.reach(), credit});
    EXPECT_EQ(credits, expected);
}

// The attacker on (2,4) reaches all six cells along its row and column. Those diagonal to a corner
// are worth 300, the edge cells 50, and nothing else on the way is credited.
TEST_F(TacticsTest, HomeDiagonalAndBoundary) {
    LoadRows(game, {"H.....H", "...a...", ".......", ".......", ".....K.", ".......", "H.....H"});
    classic::tactics::HomeDiagonalAndBoundaryTactic(Scan());
    EXPECT_EQ(credits, (std::vector<Credited>{{"0202", 300, "0202 : move to HD"},
                                              {"0206", 300, "0206 : move to HD"},
                                              {"0104", 50, "0104 : move to boundary"},
                                              {"0704", 50, "0704 : move to boundary"},
                                              {"0201", 50, "0201 : move to boundary"},
                                              {"0207", 50, "0207 : move to boundary"}}));
}

// The defender on (4,4) has two free cells in its row, and the attackers on (1,3) and (1,5) can
// each come down to one of them, so both are credited. The second position turns this round:
// attackers in rows 3 and 5 reach the cells above and below.
TEST_F(TacticsTest, OpportunitiesBesideOneDefender) {
    LoadRows(game, {"H.a.a.H", ".......", ".......", "...d...", ".......", "K......", "H.....H"});
    classic::tactics::OpportunityTactic(Scan());
    EXPECT_EQ(credits, (std::vector<Credited>{{"0403,", 100, "0403, .G. H opportunity"},
                                              {"0405,", 100, "0405, .G. H opportunity"}}));
    credits.clear();
    LoadRows(game, {"H.....H", ".......", "a......", "...d...", "a......", ".....K.", "H.....H"});
    classic::tactics::OpportunityTactic(Scan());
    EXPECT_EQ(credits, (std::vector<Credited>{{"0304,", 100, "0304, : .G. V opportunity"},
                                              {"0504,", 100, "0504, : .G. V opportunity"}}));
}

// One attacker on a cell beside two defenders that stand diagonally to each other threatens both.
// For defenders on (2,3) and (3,4), the cell (2,4) counts because (2,2) and (4,4), the far sides,
// are empty. Their other shared cell, (3,3), does not, since an attacker on (1,3) already stands
// behind one of them. With defenders on (3,4) and (4,3) all four far sides are empty, so both
// shared cells are credited.
TEST_F(TacticsTest, ForksCreditTheSharedCell) {
    struct Case {
        const char* what;
        int defenders[2][2];
        std::vector<Credited> credits;
    };
    const Case cases[] = {
        {"G\\ 1", {{2, 3}, {3, 4}}, {{"0204,", 200, "0204, : G\\ 1 opportunity"}}},
        {"G\\ 2", {{3, 2}, {4, 3}}, {{"0402,", 200, "0402, : G\\ 2 opportunity"}}},
        {"G/ 1", {{2, 3}, {3, 2}}, {{"0202,", 200, "0202, : G/ 1opportunity"}}},
        // The same two defenders are a "G/ 1" fork one square further down.
        {"G/ 2",
         {{3, 4}, {4, 3}},
         {{"0303,", 200, "0303, : G/ 1opportunity"}, {"0404,", 200, "0404, : G/ 2opportunity"}}},
    };
    for (const Case& c : cases) {
        // Attackers all round the edge reach every open line.
        std::vector<std::string> rows = {"Haaaaaa.H", "a.......a", "a.......a",
                                         "a.......a", "a.......a", "a.......a",
                                         "a.......a", "a.....K.a", "H.aaaaaaH"};
        // The pairs are 1-based cells like everywhere else in the tests, while the strings count
        // from 0.
        for (const auto& d : c.defenders) rows[d[0] - 1][d[1] - 1] = 'd';
        LoadRows(game, rows);
        credits.clear();
        classic::tactics::OpportunityTactic(Scan());
        // The same tactic also credits cells beside a single defender with 100, so only the 200s
        // are compared.
        EXPECT_EQ(OfRank(200), c.credits) << c.what;
    }
}

TEST_F(TacticsTest, PassStartsFromNothing) {
    LoadRows(game, {"H.....H", "...a...", ".......", "..aK...", ".......", "...d...", "H.....H"});
    // The first pass still adds the weights of the load; after it they are this position's.
    classic.attacker().RankAttackerTactics();
    classic.attacker().RankAttackerTactics();
    // A copy, not a reference, because the next pass writes to the same table.
    const classic::CellTable first = analysis().rank;
    const auto lines = analysis().reasons.Lines();
    // Two empty lists would compare equal and show nothing.
    ASSERT_FALSE(lines.empty());
    classic.attacker().RankAttackerTactics();
    EXPECT_EQ(analysis().rank, first);
    EXPECT_EQ(analysis().reasons.Lines(), lines) << "the lines of the pass before are gone";
}

// The King has two open sides, (4,5) and (5,4), so each press of the capture button adds two
// lines, and two presses leave four.
TEST_F(TacticsTest, DiagnosticButtonsShowTheirAnswer) {
    // This host lives only as long as the test body, while the game belongs to the fixture and
    // outlives it.
    testing::RecordingHost host;
    game.SetHost(&host);
    LoadRows(game, {"H.....H", ".......", "...a...", "d.aK...", ".......", ".......", "H.....H"});
    const auto added = testing::AttackerChangesOf(classic.attacker(), [&] {
        classic.attacker().CheckKingCaptureButton();
        classic.attacker().CheckKingCaptureButton();
    });
    EXPECT_EQ(added.lines.size(), 4u) << "nothing is cleared first";
    ASSERT_EQ(analysis().reasons.size(), 4u);
    // Shows an empty text here: attackers stand directly above and to the left of the King, which
    // leaves no cells between, and the other two lines run off the board. The defender on (4,1) is
    // hidden behind the attacker on (4,3).
    classic.attacker().PathAroundKingButton();
    classic.attacker().ShowAttackerMovesRankLine(0);
    // Index 4 is one past the last of the four lines, so nothing is shown; that is why only four
    // messages are expected and not five.
    classic.attacker().ShowAttackerMovesRankLine(4);
    EXPECT_EQ(host.plainMessages,
              (std::vector<std::string>{"Compx= 0\nUserX= 0\n 0 0 0", "Compx= 0\nUserX= 0\n 0 0 0",
                                        "", Text(analysis().reasons[0])}));
    // Takes the local host out of the game before it is destroyed, so the game does not keep a
    // pointer to it.
    game.SetHost(nullptr);
}

}  // namespace
}  // namespace corvantis
