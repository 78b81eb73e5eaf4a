// The King's escape routes: the run along its edge, two straight moves, the step paths to the
// corners, and the base weights and credits that follow from them.
#include <gtest/gtest.h>

#include "engine/classic/king_routes.h"
#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/analysis_changes.h"
#include "tests/support/literal_players.h"
#include "tests/support/position.h"

namespace corvantis {
namespace {

using testing::LoadRows;

// One board and what the route functions should give for it. A route is a string of four-digit
// cells, row then column, each followed by a comma, so "0104," is row 1, column 4. The status is
// 99 for an open run along the edge, 1 for two straight moves, 2 for a step path and -1 for no
// route.
struct RouteCase {
    const char* what;
    std::vector<std::string> rows;
    int status;
    std::string route;
};

class KingRoutesTest : public ::testing::Test {
protected:
    Game game;
    // Built from game, so it has to stay declared after it.
    classic::Players classic{game};
};

TEST_F(KingRoutesTest, EdgeRun) {
    // Status and route must be read together: a King beside a corner has an open run with no cell
    // in between and gives 99 with an empty string, while a blocked run gives the same string with
    // -1. When both ways are open the two runs are joined, left before right and up before down.
    const RouteCase cases[] = {
        {"next to a corner on the top edge",
         {"HK.a..H", ".......", "...a...", ".......", ".......", ".......", "H.....H"},
         99,
         ""},
        {"next to a corner on the left edge",
         {"H.....H", "K......", ".a.....", ".......", ".......", ".......", "H.....H"},
         99,
         ""},
        {"run listed from the King outwards",
         {"H...K.a.H", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "H.......H"},
         99,
         "0104,0103,0102,"},
        {"a piece on the way",
         {"H.d.K.a.H", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "H.......H"},
         -1,
         ""},
        {"left run, then right run",
         {"H...K...H", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "H.......H"},
         99,
         "0104,0103,0102,0106,0107,0108,"},
        {"up, then down, on a side edge",
         {"H.....H", ".......", ".......", "......K", ".......", ".......", "H.....H"},
         99,
         "0307,0207,0507,0607,"},
        {"off the edges",
         {"H.....H", ".......", ".......", "...K...", ".......", ".......", "H.....H"},
         -1,
         ""},
    };
    for (const RouteCase& c : cases) {
        LoadRows(game, c.rows);
        // Starts at a value that no case expects, so a KingEdgeRun that left it unset would fail
        // the status check.
        int status = 0;
        EXPECT_EQ(classic::routes::KingEdgeRun(game.board(), status), c.route) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
    }
}

TEST_F(KingRoutesTest, EdgeRunAndSpanPieces) {
    LoadRows(game, {"H...K...H", ".........", ".........", "....d....", ".........", ".........",
                    ".........", ".........", "H.......H"});
    EXPECT_EQ(classic::routes::EdgeRun(game.board(), 1, 5, 'l'), "0104,0103,0102,");
    // An unknown direction letter gives an empty run; the check above shows that lower case is
    // accepted.
    EXPECT_EQ(classic::routes::EdgeRun(game.board(), 1, 5, 'X'), "");
    EXPECT_EQ(classic::routes::EdgeRun(game.board(), 1, 2, 'L'), "") << "no cell to walk";
    // Both ends belong to the span, and the cells come in ascending order whichever end is passed
    // first. A single cell is therefore a span of one, as the last check shows.
    EXPECT_EQ(classic::routes::StraightSpan(game.board(), 3, 7, 3, 5), "0305,0306,0307,")
        << "lower column first";
    EXPECT_EQ(classic::routes::StraightSpan(game.board(), 2, 5, 5, 5), "")
        << "a defender on the way";
    EXPECT_EQ(classic::routes::StraightSpan(game.board(), 2, 5, 3, 6), "") << "not in line";
    EXPECT_EQ(classic::routes::StraightSpan(game.board(), 3, 3, 3, 3), "0303,");
}

TEST_F(KingRoutesTest, TwoMoveRouteTakesTheFirstDirectionThatWorks) {
    // A route here is two legs, one to an edge and one along it to the cell beside a corner. Each
    // leg is listed in ascending order, not walking order, so the move left from (4,4) reads
    // 0401,0402,0403. The turning cell appears in both legs, as 0704 does in the first case, and
    // the King's own cell is left out.
    const RouteCase cases[] = {
        {"up blocked: down, then along to column 2",
         {"H.....H", ".......", "...a...", "...K...", ".......", ".......", "H.....H"},
         1,
         "0504,0604,0704,0702,0703,0704,"},
        {"down's first leg 2 blocked: the second",
         {"H.....H", ".......", "...a...", "...K...", ".......", ".......", "H.d...H"},
         1,
         "0504,0604,0704,0704,0705,0706,"},
        {"up and down blocked: left",
         {"H.....H", ".......", "...a...", "...K...", "...a...", ".......", "H.....H"},
         1,
         "0401,0402,0403,0201,0301,0401,"},
        {"no straight way out",
         {"H.....H", ".......", "...a...", "..aKa..", "...a...", ".......", "H.....H"},
         -1,
         ""},
    };
    for (const RouteCase& c : cases) {
        LoadRows(game, c.rows);
        EXPECT_EQ(classic::routes::KingTwoMoveRoute(game.board()), c.route) << c.what;
    }
}

TEST_F(KingRoutesTest, IndirectRouteGoesAroundTheWallAndThroughOtherCorners) {
    // Every path leaves by (3,1); the way to the top right corner passes the top left one.
    LoadRows(game, {"H..H", ".aa.", ".Ka.", "Ha.H"});
    // Each path is listed backwards, from the cell beside its corner to the King's own cell, 0302.
    // The corner it leads to is left out, but one passed on the way, 0101, is listed.
    const std::string expected =
        "0201,0301,0302,"                                // to (1,1)
        "0103,0102,0101,0201,0301,0302,"                 // to (1,4)
        "0301,0302,"                                     // to (4,1)
        "0304,0204,0104,0103,0102,0101,0201,0301,0302,"  // to (4,4)
        ;
    EXPECT_EQ(classic::routes::KingIndirectRoute(game.board()), expected);
    // A second implementation must give the same string. The free cells form one corridor along
    // the border, so each corner has a single shortest path and ties play no part here.
    EXPECT_EQ(literal::WaveRoute(game.board()), expected);
}

TEST_F(KingRoutesTest, RouteStatusOfEachStage) {
    // The stages are edge run, two moves, then step paths. In the indirect case each attacker
    // stands two cells from the King, so no straight move reaches an edge, yet single steps lead
    // out between the attackers.
    const RouteCase cases[] = {
        {"edge run",
         {"H...K.a.H", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "H.......H"},
         99,
         "0104,0103,0102,"},
        {"two moves",
         {"H.....H", ".......", "...a...", "...K...", ".......", ".......", "H.....H"},
         1,
         "0504,0604,0704,0702,0703,0704,"},
        {"indirect",
         {"H.....H", "...a...", ".......", ".a.K.a.", ".......", "...a...", "H.....H"},
         2,
         "the indirect route"},
        {"surrounded", {"H...H", "..a..", ".aKa.", "..a..", "H...H"}, -1, ""},
        {"walled in by its own side", {"H...H", "..d..", ".dKd.", "..d..", "H...H"}, -1, ""},
    };
    for (const RouteCase& c : cases) {
        LoadRows(game, c.rows);
        int status = 0;
        const std::string route = classic::routes::KingRouteStatus(game.board(), status);
        // For status 2 the text in the table is only a label. The expected value is
        // KingIndirectRoute's own result, so this checks that the right stage is chosen and its
        // string passed on unchanged.
        EXPECT_EQ(route, c.status == 2 ? classic::routes::KingIndirectRoute(game.board()) : c.route)
            << c.what;
        EXPECT_EQ(status, c.status) << c.what;
    }
}

std::vector<std::vector<int>> Table(const Game& game, const classic::CellTable& table) {
    std::vector<std::vector<int>> rows;
    // Rows and columns count from 1, and Board::Index turns them into a place in the flat table.
    // Nested rows let one comparison cover the whole board.
    for (int r = 1; r <= game.board().BoardRows; ++r) {
        rows.emplace_back();
        for (int c = 1; c <= game.board().BoardCols; ++c)
            rows.back().push_back(table[Board::Index(r, c)]);
    }
    return rows;
}

TEST_F(KingRoutesTest, BaseWeightsOfOverlappingRunsTakeTheLaterRun) {
    // On five columns the runs of the two top corners cover the same three cells.
    LoadRows(game, {"H...H", "..a..", ".aKa.", "..a..", "H...H"});
    // A run weighs 3 beside its corner, then 2, then 1. On the top edge the left corner gives
    // columns 2 to 4 the weights 3, 2, 1, and the right corner then overwrites them with 1, 2, 3.
    // Column 2 ends at 1 and column 4 at 3, so neither the larger nor the smaller weight is kept,
    // just the last.
    classic.attacker().SetBaseWeights(1);
    // Corners and the cells round the King are not written: they keep the load's 10.
    EXPECT_EQ(Table(game, classic.analysis().attacker.baseWeight),
              (std::vector<std::vector<int>>{{10, 1, 2, 3, 10},
                                             {1, 2, 10, 2, 1},
                                             {2, 10, 10, 10, 2},
                                             {3, 2, 10, 2, 3},
                                             {10, 1, 2, 3, 10}}));
}

TEST_F(KingRoutesTest, BaseWeightsBesideTheKingAndOnReachableEdges) {
    LoadRows(game, {"H......H", "..K.....", "..a.....", "........", "........", "........",
                    "...d....", "H......H"});
    classic.attacker().SetBaseWeights(1);
    auto ra0 = [&](int r, int c) {
        return classic.analysis().attacker.baseWeight[Board::Index(r, c)];
    };
    EXPECT_EQ(ra0(2, 2), 4) << "diagonal to a corner, then beside the King";
    // The piece that reaches (1,3) is the King itself, one step up, since its cell counts as a
    // defender's. The edge rule comes after the King rule, so 4 becomes 3.
    EXPECT_EQ(ra0(1, 3), 3) << "beside the King, then an edge cell a defender reaches";
    // As the third cell from the left corner it would weigh 1, which is what (8,5), third from the
    // right corner, keeps.
    EXPECT_EQ(ra0(8, 4), 3) << "the defender below reaches the bottom edge";
    EXPECT_EQ(ra0(8, 5), 1) << "near the corner only";
    EXPECT_EQ(ra0(3, 3), 10) << "beside the King but taken";
}

TEST_F(KingRoutesTest, RouteTacticLines) {
    // Beside a corner: the direct line, with nothing to credit.
    LoadRows(game, {"HK.a..H", ".......", "...a...", ".......", ".......", ".......", "H.....H"});
    auto added = testing::AttackerChangesOf(classic.attacker(),
                                            [&] { classic.attacker().KingRouteTactic(); });
    EXPECT_EQ(added.lines, std::vector<std::string>{"99999 King can go Home direct, block="});
    // The route is empty here, so nothing follows "block=" and no cell is credited. The base
    // weights are rewritten all the same: a reachable edge cell weighs 3 after SetBaseWeights(1)
    // and 3000 here.
    EXPECT_EQ(added.added, classic::CellTable{});
    EXPECT_EQ(classic.analysis().attacker.baseWeight[Board::Index(1, 3)], 3000)
        << "the direct run's weight: a reachable edge";

    // No route out, but two border cells in reach: the King's whole reach is credited twice.
    LoadRows(game, {"H.a.a.H", ".a.K.a.", "..a.a..", "..a.a..", "..a.a..", "..a.a..", "H.a.a.H"});
    added = testing::AttackerChangesOf(classic.attacker(),
                                       [&] { classic.attacker().KingRouteTactic(); });
    EXPECT_EQ(added.lines, (std::vector<std::string>{"0400 King can go to border at: 0104",
                                                     "0400 King can go to border at: 0704"}));
    // Each of the two lines credits a reachable cell with its base weight plus 400, wherever the
    // border cell lies. (4,4) is on the way to (7,4) but not to (1,4), and still gets both
    // credits, 820 in all.
    EXPECT_EQ(added.At(4, 4), 2 * (10 + 400)) << "weight left from the load";
    EXPECT_EQ(added.At(2, 3), 2 * (400 + 400)) << "beside the King: 4 × 100";
    EXPECT_EQ(added.At(3, 3), 0) << "not in the King's reach";
}

}  // namespace
}  // namespace corvantis
