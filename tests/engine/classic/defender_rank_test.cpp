// The computer defender: its tactics' scores, the ranked moves and their order, and what its
// move does when the ranking ends the game or finds nothing to score.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;
using testing::RowsOf;

class DefenderRankTest : public ::testing::Test {
protected:
    DefenderRankTest() { game.SetAutoReply(false); }

    const classic::DefenderAnalysis& analysis() const { return classic.analysis().defender; }
    int RD(int r, int c) const { return analysis().rank[Board::Index(r, c)]; }
    template <typename List>
    static bool HasLine(const List& list, const std::string& line) {
        const std::vector<std::string> lines = list.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The lines of `List1D` that move to the cell, in list order.
    std::vector<std::string> MovesTo(const std::string& cell) const {
        std::vector<std::string> lines;
        for (const std::string& line : analysis().scored.Lines()) {
            if (line.substr(17) == cell) lines.push_back(line);
        }
        return lines;
    }

    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

TEST_F(DefenderRankTest, AvoidCaptureUnlessTheCellIsARisk) {
    // The King has attackers on three sides; it and the defender below can fill the fourth.
    LoadRows(game, {"H.....H", ".......", "...a...", "..aKa..", ".......", "...d...", "H.....H"});
    classic.defender().GetDefenderRank();
    EXPECT_TRUE(HasLine(analysis().reasons, "9999 0504, Avoid capture"));
    ASSERT_FALSE(analysis().scored.empty());
    EXPECT_EQ(analysis().scored.Lines()[0].substr(12), "0404>0504")
        << "the best move fills the gap";

    // An attacker beside the cell and one that reaches its other side: the cell scores 1.
    LoadRows(game, {"H.....H", ".......", "...a...", "..aKa..", "..a....", "...d...", "H...a.H"});
    classic.defender().GetDefenderRank();
    EXPECT_TRUE(HasLine(analysis().reasons, "9999 0504, Avoid capture"));
    EXPECT_EQ(RD(5, 4), 1);
    EXPECT_EQ(MovesTo("0504"),
              (std::vector<std::string>{"99998 00000 0404>0504", "99998 00000 0604>0504"}));
}

TEST_F(DefenderRankTest, CaptureRiskCountsCornersButNotTheKingsCorner) {
    // An attacker reaches (1,3): beside the corner (1,7) a defender would be closed in; beside the
    // corner the King has reached it would not.
    LoadRows(game, {"K.....H", ".......", "..a.a..", ".......", ".......", ".......", "H.....H"});
    EXPECT_FALSE(classic.defender().DefenderWouldBeCaptured(1, 2));
    EXPECT_TRUE(classic.defender().DefenderWouldBeCaptured(1, 6));
    EXPECT_FALSE(classic.defender().DefenderWouldBeCaptured(2, 2)) << "nothing on either side";
}

TEST_F(DefenderRankTest, CaptureRedScoresMoreBesideACorner) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        classic::Defender::RedCapture capture;
        std::string line;
    };
    const Case cases[] = {
        {"the corner is the second defender",
         {"Ha....H", ".......", "..d....", ".......", ".......", ".....K.", "H.....H"},
         {1, 3, 5000},
         "5000 0103, Capture Red"},
        {"away from the corners",
         {"H.....H", ".......", "da.....", ".......", "..d....", ".....K.", "H.....H"},
         {3, 3, 500},
         "0500 0303, Capture Red"},
    };
    for (const Case& c : cases) {
        LoadRows(game, c.rows);
        const classic::Defender::RedCapture found = classic.defender().FindRedCapture();
        EXPECT_EQ(found.row, c.capture.row) << c.what;
        EXPECT_EQ(found.col, c.capture.col) << c.what;
        EXPECT_EQ(found.score, c.capture.score) << c.what;
        EXPECT_EQ(game.board().at(1, 1), CellHome) << "corners put back";
        classic.defender().GetDefenderRank();
        EXPECT_TRUE(HasLine(analysis().reasons, c.line)) << c.what;
    }
    LoadRows(game, {"H.....H", ".......", ".a.....", ".......", ".......", ".....K.", "H.....H"});
    EXPECT_EQ(classic.defender().FindRedCapture().score, 0);
}

TEST_F(DefenderRankTest, EqualScoresGoByOriginRowThenColumn) {
    // The King, and defenders to the left, right and below, can all fill the gap.
    LoadRows(game, {"H.....H", ".......", "...a...", "..aKa..", "d.....d", ".......", "H..d..H"});
    classic.defender().GetDefenderRank();
    const auto lines = MovesTo("0504");
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> origins;
    origins.reserve(lines.size());
    for (const std::string& line : lines) origins.push_back(line.substr(12, 4));
    EXPECT_EQ(origins, (std::vector<std::string>{"0404", "0501", "0507", "0704"}));
}

TEST_F(DefenderRankTest, OnlyTheKingIsListedForTheCentre) {
    LoadRows(game, {"H.....H", "...d...", ".......", ".K.....", ".......", ".......", "H..a..H"});
    classic.defender().GetDefenderRank();
    EXPECT_TRUE(HasLine(analysis().moves, "0404 <0402"));
    EXPECT_FALSE(HasLine(analysis().moves, "0404 <0204"));
    EXPECT_TRUE(HasLine(analysis().moves, "0504 <0204")) << "moves beyond the centre stay";
}

TEST_F(DefenderRankTest, EveryBorderCellInTheKingsReachCountsOnce) {
    // Three border cells in reach; every corner walled off, so no other tactic scores here.
    LoadRows(game, {"Hd.....dH", "d.......d", "....K....", "....d....", ".........", ".........",
                    ".........", "d.......d", "Hd..a..dH"});
    classic.defender().GetDefenderRank();
    const std::vector<std::string> reasons = analysis().reasons.Lines();
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), "2000 King can move to border"), 3);
    for (const std::uint16_t t : game.reach().Targets(3, 5)) {
        EXPECT_EQ(analysis().rank[t], 6000) << CellText(Board::RowOfIndex(t), Board::ColOfIndex(t));
    }
}

