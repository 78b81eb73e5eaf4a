// The computer players' readings of a position with a direction or an end, each case tried on the
// board turned every way: a reading that holds on the top edge only, or for a partner on one side
// only, fails here. The rules themselves are tried so in tests/engine/rules/.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/classic/attacker_tactics.h"
#include "engine/classic/king_routes.h"
#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::kAllTurns;
using testing::LoadRows;
using testing::NameOf;
using testing::Turn;
using testing::Turned;

class TurnedRulesTest : public ::testing::Test {
protected:
    TurnedRulesTest() { game.SetAutoReply(false); }

    // Loads the rows turned, and answers cells of the unturned rows on the turned board.
    void Load(const std::vector<std::string>& rows, Turn turn) {
        rows_ = static_cast<int>(rows.size());
        cols_ = static_cast<int>(rows.front().size());
        turn_ = turn;
        host.messages.clear();
        LoadRows(game, Turned(rows, turn));
    }
    CellRef At(int row, int col) const { return Turned(CellRef{row, col}, rows_, cols_, turn_); }
    std::set<std::pair<int, int>> Cells(std::string_view keys) const {
        std::set<std::pair<int, int>> cells;
        ForEachCellItem(keys, [&](CellRef c) { cells.insert({c.row, c.col}); });
        return cells;
    }
    std::set<std::pair<int, int>> TurnedCells(std::initializer_list<CellRef> cells) const {
        std::set<std::pair<int, int>> turned;
        for (const CellRef c : cells) {
            const CellRef t = At(c.row, c.col);
            turned.insert({t.row, t.col});
        }
        return turned;
    }

    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
    int rows_ = 0, cols_ = 0;
    Turn turn_;
};

TEST_F(TurnedRulesTest, CaptureSpotsAtBothEndsOfEveryLine) {
    // Patterns in the last three cells of row 5 and of column 2, and the King between an
    // attacker and an empty cell at the top of column 1.
    const std::vector<std::string> rows = {"H.....H", ".......", "K......", "a......",
                                           ".d..ad.", ".a.....", "H.....H"};
    for (const Turn turn : kAllTurns) {
        Load(rows, turn);
        EXPECT_EQ(Cells(game.reach().AttackerCaptureSpots), TurnedCells({{5, 7}, {4, 2}, {2, 1}}))
            << NameOf(turn);
        EXPECT_EQ(Cells(game.reach().DefenderCaptureSpots), TurnedCells({{5, 4}, {7, 2}, {5, 1}}))
            << NameOf(turn);
        EXPECT_EQ(Cells(game.reach().KingCaptureSpots), TurnedCells({{2, 1}})) << NameOf(turn);
    }
}

TEST_F(TurnedRulesTest, TheKingBesideAnyCornerHasItsRun) {
    // The King on the cell next to a corner: the defenders' ranking sees the run ended, nothing
    // can stop the King. Every turn puts him beside another corner.
    const std::vector<std::string> rows = {"HK....H", ".......", ".......", "...a...",
                                           ".......", ".......", "H.....H"};
    for (const Turn turn : kAllTurns) {
        Load(rows, turn);
        int status = 0;
        classic::routes::KingEdgeRun(game.board(), status);
        EXPECT_EQ(status, 99) << NameOf(turn);
    }
}

TEST_F(TurnedRulesTest, ThreatsToAPieceFromEverySide) {
    // A piece whose one open side a piece of the other side reaches, its other side closed.
    const std::string empty = ".......";
    const std::vector<std::string> attackerThreatened = {"H.....H", empty, "..da...", empty,
                                                         "....d..", empty, "H..K..H"};
    const std::vector<std::string> defenderThreatened = {"H.....H", empty, "..ad...", empty,
                                                         "....a..", empty, "H..K..H"};
    for (const Turn turn : kAllTurns) {
        Load(attackerThreatened, turn);
        const CellRef attacker = At(3, 4);
        EXPECT_EQ(classic.attacker().WouldBeCaptured(attacker.row, attacker.col), 1)
            << NameOf(turn);
        Load(defenderThreatened, turn);
        const CellRef defender = At(3, 4);
        EXPECT_TRUE(classic.defender().DefenderWouldBeCaptured(defender.row, defender.col))
            << NameOf(turn);
    }
}

TEST_F(TurnedRulesTest, TheKingsRunsAndRoutesToEveryCorner) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int edgeStatus;
        std::initializer_list<CellRef> run;  // the edge run, or else the two-move route
    };
    const std::string empty = ".........";
    const Case cases[] = {
        {"a clear run to the corner on the left, a piece on the right",
         {"H...K.a.H", empty, empty, empty, empty, empty, empty, empty, "H.......H"},
         99,
         {{1, 4}, {1, 3}, {1, 2}}},
        {"no run: two moves, up to the edge then along it to the left, the one way open",
         {"H.....a.H", empty, empty, ".a..K..a.", empty, "....a....", empty, empty, "H.......H"},
         -1,
         {{3, 5}, {2, 5}, {1, 5}, {1, 4}, {1, 3}, {1, 2}}},
    };
    for (const Case& c : cases) {
        for (const Turn turn : kAllTurns) {
            Load(c.rows, turn);
            int status = 0;
            const std::string run = classic::routes::KingEdgeRun(game.board(), status);
            EXPECT_EQ(status, c.edgeStatus) << c.what << ", " << NameOf(turn);
            const std::string cells =
                c.edgeStatus == 99 ? run : classic::routes::KingTwoMoveRoute(game.board());
            EXPECT_EQ(Cells(cells), TurnedCells(c.run)) << c.what << ", " << NameOf(turn);
        }
    }
}

