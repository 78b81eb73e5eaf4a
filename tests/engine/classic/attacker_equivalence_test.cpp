// The fast attacker ranking against the slow literal one, on the shipped layouts, on random
// positions of every size, and on positions of seeded games.
#include <gtest/gtest.h>

#include <random>

#include "engine/classic/attacker_trials.h"
#include "engine/classic/king_routes.h"
#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/literal_players.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using classic::AttackerTrials;

// A copy of the game's reach, the list of each playing cell and the flag tables of both sides, so
// that two moments can be compared with ==.
struct ReachSnapshot {
    std::vector<std::string> lists;
    std::array<std::uint8_t, Board::kSpan * Board::kSpan> defender, attacker;
    bool operator==(const ReachSnapshot&) const = default;
};

ReachSnapshot Snapshot(const Game& game) {
    // The initialisers follow the order of the members: the lists start empty, then table 0 is the
    // defenders' and table 1 the attackers'.
    ReachSnapshot s{{}, game.reach().Flags(0), game.reach().Flags(1)};
    for (int r = 1; r <= game.board().BoardRows; ++r) {
        for (int c = 1; c <= game.board().BoardCols; ++c)
            s.lists.push_back(game.reach().ReachList(r, c));
    }
    return s;
}

// Every move of the literal ranking judged again by the fast trials.
::testing::AssertionResult SameTrials(const Game& game, const literal::Ranking& expected) {
    // One object serves all the trials, as each Try has to replace the one before; anything left
    // over from an earlier move would show as a difference in a later one. The three answers are
    // read after Try, for the move just tried.
    AttackerTrials trials(game.board(), game.position());
    for (const literal::Trial& t : expected.trials) {
        trials.Try(t.fromRow, t.fromCol, t.toRow, t.toCol);
        if (trials.WouldBeCaptured(t.toRow, t.toCol) != t.capturable ||
            trials.KingHasEdgeRun() != t.edgeRun || trials.DangerPenalty() != t.penalty) {
            return ::testing::AssertionFailure()
                   << "move " << CellText(t.fromRow, t.fromCol) << ">" << CellText(t.toRow, t.toCol)
                   << ": capturable " << trials.WouldBeCaptured(t.toRow, t.toCol) << "/"
                   << t.capturable << ", run " << trials.KingHasEdgeRun() << "/" << t.edgeRun
                   << ", penalty " << trials.DangerPenalty() << "/" << t.penalty;
        }
    }
    return ::testing::AssertionSuccess();
}

// The whole ranking, the routes and the penalty of the position, fast against literal.
::testing::AssertionResult SameAsLiteral(Game& game, classic::Players& classic) {
    // The layout and both copies are taken before the ranking runs: the layout to name the
    // position in a failure, the copies to show that the ranking leaves board and reach as it
    // found them.
    const std::string layout = game.LayoutLine();
    const Board before = game.board();
    const ReachSnapshot reachBefore = Snapshot(game);
    classic.attacker().GetAttackerRank();
    auto failure = [&] { return ::testing::AssertionFailure() << "layout " << layout << ": "; };
    if (!(game.board() == before)) return failure() << "the ranking changed the board";
    if (!(Snapshot(game) == reachBefore)) return failure() << "the ranking changed the reach";
    const classic::AttackerAnalysis& analysis = classic.analysis().attacker;
    // The literal ranking is given the rank found in the analysis after GetAttackerRank has run,
    // and works out its own lists from the board.
    const literal::Ranking expected = literal::RankMoves(game.board(), analysis.rank);
    if (analysis.moves.Lines() != expected.moves) return failure() << "List2A differs";
    const std::vector<std::string> scored = analysis.scored.Lines();
    if (scored != expected.scored) {
        auto out = failure() << "List1A differs:";
        // Runs to the longer of the two lists and shows "-" for a missing line, so lists of
        // different length are reported without reading past either end.
        for (std::size_t i = 0; i < std::max(scored.size(), expected.scored.size()); ++i) {
            const std::string got = i < scored.size() ? scored[i] : "-";
            const std::string want = i < expected.scored.size() ? expected.scored[i] : "-";
            if (got != want) out << "\n  got " << got << " want " << want;
        }
        return out;
    }
    if (classic::routes::KingIndirectRoute(game.board()) != literal::WaveRoute(game.board())) {
        return failure() << "indirect route " << classic::routes::KingIndirectRoute(game.board())
                         << " wave " << literal::WaveRoute(game.board());
    }
    // The penalty of the position as it stands is worked out three ways: literally, on a copied
    // board with a reach computed from nothing, by the attacker player, and by trials on which no
    // move has been tried.
    Board copy = game.board();
    Reach reach;
    reach.ComputeReach(copy);
    const int penalty = literal::DangerPenalty(copy, reach);
    AttackerTrials trials(game.board(), game.position());
    if (classic.attacker().AttackerDangerPenalty() != penalty ||
        trials.DangerPenalty() != penalty) {
        return failure() << "penalty " << classic.attacker().AttackerDangerPenalty() << " fast "
                         << trials.DangerPenalty() << " literal " << penalty;
    }
    // Comes last because it goes through the single moves; a difference in the lists or the
    // penalty is reported first and in shorter form.
    if (auto same = SameTrials(game, expected); !same) return failure() << same.message();
    return ::testing::AssertionSuccess();
}

