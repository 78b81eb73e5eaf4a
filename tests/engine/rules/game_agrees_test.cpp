// The game and the rules core agree: on every shipped layout, on positions with Home cells on the
// edge and on the positions of seeded games, the moves the computer attacker lists and the drags
// the game accepts are the core's legal moves, and each move played through the game's own
// operation (a drag for the King's entry into Home) leaves the position and the end of the game
// that the core's make gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "engine/rules/position.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::rules {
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
        Load(layout);
        classic_.attacker().GetAttackerRank();
        MoveSet moves;
        for (const ListedMove& listed : classic_.analysis().attacker.moves) {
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

    // The game after the move, made by the game's operation for it (or by the person's drag);
    // the outcome it declared.
    Outcome Play(const std::string& layout, Side side, Move m, bool drag = false) {
        Game& g = Reload(layout);
        const int fr = RowOf(FromOf(m)), fc = ColOf(FromOf(m));
        const int tr = RowOf(ToOf(m)), tc = ColOf(ToOf(m));
        if (side == Side::Attackers) {
            g.PlayAttackerMove(fr, fc, tr, tc);
        } else if (drag) {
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
    classic::Players classic_{game_};
};

::testing::AssertionResult SameRules(Referee& referee, const std::string& layout, Side side) {
    auto fail = [&] {
        return ::testing::AssertionFailure()
               << layout << (side == Side::Attackers ? " attackers: " : " defenders: ");
    };
    const Game& loaded = referee.Load(layout);
    const Position start = loaded.RulesPosition(side);
    const std::string startLine = loaded.LayoutLine();
    if (start.LayoutLine() != startLine) return fail() << "read as " << start.LayoutLine();

    MoveList list;
    start.GenerateMoves(list);
    MoveSet mine;
    for (const Move m : list) mine.insert(MoveText(m));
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
    for (const Move m : list) {
        Position p = start;
        Undo undo;
        p.Make(m, undo);
        // The King's entry into Home both as the computer plays it and as the person drags it.
        const bool entry = p.end() == End::KingEnteredHome;
        for (const bool drag : {false, entry}) {
            const Outcome expected = referee.Play(layout, side, m, drag);
            const std::string after = referee.game().LayoutLine();
            if (p.LayoutLine() != after || p.outcome() != expected) {
                return fail() << MoveText(m) << (drag ? " dragged" : "") << " gives "
                              << p.LayoutLine() << " outcome " << static_cast<int>(p.outcome())
                              << ", the game " << after << " outcome "
                              << static_cast<int>(expected);
            }
            if (p.hash() != referee.game().RulesPosition(Other(side)).hash())
                return fail() << MoveText(m) << ": hash differs from the position built afresh";
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr const char* kShipped[] = {"patf.txt",        "brandubh7.txt", "tablut9.txt",
                                    "hnefatafl13.txt", "crowded14.txt", "lategame.txt"};

TEST(GameAgreesTest, ShippedLayouts) {
    Referee referee;
    for (const char* name : kShipped) {
        const std::string line = testing::DataLayout(name);
        for (const Side side : {Side::Defenders, Side::Attackers})
            EXPECT_TRUE(SameRules(referee, line, side)) << name;
    }
}

// The King in line with Home cells that a layout puts on the edge, and beside them: where the
// drag lets it in and where not.
TEST(GameAgreesTest, KingBesideHomeCells) {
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
    classic::Players classic{game};
    const char* name = kShipped[GetParam() % 6];
    for (int n = GetParam(); n < 100; n += 12) {
        testing::LoadDataLayout(game, name);
        classic.Seed(static_cast<std::uint64_t>(n) + 1);
        // Random moves first make every game different and its positions odd.
        for (int i = 0; i < 4; ++i)
            classic.randomMover().RandomMove(i % 2 == 0 ? CellDefender : CellAttacker);
        for (int ply = 0; ply < 30 && !game.GameOver(); ++ply) {
            const Side side = ply % 2 == 0 ? Side::Defenders : Side::Attackers;
            ASSERT_TRUE(SameRules(referee, game.LayoutLine(), side))
                << name << " game " << n << " ply " << ply;
            const std::size_t before = game.Undo().size();
            if (side == Side::Defenders) {
                classic.defender().MakeGreenAutoMove();
            } else {
                classic.attacker().MakeRedAutoMove();
            }
            if (game.Undo().size() == before) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLayout, SeededGamesTest, ::testing::Range(0, 12));

}  // namespace
}  // namespace corvantis::rules
