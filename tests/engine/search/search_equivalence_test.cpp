// The searcher's rules against the game's own operations: on every shipped layout, on random
// positions of every size and on the positions of seeded games, the same legal moves for each
// side, the same position after each move and the same end of the game; and make, unmake and the
// hash agree with a position built afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/game.h"
#include "engine/search/position.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::search {
namespace {

using MoveSet = std::set<std::string>;

std::string Text(int fromRow, int fromCol, int toRow, int toCol) {
    return CellText(fromRow, fromCol) + "-" + CellText(toRow, toCol);
}

class Referee {
public:
    Referee() { game_.SetAutoReply(false); }

    Game& Load(const std::string& layout) {
        EXPECT_TRUE(game_.StartLayout(layout, "test")) << layout;
        loaded_ = layout;
        return game_;
    }

    // The position loaded last, taken back by undo where the move let the game go on: loading
    // afresh for every move would cost the test most of its time.
    Game& Reload(const std::string& layout) {
        if (loaded_ == layout && !game_.GameOver() && game_.Undo().size() == 1) {
            game_.UndoLastMove();
            if (game_.LayoutLine().substr(4) == layout.substr(4)) return game_;
        }
        if (loaded_ == layout && game_.Undo().empty() && !game_.GameOver()) return game_;
        return Load(layout);
    }

    // The attacker's moves as the computer attacker lists them.
    MoveSet AttackerMoves(const std::string& layout) {
        Game& g = Load(layout);
        g.GetAttackerRank();
        MoveSet moves;
        for (const ListedMove& listed : g.analysis().attacker.moves) {
            const corvantis::Move& m = listed.move;
            moves.insert(Text(m.from.row, m.from.col, m.to.row, m.to.col));
        }
        return moves;
    }

    // The defender's moves as the person's drag accepts them.
    MoveSet DefenderMoves(const std::string& layout) {
        Game& g = Load(layout);
        const Board& b = g.board();
        MoveSet moves;
        for (int r = 1; r <= b.BoardRows; ++r) {
            for (int c = 1; c <= b.BoardCols; ++c) {
                if (b.at(r, c) != CellDefender) continue;
                const bool king = b.IsKingCell(r, c);
                for (int tr = 1; tr <= b.BoardRows; ++tr) {
                    for (int tc = 1; tc <= b.BoardCols; ++tc) {
                        if (!g.IsAcceptableTarget(r, c, tr, tc)) continue;
                        const CellCode target = b.at(tr, tc);
                        const bool acts =
                            (target == CellEmpty && (king || !b.IsCentreCell(tr, tc))) ||
                            (target == CellHome && king);
                        if (acts) moves.insert(Text(r, c, tr, tc));
                    }
                }
            }
        }
        return moves;
    }

    // The game after the move, made by the game's operation for it; the outcome it declared.
    Outcome Play(const std::string& layout, Side side, Move m) {
        Game& g = Reload(layout);
        const int fr = RowOf(FromOf(m)), fc = ColOf(FromOf(m));
        const int tr = RowOf(ToOf(m)), tc = ColOf(ToOf(m));
        if (side == Side::Attackers) {
            g.PlayAttackerMove(fr, fc, tr, tc);
        } else if (g.board().at(tr, tc) == CellHome) {
            // The King's entry into Home is the person's drag.
            g.PointerOverBoard(fr, fc);
            g.PressOnBoard(MouseButton::Left, fr, fc);
            g.PointerOverBoard(tr, tc);
            g.ReleaseOnBoard(MouseButton::Left);
        } else {
            g.PlayDefenderMove(fr, fc, tr, tc);
        }
        if (!g.GameOver()) return Outcome::None;
        return g.KingWasCaptured() ? Outcome::AttackersWin : Outcome::DefendersWin;
    }

