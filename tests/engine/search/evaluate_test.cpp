// The evaluation, which reads whole bit rows at once, gives what the evaluation written piece by
// piece gives, on the shipped layouts and on random positions of every size, for both sides, under
// the game's own rules and under every standard rule set; the King's region, flooded a word of
// rows at a time, is the one found cell by cell under every kind of rules; and small positions
// show what the region is cut by.
#include <gtest/gtest.h>

#include <random>

#include "engine/rules/rule_set.h"
#include "engine/search/evaluate.h"
#include "tests/support/literal_evaluation.h"
#include "tests/support/position.h"

namespace corvantis::search {
namespace {

using rules::Position;
using rules::Side;

::testing::AssertionResult SameRegion(const Position& p, const std::string& layout) {
    const KingRegion region = FindKingRegion(p), literal = literal::LiteralKingRegion(p);
    if (region.cells != literal.cells || region.homes != literal.homes ||
        region.corners != literal.corners) {
        return ::testing::AssertionFailure()
               << layout << " (" << p.rules().name << "): the King's region " << region.cells
               << " cells, " << region.homes << " ways out, cell by cell " << literal.cells << ", "
               << literal.homes;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameEvaluation(const std::string& layout) {
    Board board;
    board.SetupBoard(std::stoi(layout.substr(0, 2)), std::stoi(layout.substr(2, 2)));
    board.DecodeBoardState(std::string_view(layout).substr(4));
    // Corner rules with a throne, and the edge wins (Tablut).
    for (const rules::RuleSet* set : {&rules::kCopenhagenRules, &rules::kTablutRules}) {
        const auto checked = SameRegion(Position::FromBoard(board, Side::Attackers, *set), layout);
        if (!checked) return checked;
    }
    for (const Side side : {Side::Defenders, Side::Attackers}) {
        const auto region = SameRegion(Position::FromBoard(board, side), layout);
        if (!region) return region;
        const Position p = Position::FromBoard(board, side);
        const KingEscapes e = CountKingEscapes(p), literal = literal::LiteralKingEscapes(p);
        if (e.mobility != literal.mobility || e.now != literal.now ||
            e.twoMoves != literal.twoMoves) {
            return ::testing::AssertionFailure()
                   << layout << ": the King's escapes " << e.mobility << "/" << e.now << "/"
                   << e.twoMoves << ", written piece by piece " << literal.mobility << "/"
                   << literal.now << "/" << literal.twoMoves;
        }
        if (Evaluate(p) != literal::LiteralEvaluate(p)) {
            return ::testing::AssertionFailure()
                   << layout << ": " << Evaluate(p) << ", written piece by piece "
                   << literal::LiteralEvaluate(p);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(EvaluateTest, ShippedLayouts) {
    for (const char* name : {"patf.txt", "brandubh7.txt", "tablut9.txt", "hnefatafl13.txt",
                             "crowded14.txt", "lategame.txt"}) {
        EXPECT_TRUE(SameEvaluation(testing::DataLayout(name))) << name;
    }
}

TEST(EvaluateTest, RandomPositionsOfEverySize) {
    std::mt19937 rng(20240613);
    std::uniform_int_distribution<int> size(1, 14);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int n = 0; n < 3000; ++n) {
        const int rows = size(rng), cols = size(rng);
        const testing::CellShares shares{u(rng) * 0.45, u(rng) * 0.4, u(rng) < 0.3 ? 0.06 : 0.0};
        const CellRef king{std::uniform_int_distribution<int>(1, rows)(rng),
                           std::uniform_int_distribution<int>(1, cols)(rng)};
        ASSERT_TRUE(SameEvaluation(testing::RandomLayoutLine(rng, rows, cols, shares, king)));
    }
}

// A wall or a diagonal chain of attackers cuts the region; defenders do not, since they may move
// out of the King's way; the corners the cut leaves outside are no longer reached.
TEST(EvaluateTest, TheKingsRegionIsCutByAttackersAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int cells, homes;
        std::array<bool, 4> corners;
    };
    const std::vector<Case> cases = {
        {"an open board",
         {"H.....H", ".......", ".......", "...K...", ".......", ".......", "H.....H"},
         49,
         8,
         {true, true, true, true}},
        {"a diagonal chain shuts off the top left corner",
         {"H..a..H", "..a....", ".a.....", "a..K...", ".......", ".......", "H.....H"},
         39,
         6,
         {false, true, true, true}},
        {"defenders in the way cut nothing",
         {"H..d..H", "..d....", ".d.....", "d..K...", ".......", ".......", "H.....H"},
         49,
         8,
         {true, true, true, true}},
        {"the King shut in a box of attackers",
         {"H.....H", "..aaa..", ".a...a.", ".a.K.a.", ".a...a.", "..aaa..", "H.....H"},
         9,
         0,
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        for (const Side side : {Side::Defenders, Side::Attackers}) {
            const KingRegion region = FindKingRegion(testing::PositionOf(c.rows, side));
            EXPECT_EQ(region.cells, c.cells) << c.name;
            EXPECT_EQ(region.homes, c.homes) << c.name;
            EXPECT_EQ(region.corners, c.corners) << c.name;
        }
    }
}

// The standard sets need an odd board for their throne.
TEST(EvaluateTest, StandardSetsOnRandomOddBoards) {
    std::mt19937 rng(20251219);
    std::uniform_int_distribution<int> size(3, 6);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int n = 0; n < 1500; ++n) {
        const int rows = 2 * size(rng) + 1, cols = 2 * size(rng) + 1;
        const testing::CellShares shares{u(rng) * 0.45, u(rng) * 0.4, 0.0};
        const CellRef king{std::uniform_int_distribution<int>(1, rows)(rng),
                           std::uniform_int_distribution<int>(1, cols)(rng)};
        const std::string layout = testing::RandomLayoutLine(rng, rows, cols, shares, king);
        Board board;
        board.SetupBoard(rows, cols);
        board.DecodeBoardState(std::string_view(layout).substr(4));
        for (const rules::RuleSet& set : rules::AllRuleSets()) {
            if (set.house) continue;
            for (const Side side : {Side::Defenders, Side::Attackers}) {
                const Position p = Position::FromBoard(board, side, set);
                const KingEscapes e = CountStandardKingEscapes(p),
                                  literal = literal::LiteralStandardKingEscapes(p);
                ASSERT_EQ(e.twoMoves, literal.twoMoves) << layout << " " << set.name;
                ASSERT_EQ(e.now, literal.now) << layout << " " << set.name;
                ASSERT_EQ(e.mobility, literal.mobility) << layout << " " << set.name;
                ASSERT_EQ(Evaluate(p), literal::LiteralEvaluateStandard(p))
                    << layout << " " << set.name;
            }
        }
    }
}

}  // namespace
}  // namespace corvantis::search
