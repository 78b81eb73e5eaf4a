// The number of move sequences of one to three moves from each rule set's own layout, the set's
// first mover to move, and from the late-game position (where captures, the throne's, the
// shieldwall and the ends come into play) for both sides: a change of any rule of a set changes
// them, so none can slip in unnoticed. A change meant to alter a rule updates them with its
// reason.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "tests/support/position.h"

namespace corvantis::rules {
namespace {

TEST(RuleSetPerftTest, EachSetsOwnLayoutIsPinned) {
    struct Case {
        const RuleSet& rules;
        const char* layout;
        std::uint64_t perft[3];
    };
    const Case cases[] = {
        {kCorvantisRules, "patf.txt", {60, 6900, 440056}},
        {kCopenhagenRules, "hnefatafl11.txt", {116, 6788, 806344}},
        {kFetlarRules, "hnefatafl11.txt", {116, 6788, 806344}},
        {kBrandubhRules, "brandubh7.txt", {40, 960, 39512}},
        {kTablutRules, "tablut9.txt", {80, 4400, 353200}},
    };
    for (const Case& c : cases) {
        Game game;
        game.SetRules(c.rules);
        ASSERT_TRUE(game.StartLayout(testing::DataLayout(c.layout), c.layout)) << c.rules.name;
        Position p = game.RulesPosition(c.rules.firstToMove);
        for (int depth = 1; depth <= 3; ++depth) {
            EXPECT_EQ(Perft(p, depth), c.perft[depth - 1]) << c.rules.name << ", depth " << depth;
        }
    }
}

TEST(RuleSetPerftTest, TheLateGameUnderEverySetIsPinned) {
    struct Case {
        const RuleSet& rules;
        std::uint64_t defenders, attackers;  // three moves from either side
    };
    const Case cases[] = {
        {kCorvantisRules, 1933972, 5156904}, {kCopenhagenRules, 1933741, 5156691},
        {kFetlarRules, 1933741, 5156691},    {kBrandubhRules, 1921222, 5115549},
        {kTablutRules, 1964399, 5397583},
    };
    for (const Case& c : cases) {
        Game game;
        game.SetRules(c.rules);
        ASSERT_TRUE(game.StartLayout(testing::DataLayout("lategame.txt"), "lategame.txt"));
        Position defenders = game.RulesPosition(Side::Defenders);
        Position attackers = game.RulesPosition(Side::Attackers);
        EXPECT_EQ(Perft(defenders, 3), c.defenders) << c.rules.name;
        EXPECT_EQ(Perft(attackers, 3), c.attackers) << c.rules.name;
    }
}

}  // namespace
}  // namespace corvantis::rules