    Game& game() { return game_; }

private:
    std::string loaded_;
    testing::RecordingHost host_;
    Game game_{&host_};
};

::testing::AssertionResult SameRules(Referee& referee, const std::string& layout, Side side) {
    auto fail = [&] {
        return ::testing::AssertionFailure()
               << layout << (side == Side::Attackers ? " attackers: " : " defenders: ");
    };
    const Game& loaded = referee.Load(layout);
    const Position start = Position::FromBoard(loaded.board(), side);
    const std::string startLine = loaded.LayoutLine();
    if (start.LayoutLine() != startLine) return fail() << "read as " << start.LayoutLine();
    if (const std::string problem = start.Problem(); !problem.empty()) return fail() << problem;

    MoveList list;
    start.GenerateMoves(list);
    MoveSet mine;
    for (const Move m : list) mine.insert(MoveText(m));
    if (mine.size() != static_cast<std::size_t>(list.size)) return fail() << "a move twice";
    const MoveSet theirs =
        side == Side::Attackers ? referee.AttackerMoves(layout) : referee.DefenderMoves(layout);
    if (mine != theirs) {
        auto out = fail() << "moves differ:";
        for (const auto& m : mine)
            if (!theirs.count(m)) out << " +" << m;
        for (const auto& m : theirs)
            if (!mine.count(m)) out << " -" << m;
        return out;
    }

    // The moves onto each empty cell, found from the cell, are the same moves.
    for (int r = 1; r <= start.rows(); ++r) {
        for (int c = 1; c <= start.cols(); ++c) {
            const int t = IndexOf(r, c);
            if (start.at(t) != kEmpty) continue;
            MoveList onto;
            start.MovesTo(t, onto);
            MoveSet found, wanted;
            for (const Move m : onto) found.insert(MoveText(m));
            for (const Move m : list)
                if (ToOf(m) == t) wanted.insert(MoveText(m));
            if (found != wanted) return fail() << "moves onto " << CellText(r, c) << " differ";
        }
    }
    CellSet threat{};
    bool anyCell = false;
    const bool threatened = side == Side::Attackers && start.KingThreatCells(threat, anyCell);
    CellSet captures{};
    start.CaptureCells(captures);
    bool anyWin = false;
    for (const Move m : list) {
        const Outcome expected = referee.Play(layout, side, m);
        const std::string after = referee.game().LayoutLine();
        Position p = start;
        Undo undo;
        p.Make(m, undo);
        if (p.LayoutLine() != after || p.outcome() != expected) {
            return fail() << MoveText(m) << " gives " << p.LayoutLine() << " outcome "
                          << static_cast<int>(p.outcome()) << ", the game " << after << " outcome "
                          << static_cast<int>(expected);
        }
        if (const std::string problem = p.Problem(); !problem.empty())
            return fail() << MoveText(m) << ": " << problem;
        if (p.hash() != Position::FromBoard(referee.game().board(), Other(side)).hash())
            return fail() << MoveText(m) << ": hash differs from the position built afresh";
        anyWin = anyWin || expected != Outcome::None;
        // A move that leaves the King's threat unanswered loses at once: only the cells the
        // search keeps can answer it.
        if (threatened && expected == Outcome::None && !anyCell && !Has(threat, ToOf(m)) &&
            !p.DefendersCanWinNow()) {
            return fail() << MoveText(m) << " answers the King's threat off its cells";
        }
        // The capture cells are those where a move takes a piece (or would, but for the King
        // met first).
        if (expected == Outcome::None && (undo.captured > 0) != Has(captures, ToOf(m)) &&
            !(side == Side::Attackers && Has(captures, ToOf(m)))) {
            return fail() << MoveText(m) << " captures " << int{undo.captured}
                          << " but the capture cells say " << Has(captures, ToOf(m));
        }
        p.Unmake(undo);
        if (p.LayoutLine() != startLine || p.hash() != start.hash() || p.toMove() != side ||
            p.outcome() != Outcome::None || !p.Problem().empty()) {
            return fail() << MoveText(m) << ": unmake gives " << p.LayoutLine() << " "
                          << p.Problem();
        }
    }
    const bool winsNow =
        side == Side::Attackers ? start.AttackersCanWinNow() : start.DefendersCanWinNow();
    if (winsNow != anyWin) return fail() << "wins now " << winsNow << ", a winning move " << anyWin;
    if (side == Side::Attackers) {
        Position passed = start;
        Undo undo;
        passed.MakeNull(undo);
        if (threatened != passed.DefendersCanWinNow())
            return fail() << "threat " << threatened << " but the King wins " << !threatened;
    }
    return ::testing::AssertionSuccess();
}

// A random position: cells drawn with the given shares, a few Home cells, the King on a playing
// cell that is neither Home nor a corner (a King there has already won).
std::string RandomLayout(std::mt19937& rng, int rows, int cols) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double attackers = u(rng) * 0.45, defenders = u(rng) * 0.3;
    const double homes = u(rng) < 0.3 ? 0.06 : 0.0;
    std::vector<std::pair<int, int>> kingCells;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (!((r == 1 || r == rows) && (c == 1 || c == cols))) kingCells.emplace_back(r, c);
        }
    }
    if (kingCells.empty()) return "";
    const auto [kr, kc] =
        kingCells[std::uniform_int_distribution<std::size_t>(0, kingCells.size() - 1)(rng)];
    return testing::RandomLayoutLine(rng, rows, cols, {attackers, defenders, homes}, {kr, kc});
}