TEST_F(TurnedRulesTest, AttackerTacticsBesideEveryCornerAndAroundTheKing) {
    // An attacker beside a corner that a defender could take against it; the King with open
    // lines to defenders on two sides.
    const std::vector<std::string> rows = {"Ha.....H", "........", "..d.....", "........",
                                           "d..K..d.", "........", "........", "H......H"};
    for (const Turn turn : kAllTurns) {
        Load(rows, turn);
        std::vector<std::pair<std::string, int>> credits;
        const classic::tactics::Credit credit = [&](std::string_view cells, int rank,
                                                    const std::string& /*label*/) {
            for (const auto& cell : Cells(cells)) {
                credits.push_back({CellText(cell.first, cell.second), rank});
            }
        };
        const classic::tactics::Scan scan{game.board(), game.position(), game.reach(), credit};
        classic::tactics::AvoidCaptureNearHomeTactic(scan);
        const CellRef guard = At(1, 3);
        EXPECT_EQ(
            credits,
            (std::vector<std::pair<std::string, int>>{{CellText(guard.row, guard.col), 5000}}))
            << NameOf(turn);
        const CellRef king = At(5, 4);
        EXPECT_EQ(Cells(classic.attacker().PathAroundKing(CellDefender, king.row, king.col)),
                  TurnedCells({{5, 3}, {5, 2}, {5, 5}, {5, 6}}))
            << NameOf(turn);
    }
}

// Rules whose reasons name their direction: one row per direction.
TEST(DirectedTacticsTest, PlaceBesideADefenderWhereTheFarSideIsSafe) {
    // A defender between two empty cells that attackers reach. It reaches the cell beyond an
    // empty one itself; the side whose far cell is taken is the safe place to start a capture.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<std::string> lines;
    };
    const std::string empty = ".........";
    const Case cases[] = {
        {"the far cell on the left taken",
         {"H.......H", empty, empty, "..a.d...a", empty, empty, empty, empty, "H...K...H"},
         {"0100 0404 : place left try to capture"}},
        {"the far cell on the right taken",
         {"H.......H", empty, empty, "a...d.a..", empty, empty, empty, empty, "H...K...H"},
         {"0100 0406 : place right try to capture"}},
        {"the far cell above taken",
         {"H.......H", empty, "....a....", empty, "....d....", empty, empty, empty, "H...a..KH"},
         {"0100 0405 : place above try to capture"}},
        {"the far cell below taken",
         {"H...a...H", empty, empty, empty, "....d....", empty, "....a....", empty, "H......KH"},
         {"0100 0605 : place down try to capture"}},
    };
    for (const Case& c : cases) {
        Game game;
        classic::Players classic{game};
        LoadRows(game, c.rows);
        classic.attacker().RankAttackerTactics();
        std::vector<std::string> found;
        for (const std::string& line : classic.analysis().attacker.reasons.Lines()) {
            if (line.find("try to capture") != std::string::npos) found.push_back(line);
        }
        EXPECT_EQ(found, c.lines) << c.what;
    }
}

TEST(DirectedTacticsTest, CaptureRedWithThePartnerOnEverySide) {
    // An attacker with a defender on one side: the defenders' move that takes it is to the
    // other side, along the row beside a corner worth ten times as much.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        classic::Defender::RedCapture capture;
    };
    const std::string empty = ".......";
    const Case cases[] = {
        {"partner on the left",
         {"H.....H", empty, ".da....", empty, "...d...", empty, "H..K..H"},
         {3, 4, 500}},
        {"partner on the right",
         {"H.....H", empty, "..ad...", empty, ".d.....", empty, "H..K..H"},
         {3, 2, 500}},
        {"partner above",
         {"H.....H", "..d....", "..a....", "....d..", empty, empty, "H..K..H"},
         {4, 3, 500}},
        {"partner below",
         {"H.....H", ".....d.", "..a....", "..d....", empty, empty, "H..K..H"},
         {2, 3, 500}},
        {"a corner as partner, bottom edge",
         {"H.....H", empty, empty, empty, empty, empty, "Ha...KH"},
         {7, 3, 5000}},
        {"a corner as partner, right edge",
         {"H.....H", empty, "......K", empty, empty, "......a", "H.....H"},
         {5, 7, 5000}},
    };
    for (const Case& c : cases) {
        Game game;
        classic::Players classic{game};
        LoadRows(game, c.rows);
        const classic::Defender::RedCapture found = classic.defender().FindRedCapture();
        EXPECT_EQ(found.row, c.capture.row) << c.what;
        EXPECT_EQ(found.col, c.capture.col) << c.what;
        EXPECT_EQ(found.score, c.capture.score) << c.what;
    }
}

}  // namespace
}  // namespace corvantis