TEST_F(DefenderRankTest, KingAtHomeEndsTheRanking) {
    LoadRows(game, {"H.....H", ".......", "...a...", "..aK...", ".......", "...d...", "H.....H"});
    classic.defender().GetDefenderRank();
    const auto previous = analysis().scored.Lines();
    ASSERT_FALSE(previous.empty());
    // The King on the top edge with nothing between it and the corner on its left.
    LoadRows(game, {"H..K.aH", ".......", "...a...", ".......", ".......", "...d...", "H.....H"});
    classic.defender().MakeGreenAutoMove();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "King at Home !\nClick Reset to start a new game");
    EXPECT_EQ(host.messages[0].style, "vbhappy+vbok");
    EXPECT_TRUE(game.GameOver());
    EXPECT_FALSE(game.BoardEnabled());
    EXPECT_EQ(analysis().scored.Lines(), previous) << "the lists of the last ranking stay";
    EXPECT_TRUE(game.Undo().empty()) << "no stale move is played";
}

TEST_F(DefenderRankTest, NoAttackerMoveShowsZero) {
    LoadRows(game, {"H.....H", ".......", ".......", "...K...", ".......", ".......", "H.....H"});
    classic.defender().GetDefenderRank();
    EXPECT_EQ(host.plainMessages, std::vector<std::string>{"0"});
    EXPECT_TRUE(HasLine(analysis().reasons, "9999 0000, Attacker prefered move"));
}

TEST_F(DefenderRankTest, PathAndTwoMoveTactics) {
    // A defender in the King's run along the edge; the King could also go Home in two moves.
    LoadRows(game, {"H.d.K.a.H", ".........", ".........", ".........", ".........", ".........",
                    ".........", "a........", "H.......H"});
    classic.defender().GetDefenderRank();
    EXPECT_TRUE(HasLine(analysis().reasons, "6000 0103, Remove green from King path"));
    EXPECT_GE(RD(2, 3), 6000) << "a cell the blocking defender can move to";
    EXPECT_TRUE(HasLine(analysis().reasons, "9999 King to Home in 2 moves"));
}

TEST_F(DefenderRankTest, GreenMovePlaysTheBestLine) {
    LoadRows(game, {"H.....H", ".......", "...a...", "..aKa..", ".......", "...d...", "H.....H"});
    classic.defender().MakeGreenAutoMove();
    EXPECT_EQ(RowsOf(game)[4], "...K...");
    EXPECT_EQ(game.Undo().size(), 1u);
    EXPECT_TRUE(game.BoardEnabled());
}

TEST_F(DefenderRankTest, GreenMoveWithNothingScoredPlaysAnyLegalMove) {
    classic.Seed(5);
    testing::LoadDataLayout(game, "patf.txt");
    classic.defender().GetDefenderRank();
    ASSERT_TRUE(analysis().scored.empty())
        << "the start has no scored cell in the defenders' reach";
    const std::vector<std::string> moves = analysis().moves.Lines();
    const std::string before = game.EncodeBoardState();
    classic.defender().MakeGreenAutoMove();
    ASSERT_EQ(game.Undo().size(), 1u);
    // The move made is one of the listed legal moves.
    int matches = 0;
    for (const std::string& line : moves) {
        const CellRef to = ParseCellItem(line.substr(0, 4)),
                      from = ParseCellItem(line.substr(6, 4));
        if (game.board().at(from.row, from.col) == CellEmpty &&
            game.board().at(to.row, to.col) == CellDefender) {
            ++matches;
        }
    }
    EXPECT_EQ(matches, 1) << before;
    EXPECT_TRUE(game.BoardEnabled());
}

TEST_F(DefenderRankTest, GreenMoveWithNoLegalMoveDoesNothing) {
    // The King and its defender are boxed in by attackers.
    LoadRows(game, {"H.....H", ".......", "..aa...", ".aKda..", "..aa...", ".......", "H.....H"});
    const auto before = RowsOf(game);
    classic.defender().MakeGreenAutoMove();
    EXPECT_TRUE(analysis().moves.empty());
    EXPECT_EQ(RowsOf(game), before);
    EXPECT_TRUE(game.Undo().empty());
    EXPECT_TRUE(game.BoardEnabled());
}

TEST_F(DefenderRankTest, GreenMoveThatEndsTheGameLeavesTheBoardDisabled) {
    // The King's one move is onto the edge cell beside a corner.
    LoadRows(game, {"Ha....H", ".Ka....", ".a.....", ".......", ".......", ".......", "H.....H"});
    classic.defender().MakeGreenAutoMove();
    EXPECT_EQ(RowsOf(game)[1], "K.a....");
    ASSERT_TRUE(game.GameOver());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, "King Home !\nClick Reset to start a new game");
    EXPECT_FALSE(game.BoardEnabled());
}

TEST_F(DefenderRankTest, RankOfGreenShowsThePenalty) {
    // One attacker open to capture (1000), the King home in two moves (1000), four border cells
    // in the King's reach (4 × 100).
    LoadRows(game, {"H.....H", ".......", ".da....", ".......", "...d...", ".....K.", "H.....H"});
    EXPECT_EQ(classic.analysis().rankOfGreen, "Rank of Green");
    EXPECT_EQ(classic.RankOfGreen(), "2400");
    EXPECT_EQ(classic.analysis().rankOfGreen, "2400");
}

}  // namespace
}  // namespace corvantis