constexpr const char* kShipped[] = {"patf.txt",        "brandubh7.txt", "tablut9.txt",
                                    "hnefatafl13.txt", "crowded14.txt", "lategame.txt"};

TEST(SearchEquivalenceTest, ShippedLayouts) {
    Referee referee;
    for (const char* name : kShipped) {
        const std::string line = testing::DataLayout(name);
        for (const Side side : {Side::Defenders, Side::Attackers})
            EXPECT_TRUE(SameRules(referee, line, side)) << name;
    }
}

TEST(SearchEquivalenceTest, RandomPositionsOfEverySize) {
    Referee referee;
    std::mt19937 rng(20240612);
    std::uniform_int_distribution<int> size(1, 14);
    int checked = 0;
    while (checked < 1000) {
        const std::string layout = RandomLayout(rng, size(rng), size(rng));
        if (layout.empty()) continue;
        ++checked;
        for (const Side side : {Side::Defenders, Side::Attackers})
            ASSERT_TRUE(SameRules(referee, layout, side));
    }
}

// The King in line with Home cells that a layout puts on the edge, and beside them: where the
// drag lets it in and where not.
TEST(SearchEquivalenceTest, KingBesideHomeCells) {
    Referee referee;
    const std::vector<std::vector<std::string>> positions = {
        {"H...H.H", ".......", "...K...", ".......", "H.....H"},
        {"H..H..H", "...K...", ".......", ".......", "H.....H"},
        {"H.....H", "H......", "...K..H", ".......", "H.....H"},
        {"H..a..H", ".......", "a..K..H", ".......", "H.....H"},
        {"H.K...H", ".......", ".......", ".......", "H.....H"},
        {"HK...", ".....", ".....", "....."},
    };
    for (const auto& rows : positions) {
        for (const Side side : {Side::Defenders, Side::Attackers})
            EXPECT_TRUE(SameRules(referee, testing::LayoutOf(rows), side));
    }
}

// A hundred games on the shipped layouts, in twelve tests of eight or nine games that run side
// by side.
class SeededGamesTest : public ::testing::TestWithParam<int> {};

TEST_P(SeededGamesTest, PositionsOfSeededGames) {
    Referee referee;
    testing::RecordingHost host;
    Game game(&host);
    const char* name = kShipped[GetParam() % 6];
    for (int n = GetParam(); n < 100; n += 12) {
        testing::LoadDataLayout(game, name);
        game.Seed(static_cast<std::uint64_t>(n) + 1);
        // Random moves first make every game different and its positions odd.
        for (int i = 0; i < 4; ++i) game.RandomMove(i % 2 == 0 ? CellDefender : CellAttacker);
        for (int ply = 0; ply < 30 && !game.GameOver(); ++ply) {
            const Side side = ply % 2 == 0 ? Side::Defenders : Side::Attackers;
            ASSERT_TRUE(SameRules(referee, game.LayoutLine(), side))
                << name << " game " << n << " ply " << ply;
            const std::size_t before = game.Undo().size();
            if (side == Side::Defenders) {
                game.MakeGreenAutoMove();
            } else {
                game.MakeRedAutoMove();
            }
            if (game.Undo().size() == before) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLayout, SeededGamesTest, ::testing::Range(0, 12));

}  // namespace
}  // namespace corvantis::search
