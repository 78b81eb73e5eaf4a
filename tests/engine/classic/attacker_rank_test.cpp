// The attacker's ranking and its move: the credits, the move filter, the scores and their clamp,
// the tie group, and what the board does when the attacker cannot move.
#include <gtest/gtest.h>

#include <map>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/analysis_changes.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;
using testing::RowsOf;

// Fixture for checking the ranking at each of its stages. A test loads a position as text rows
// with 1-based cells, runs one step of the attacker or its full move, and then reads what that
// step left in the analysis: the move list, the cell ranks, the scored list and the tie group.
// Each load replaces the position before it, so one fixture can serve several cases in a row.
class AttackerRankTest : public ::testing::Test {
protected:
    // With the reply off, the computer makes no move unless a test calls for one, so the lists
    // still describe the loaded position when they are read. Only the test of the automatic answer
    // turns it back on.
    AttackerRankTest() { game.SetAutoReply(false); }

    const classic::AttackerAnalysis& analysis() const { return classic.analysis().attacker; }
    int RA(int r, int c) const { return analysis().rank[Board::Index(r, c)]; }
    // Compares the last nine characters, the "from>to" part such as 0103>0203, and so finds a move
    // whatever its score and penalty are and however many digits they take.
    bool Listed(const std::string& fromTo) const {
        for (const std::string& line : analysis().scored.Lines()) {
            if (line.size() >= 9 && line.substr(line.size() - 9) == fromTo) return true;
        }
        return false;
    }

    // Declaration order matters: the game is built with the host's address and the players with a
    // reference to the game, so each must exist before the next and be destroyed after it.
    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

// Four attackers below a King who has a free run along the top edge: each can step into the
// run, and all four moves clamp to the best score.
const std::vector<std::string> kRunBlockers = {"H.....KdH", ".........", "..aaaa...",
                                               ".........", ".........", ".........",
                                               ".........", ".........", "H.......H"};

// Each cell named in the list gains its base weight plus the rank, once per mention. 0202 stands
// there twice, so it gains 2 * (base + 50), while the blank item between the commas credits
// nothing. A rank of 0 still adds the base weight, and an empty cell text still leaves its line in
// the reasons.
TEST_F(AttackerRankTest, CandidateCreditsEveryItemWithItsBaseWeight) {
    LoadRows(game, {"H...H", ".....", "..K..", ".....", "H...H"});
    const classic::AttackerAnalysis& a = analysis();
    const testing::AttackerChanges added = testing::AttackerChangesOf(classic.attacker(), [&] {
        classic.attacker().AddAttackerCandidate("0202,0202, ,0303", 50,
                                                "twice, a blank, a cell text");
        classic.attacker().AddAttackerCandidate("", 99999, "no cell");
        classic.attacker().AddAttackerCandidate("0101", 0, "rank 0");
    });
    EXPECT_EQ(added.At(2, 2), 2 * (a.baseWeight[Board::Index(2, 2)] + 50));
    EXPECT_EQ(added.At(3, 3), a.baseWeight[Board::Index(3, 3)] + 50);
    EXPECT_EQ(added.At(1, 1), a.baseWeight[Board::Index(1, 1)]);
    // The lines come back in text order, with ranks padded to at least four digits, which is why
    // the call made last is listed first.
    EXPECT_EQ(added.lines,
              (std::vector<std::string>{"0000 rank 0", "0050 twice, a blank, a cell text",
                                        "99999 no cell"}));
}

// An attacker counts as captured on a cell when one neighbour closes it for the defenders and a
// defender or the King can move to the opposite one. In the first case the defender on (3,2)
// stands beside (3,3), and the one on (5,4) can go up its column to (3,4), so the answer is 1.
// Without that second defender it is 0.
TEST_F(AttackerRankTest, WouldBeCaptured) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int row, col, expected;
    };
    const Case cases[] = {
        {"a defender beside it and one that reaches the far side",
         {"H.....H", ".......", ".da....", ".......", "...d...", ".....K.", "H.....H"},
         3,
         3,
         1},
        {"the far side out of reach",
         {"H.....H", ".......", ".da....", ".......", ".......", ".....K.", "H.....H"},
         3,
         3,
         0},
        {"the corner counts as a defender",
         {"Ha....H", ".......", ".......", "..d....", ".......", ".....K.", "H.....H"},
         1,
         2,
         1},
        {"the King beside it, the far side out of reach",
         {"H.....H", ".......", "...K...", "...a...", ".......", ".......", "H.....H"},
         4,
         4,
         0},
        {"the King's own moves reach the far side",
         {"H.....H", ".......", ".......", "..da..K", ".......", ".......", "H.....H"},
         4,
         4,
         1},
        {"the King beside it, a defender reaching the far side",
         {"H.....H", ".......", "...K...", "...a...", ".......", "...d...", "H.....H"},
         4,
         4,
         1},
    };
    for (const Case& c : cases) {
        LoadRows(game, c.rows);
        EXPECT_EQ(classic.attacker().WouldBeCaptured(c.row, c.col), c.expected) << c.what;
    }
    EXPECT_EQ(classic.attacker().WouldBeCaptured(0, 3), 0) << "off the board";
}

