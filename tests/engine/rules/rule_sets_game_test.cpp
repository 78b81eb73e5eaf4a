// The game plays every rule set as the rules core and the referee judge it: seeded games of
// random legal moves, played through the game's own operations and on the core's position side
// by side, leave the same position after every move, and end when and as the referee says (the
// game's own rules knowing no end by repetition or by a side without a move).
#include <gtest/gtest.h>

#include <random>

#include "engine/game.h"
#include "engine/rules/referee.h"
#include "tests/support/position.h"

namespace corvantis::rules {
namespace {

struct SetLayout {
    const RuleSet& rules;
    const char* layout;
};

class RuleSetGamesTest : public ::testing::TestWithParam<SetLayout> {};

TEST_P(RuleSetGamesTest, SeededGamesEndAsTheRefereeSays) {
    const RuleSet& set = GetParam().rules;
    const std::string layout = testing::DataLayout(GetParam().layout);
    int ended = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Game game;
        game.SetRules(set);
        ASSERT_TRUE(game.StartLayout(layout, GetParam().layout));
        Position p = game.RulesPosition(set.firstToMove);
        Referee referee;
        referee.Start(p);
        std::mt19937 random(seed);
        const std::string where = std::string(set.name) + ", seed " + std::to_string(seed);
        for (int ply = 0; ply < 300; ++ply) {
            MoveList moves;
            p.GenerateMoves(moves);
            ASSERT_GT(moves.size, 0) << where << ": the game goes on without a move";
            const Move m = moves.moves[random() % static_cast<unsigned>(moves.size)];
            const int from = FromOf(m), to = ToOf(m);
            const bool attackers = p.toMove() == Side::Attackers;
            Undo undo;
            p.Make(m, undo);
            const GameResult result = referee.Played(p, undo);
            if (attackers) {
                game.PlayAttackerMove(RowOf(from), ColOf(from), RowOf(to), ColOf(to));
            } else {
                game.PlayDefenderMove(RowOf(from), ColOf(from), RowOf(to), ColOf(to));
            }
            ASSERT_EQ(game.LayoutLine(), p.LayoutLine()) << where << ", ply " << ply;
            if (set.house) {
                // The game's own rules end only where a move does.
                ASSERT_EQ(game.GameOver(), p.end() != End::None) << where;
                if (game.GameOver()) {
                    EXPECT_EQ(game.Result(), ResultOf(p.end())) << where;
                    ++ended;
                    break;
                }
                continue;
            }
            ASSERT_EQ(game.Result(), result) << where << ", ply " << ply;
            if (result.over()) {
                ++ended;
                break;
            }
        }
    }
    // Some games end before the limit, so that the ends are compared too.
    EXPECT_GT(ended, 1) << set.name;
}

std::string NameOf(const ::testing::TestParamInfo<SetLayout>& param) {
    return param.param.rules.name;
}

INSTANTIATE_TEST_SUITE_P(EverySet, RuleSetGamesTest,
                         ::testing::Values(SetLayout{kCorvantisRules, "patf.txt"},
                                           SetLayout{kCopenhagenRules, "hnefatafl11.txt"},
                                           SetLayout{kFetlarRules, "hnefatafl11.txt"},
                                           SetLayout{kBrandubhRules, "brandubh7.txt"},
                                           SetLayout{kTablutRules, "tablut9.txt"}),
                         NameOf);

}  // namespace
}  // namespace corvantis::rules