// A random position: cells drawn with the given shares, the King on any playing cell, a corner
// included.
std::string RandomLayout(std::mt19937& rng, int rows, int cols, double attackers, double defenders,
                         double homes) {
    // The King's cell is drawn first and evenly over the whole board, and is passed on apart from
    // the shares for the other cells.
    std::uniform_int_distribution<int> rowOf(1, rows), colOf(1, cols);
    const int kr = rowOf(rng), kc = colOf(rng);
    return testing::RandomLayoutLine(rng, rows, cols, {attackers, defenders, homes}, {kr, kc});
}

class AttackerEquivalenceTest : public ::testing::Test {
protected:
    // Fails with the layout's text if the game refuses it. ASSERT returns from this helper without
    // a value, which is why the helper is void and why the caller still goes on to its next line.
    void Load(const std::string& layout) {
        ASSERT_TRUE(game.StartLayout(layout, "test")) << layout;
    }

    // The order of these members matters: the game is given the host's address and the players are
    // built on the game, and members are built from the top down and destroyed from the bottom up.
    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

TEST_F(AttackerEquivalenceTest, ShippedLayouts) {
    for (const char* name : {"patf.txt", "brandubh7.txt", "tablut9.txt", "hnefatafl13.txt",
                             "crowded14.txt", "lategame.txt"}) {
        testing::LoadDataLayout(game, name);
        // A short line would leave cells of the board unset, and the King perhaps on nothing.
        EXPECT_EQ(testing::DataLayout(name), game.LayoutLine())
            << name << " is not one whole position";
        EXPECT_TRUE(SameAsLiteral(game, classic)) << name;
    }
}

TEST_F(AttackerEquivalenceTest, RandomPositionsOfEverySize) {
    std::mt19937 rng(20240611);
    // Attackers take less than 0.45 of the cells and defenders less than 0.45 * 0.6 = 0.27, so
    // with homes at 0.05 the shares stay below 0.77 and some cells are left empty.
    std::uniform_real_distribution<double> share(0.0, 0.45);
    std::uniform_int_distribution<int> size(1, 14);
    for (int i = 0; i < 300; ++i) {
        // The first 250 positions have rows and columns drawn apart, from 1 to 14, which takes in
        // single cells and narrow strips; the last 50 are all 14 by 14.
        const int rows = i < 250 ? size(rng) : 14, cols = i < 250 ? size(rng) : 14;
        // One position in seven, from the first on, also gets home cells scattered over the board.
        const double homes = i % 7 == 0 ? 0.05 : 0.0;
        Load(RandomLayout(rng, rows, cols, share(rng), share(rng) * 0.6, homes));
        ASSERT_TRUE(SameAsLiteral(game, classic));
    }
}

TEST_F(AttackerEquivalenceTest, PositionsOfSeededGames) {
    for (const char* name : {"patf.txt", "tablut9.txt", "hnefatafl13.txt"}) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            testing::LoadDataLayout(game, name);
            // Seeded after the layout is loaded and before the first move, so each game can be
            // played again from its name and seed.
            classic.Seed(seed);
            for (int ply = 0; ply < 100 && !game.GameOver(); ++ply) {
                // Defenders move on even plies and attackers on odd ones. The comparison comes
                // just before the attackers' move, on a position where their ranking is really
                // needed; a game gives at most 50 of them.
                if (ply % 2 == 0) {
                    classic.defender().MakeGreenAutoMove();
                } else {
                    ASSERT_TRUE(SameAsLiteral(game, classic))
                        << name << " seed " << seed << " ply " << ply;
                    classic.attacker().MakeRedAutoMove();
                }
            }
        }
    }
}

TEST_F(AttackerEquivalenceTest, PositionsOfRandomMoves) {
    // Random moves make no captures, so the board stays crowded and odd.
    for (const char* name : {"patf.txt", "hnefatafl13.txt", "crowded14.txt"}) {
        testing::LoadDataLayout(game, name);
        // Seeded again for each layout, so the moves on one do not depend on how many were drawn
        // for those before it.
        classic.Seed(11);
        for (int i = 0; i < 30; ++i) {
            classic.randomMover().RandomMove(i % 2 == 0 ? CellAttacker : CellDefender);
            // Compared after the moves of both sides, so the attacker ranking is also tested on
            // positions where it would be the defenders' turn.
            ASSERT_TRUE(SameAsLiteral(game, classic)) << name << " move " << i;
        }
    }
}

}  // namespace
}  // namespace corvantis