// Moves are collected first and filtered afterwards, so a dropped move is still in the move list
// but missing from the scored one. The two lists write a move differently: "0203 <0103" puts the
// target first, "0103>0203" the source.
TEST_F(AttackerRankTest, MovesIntoCaptureOrOpeningARunAreDropped) {
    // The attacker on (1,3) closes the King's run to the left; the defender on (1,7) the other.
    LoadRows(game, {"H.a.K.d.H", ".........", ".........", ".........", "....a....", ".........",
                    ".........", ".........", "H.......H"});
    classic.attacker().GetAttackerRank();
    const std::vector<std::string> moves = analysis().moves.Lines();
    EXPECT_NE(std::find(moves.begin(), moves.end(), "0203 <0103"), moves.end());
    EXPECT_FALSE(Listed("0103>0203")) << "leaving the edge opens the run";
    EXPECT_FALSE(Listed("0103>0102")) << "between the corner and a cell the King reaches";
    // On (1,4) the attacker has the King on its right, but no defender reaches (1,3) on its left,
    // so the capture filter lets the move pass.
    EXPECT_TRUE(Listed("0103>0104")) << "still closing the run, next to the King";
    // (5,5) is the centre: no attacker goes there, though it is in reach.
    EXPECT_EQ(std::find(moves.begin(), moves.end(), "0505 <0505"), moves.end());
    for (const std::string& line : moves) EXPECT_NE(line.substr(0, 4), "0505") << line;
}

// The score is penalty - rank + 99999, held within 0 to 99999, and the lowest score is the best.
// With penalty 0, a target ranked 100500 would give -501 and is stored as 0, so very good targets
// become equal and form a tie.
TEST_F(AttackerRankTest, ScoresClampToFiveDigits) {
    // The run cells carry more than 99999: their moves clamp to 00000, penalties 0 throughout.
    LoadRows(game, kRunBlockers);
    classic.attacker().GetAttackerRank();
    ASSERT_FALSE(analysis().scored.empty());
    // Equal scores and penalties leave the order to the cell text, so the move from the leftmost
    // attacker comes first.
    EXPECT_EQ(analysis().scored.Lines()[0], "00000 00000 0303>0103");
    EXPECT_GT(RA(1, 3), 99999);
    for (const std::string& line : analysis().scored.Lines()) {
        EXPECT_EQ(line.substr(6, 5), "00000") << line;
    }

    // A threatened attacker elsewhere makes every penalty positive; a target no tactic credits
    // scores above 99999 and clamps to it.
    LoadRows(game, {"H.......H", ".........", ".da......", ".........", "...d.....", ".........",
                    ".........", "......K..", "H.......H"});
    classic.attacker().GetAttackerRank();
    // The formula in the loop would also hold if no score ever passed the upper bound, so this
    // flag makes sure the upper clamp was really needed at least once.
    bool clampedHigh = false;
    for (const ScoredMove& scored : analysis().scored) {
        EXPECT_GT(scored.penalty, 0) << Text(scored);
        // The sum passes 99999 exactly when the penalty is larger than the target's rank. It is a
        // long long to match the LL bounds, because std::clamp takes a single type.
        const long long raw = scored.penalty - RA(scored.move.to.row, scored.move.to.col) + 99999;
        EXPECT_EQ(scored.score, std::clamp(raw, 0LL, 99999LL)) << Text(scored);
        clampedHigh |= raw > 99999;
    }
    EXPECT_TRUE(clampedHigh);
}

