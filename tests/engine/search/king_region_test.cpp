// The King's region kept move by move is the region flooded afresh after every move: an
// attacker's that cuts it in two, one that leaves a cell and opens it onto the ground beyond,
// the attackers a defender takes, and the moves that leave it alone.
#include <gtest/gtest.h>

#include <random>

#include "engine/rules/rule_set.h"
#include "engine/search/king_region.h"
#include "tests/support/position.h"

namespace corvantis::search {
namespace {

using rules::Position;
using rules::Side;

// Every legal move of `p` that plays on: the region kept from `p`'s is the one flooded after the
// move.
::testing::AssertionResult KeptAsFlooded(Position p, const std::string& where) {
    const KingRegion before = FindKingRegion(p);
    rules::MoveList moves;
    p.GenerateMoves(moves);
    for (int i = 0; i < moves.size; ++i) {
        rules::Undo undo;
        p.Make(moves.moves[static_cast<std::size_t>(i)], undo);
        // A move that ends the game is never judged.
        if (p.outcome() != rules::Outcome::None) {
            p.Unmake(undo);
            continue;
        }
        KingRegion kept;
        if (!MayChangeRegion(p, undo) || !UpdateKingRegion(p, undo, before, kept)) kept = before;
        const KingRegion flooded = FindKingRegion(p);
        if (kept != flooded) {
            return ::testing::AssertionFailure()
                   << where << " (" << p.rules().name << "), move " << i << ": kept " << kept.cells
                   << " cells, " << kept.homes << " ways out; flooded " << flooded.cells << ", "
                   << flooded.homes;
        }
        p.Unmake(undo);
    }
    return ::testing::AssertionSuccess();
}

Position FromLine(const std::string& layout, Side side, const rules::RuleSet& rules) {
    Board board;
    board.SetupBoard(std::stoi(layout.substr(0, 2)), std::stoi(layout.substr(2, 2)));
    board.DecodeBoardState(std::string_view(layout).substr(4));
    return Position::FromBoard(board, side, rules);
}

TEST(KingRegionTest, SmallCuts) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Side toMove;
    };
    const std::vector<Case> cases = {
        // The attacker on the right closes the gap at the top row's end.
        {"a wall closed",
         {"H...a.H", "....a..", "....a..", ".K..a..", "....a..", "....a..", "Ha....H"},
         Side::Attackers},
        // A wall's attacker steps out, or is taken, and the far side joins.
        {"a wall opened",
         {"H...a.H", "....a..", "...da..", ".K..ad.", "....a..", "....a..", "H...a.H"},
         Side::Defenders},
        {"a wall stepped out of",
         {"H...a.H", "....a..", "....a..", ".K..a..", "....a..", "....a..", "H...a.H"},
         Side::Attackers},
        {"a box",
         {"H.....H", "..aaa..", ".a...a.", ".a.K.a.", ".a...a.", "..a.a..", "H..a..H"},
         Side::Attackers},
        {"a diagonal chain",
         {"H..a..H", "..a....", ".a.....", "...K...", ".......", ".......", "H.....H"},
         Side::Attackers},
    };
    for (const Case& c : cases) {
        for (const testing::Turn turn : testing::kAllTurns) {
            for (const rules::RuleSet& set : rules::AllRuleSets()) {
                EXPECT_TRUE(
                    KeptAsFlooded(testing::PositionOf(testing::Turned(c.rows, turn), c.toMove, set),
                                  std::string(c.name) + ", " + testing::NameOf(turn)));
            }
        }
    }
}

// Random games from the shipped layouts, and random crowded positions, where walls form and
// break at every other move.
TEST(KingRegionTest, RandomGamesAndPositions) {
    std::mt19937 rng(20261219);
    for (const char* name : {"patf.txt", "brandubh7.txt", "tablut9.txt", "hnefatafl11.txt",
                             "hnefatafl13.txt", "crowded14.txt", "lategame.txt"}) {
        const std::string line = testing::DataLayout(name);
        for (const rules::RuleSet& set : rules::AllRuleSets()) {
            // The standard sets need an odd board for their throne.
            if (!set.house && std::stoi(line.substr(0, 2)) % 2 == 0) continue;
            Position p = FromLine(line, set.firstToMove, set);
            for (int ply = 0; ply < 120 && p.outcome() == rules::Outcome::None; ++ply) {
                ASSERT_TRUE(KeptAsFlooded(p, std::string(name) + ", ply " + std::to_string(ply)));
                rules::MoveList moves;
                p.GenerateMoves(moves);
                if (moves.size == 0) break;
                rules::Undo undo;
                p.Make(moves.moves[std::uniform_int_distribution<int>(0, moves.size - 1)(rng)],
                       undo);
            }
        }
    }
    std::uniform_int_distribution<int> size(3, 14);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int n = 0; n < 1500; ++n) {
        const int rows = size(rng), cols = size(rng);
        const testing::CellShares shares{0.15 + u(rng) * 0.4, u(rng) * 0.25, 0.0};
        const CellRef king{std::uniform_int_distribution<int>(1, rows)(rng),
                           std::uniform_int_distribution<int>(1, cols)(rng)};
        const std::string line = testing::RandomLayoutLine(rng, rows, cols, shares, king);
        for (const Side side : {Side::Attackers, Side::Defenders}) {
            ASSERT_TRUE(KeptAsFlooded(FromLine(line, side, rules::kCorvantisRules), line));
        }
    }
}

}  // namespace
}  // namespace corvantis::search