// With 400 seeds and four equal moves, about 100 picks each are expected, with a standard
// deviation near 8.7. The limits of 61 to 139 leave more than four deviations on either side, and
// as the seeds are fixed the result does not vary between runs.
TEST_F(AttackerRankTest, TieGroupIsChosenUniformly) {
    std::map<std::string, int> chosen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // The move changes the board, so the position is loaded again for each seed.
        LoadRows(game, kRunBlockers);
        classic.Seed(seed);
        classic.attacker().MakeRedAutoMove();
        ASSERT_EQ(analysis().best.Lines(),
                  (std::vector<std::string>{"0103 0303 00000", "0104 0304 00000", "0105 0305 00000",
                                            "0106 0306 00000"}));
        const auto rows = RowsOf(game);
        // The top row alone identifies the move, since each of the four puts its attacker on a
        // different cell of it: the move to (1,3) gives "H.a...KdH".
        ++chosen[rows[0]];
    }
    // A move that is never picked has no key in the map and would escape the loop below, so the
    // number of keys is checked first.
    ASSERT_EQ(chosen.size(), 4u) << "each move of the group is played";
    for (const auto& [row, count] : chosen) {
        EXPECT_GT(count, 60) << row;
        EXPECT_LT(count, 140) << row;
    }
}

// Score and penalty are padded to five digits but may grow wider, which moves the cells further
// along the line. The move played must still be the one the entry holds.
TEST_F(AttackerRankTest, WidePenaltiesShiftNeitherCell) {
    // Diagonal stripes of attacker, empty, defender: every attacker is threatened twice.
    std::vector<std::string> rows;
    for (int r = 1; r <= 14; ++r) {
        std::string row;
        for (int c = 1; c <= 14; ++c) row += "a.d"[(r + c) % 3];
        rows.push_back(row);
    }
    // (7,7) held a defender, as 14 % 3 is 2, so putting the King there leaves the stripes as they
    // were.
    rows[6][6] = 'K';
    LoadRows(game, rows);
    classic.attacker().GetAttackerRank();
    ASSERT_FALSE(analysis().scored.empty());
    const std::string first = analysis().scored.Lines()[0];
    // Five digits of score, six of penalty, nine for the move and two blanks make 22; a five-digit
    // penalty would give 21.
    ASSERT_EQ(first.size(), 22u) << "a six-digit penalty: " << first;
    EXPECT_EQ(first.substr(6, 6), std::to_string(analysis().scored[0].penalty));
    classic.Seed(3);
    classic.attacker().MakeRedAutoMove();
    // Whichever line was chosen, the move on the board is one the list holds.
    const Board& b = game.board();
    int moved = 0;
    for (const ScoredMove& scored : analysis().scored) {
        const Move& m = scored.move;
        // A played move leaves its source empty and an attacker on its target. Other moves of the
        // same piece still have an empty target, and those of other pieces an occupied source, so
        // exactly one entry fits.
        if (b.at(m.from.row, m.from.col) == CellEmpty && b.at(m.to.row, m.to.col) == CellAttacker) {
            ++moved;
        }
    }
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(game.Undo().size(), 1u);
}

// The attacker on (2,3) has defenders above, left and right, so (3,3) is its only target. There it
// would stand beside the defender on (3,2), while the one on (2,4) can drop to (3,4) and close the
// other side.
TEST_F(AttackerRankTest, NoMoveWhenEveryMoveIsDropped) {
    // The one attacker's one move puts it between a defender and a cell a defender reaches.
    LoadRows(game, {"H.d..H", ".dad..", ".d....", "..K...", "......", "H....H"});
    const auto before = RowsOf(game);
    classic.attacker().MakeRedAutoMove();
    // The move was found and then dropped, so an empty scored list, not an empty move list, is
    // what leads to the message.
    EXPECT_EQ(analysis().moves.Lines(), std::vector<std::string>{"0303 <0203"});
    EXPECT_TRUE(analysis().scored.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt,
              "No move for the Attacker\nClick Reset to start another Game");
    EXPECT_EQ(host.messages[0].style, "Vbcritical+vbok");
    EXPECT_EQ(RowsOf(game), before);
    EXPECT_TRUE(game.Undo().empty());
    EXPECT_TRUE(game.BoardEnabled()) << "the game goes on";
    EXPECT_FALSE(game.GameOver());
}

TEST_F(AttackerRankTest, AFinishedGameKeepsItsBoardDisabled) {
    // The King reaches Home; the computer attacker then makes no move and says nothing.
    LoadRows(game, {"H.K...H", ".......", ".......", "...a...", ".......", ".......", "H.....H"});
    game.PointerOverBoard(1, 3);
    game.PressOnBoard(MouseButton::Left, 1, 3);
    game.PointerOverBoard(1, 1);
    // The release takes no cell of its own; the pointer call before it names the corner as the
    // place to drop.
    game.ReleaseOnBoard(MouseButton::Left);
    ASSERT_TRUE(game.GameOver());
    const auto over = RowsOf(game);
    // Counted after the win, so that only a message from the attacker's call would make a
    // difference.
    const std::size_t messages = host.messages.size();
    classic.attacker().MakeRedAutoMove();
    EXPECT_EQ(RowsOf(game), over);
    EXPECT_EQ(host.messages.size(), messages);
    EXPECT_FALSE(game.BoardEnabled());

    // A move that captures the King ends the game too.
    LoadRows(game, {"H.aK.H", "...a..", "....a.", "......", "......", "H....H"});
    // The attacker on (3,5) goes up to (1,5). With (1,3), (2,4) and the edge, that closes the King
    // in.
    classic.attacker().MakeRedAutoMove();
    EXPECT_EQ(RowsOf(game)[0], "H.aKaH");
    EXPECT_TRUE(game.GameOver());
    EXPECT_FALSE(game.BoardEnabled());
}

TEST_F(AttackerRankTest, APersonsMoveIsAnswered) {
    game.SetAutoReply(true);
    LoadRows(game, {"H......H", "..a.....", "........", "...K....", "........", "......a.",
                    "........", "H......H"});
    game.PointerOverBoard(4, 4);
    game.PressOnBoard(MouseButton::Left, 4, 4);
    game.PointerOverBoard(4, 6);
    game.ReleaseOnBoard(MouseButton::Left);
    EXPECT_EQ(game.Undo().size(), 2u) << "the person's move and the answer";
    ASSERT_GE(game.eventLog().size(), 2u);
    EXPECT_EQ(game.eventLog()[0].text.substr(0, 16), "  Player 2 Move ");
    EXPECT_TRUE(game.BoardEnabled());
}

// The lists keep entries, not lines: their order must be the text order of the lines the game
// shows, however wide a number grows.
TEST(RankedListTest, EntriesSortAsTheirLinesWould) {
    const Move a{{1, 4}, {3, 4}}, b{{12, 13}, {14, 13}}, c{{1, 4}, {1, 2}};
    // Padding stops at four digits here, so text order and number order part beyond it: "10000"
    // comes before "9999". Labels that start alike, and an empty one, test the comparison once the
    // ranks are equal.
    const std::vector<TacticLine> tactics = {
        {9999, "0101, x"}, {99999, "block"}, {9999, "0101,"},
        {100, "z"},        {100, "a"},       {0, "rank 0"},
        {10000, "wider"},  {99999, ""},      {-5, "below nothing"},
    };
    // At equal scores the penalties sort as text too: 100000, 12345, 123456, 99999. A plain
    // comparison of the numbers would give another order.
    const std::vector<ScoredMove> scored = {
        {99950, 50, a}, {99999, 123456, b}, {99999, 99999, b}, {99999, 12345, b},
        {0, 0, c},      {0, 0, a},          {99950, 50, c},    {99999, 100000, a},
    };
    const std::vector<RandomCandidate> random = {{37, a}, {37, c}, {9997, b}, {0, b}, {12345, a}};
    const std::vector<TiedMove> tied = {{a, 0}, {c, 0}, {a, 99999}, {b, 5}};
    const std::vector<ListedMove> listed = {{a}, {b}, {c}};

    // Tries each pair both ways, and each entry against itself, where neither side may come first.
    // It returns the first pair that disagrees, so a failure names the two lines.
    auto sortsAsText = [](const auto& entries) {
        for (const auto& x : entries) {
            for (const auto& y : entries) {
                if (TextBefore(x, y) != (Text(x) < Text(y))) return Text(x) + " / " + Text(y);
            }
        }
        // Written as std::string() because both returns of the lambda must have the same deduced
        // type.
        return std::string();
    };
    EXPECT_EQ(sortsAsText(tactics), "");
    EXPECT_EQ(sortsAsText(scored), "");
    EXPECT_EQ(sortsAsText(random), "");
    EXPECT_EQ(sortsAsText(tied), "");
    EXPECT_EQ(sortsAsText(listed), "");

    EXPECT_EQ(Text(tactics[1]), "99999 block");
    EXPECT_EQ(Text(scored[0]), "99950 00050 0104>0304");
    EXPECT_EQ(Text(scored[1]), "99999 123456 1213>1413");
    EXPECT_EQ(Text(random[0]), "0037 0104>0304");
    EXPECT_EQ(Text(tied[0]), "0304 0104 00000");
    EXPECT_EQ(Text(listed[1]), "1413 <1213");

    // A sorted list keeps equal lines in the order they came, an unsorted one everything.
    RankedList<TacticLine> sorted(ListOrder::Sorted);
    for (const TacticLine& t : tactics) sorted.Add(t);
    std::vector<std::string> texts;
    texts.reserve(tactics.size());
    for (const TacticLine& t : tactics) texts.push_back(Text(t));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(sorted.Lines(), texts);
    RankedList<ScoredMove> assigned(ListOrder::Sorted);
    // Assign fills the list in one go instead of entry by entry, and must end in the same order as
    // Add.
    assigned.Assign(scored);
    std::vector<std::string> scoredTexts;
    scoredTexts.reserve(scored.size());
    for (const ScoredMove& s : scored) scoredTexts.push_back(Text(s));
    std::sort(scoredTexts.begin(), scoredTexts.end());
    EXPECT_EQ(assigned.Lines(), scoredTexts);
    RankedList<ListedMove> inOrder(ListOrder::Insertion);
    // Added with the later text first: a sorted list would swap the two, an insertion list must
    // not.
    for (const ListedMove& l : {listed[1], listed[0]}) inOrder.Add(l);
    EXPECT_EQ(inOrder.Lines(), (std::vector<std::string>{"1413 <1213", "0304 <0104"}));
}

}  // namespace
}  // namespace corvantis
