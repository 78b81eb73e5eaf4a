// A recorded game played onto the board and the line of moves the history gives back: the moves
// land in the history without pauses or messages, Undo and Redo walk through them, the line read
// back is the game played, and a step that is no move (a random shift) starts the line anew.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

// A game of legal moves from the game's start, drawn from a seed.
std::vector<rules::Move> SeededGame(const Game& game, unsigned seed, int plies,
                                    int* captures = nullptr) {
    rules::Position p = game.RulesPosition(game.rules().firstToMove);
    std::mt19937 random(seed);
    std::vector<rules::Move> moves;
    for (int n = 0; n < plies && p.end() == rules::End::None; ++n) {
        rules::MoveList list;
        p.GenerateMoves(list);
        if (list.size == 0) break;
        const rules::Move m = list.moves[random() % static_cast<unsigned>(list.size)];
        rules::Undo undo;
        p.Make(m, undo);
        if (captures) *captures += undo.captured;
        moves.push_back(m);
    }
    return moves;
}

// The first seeded game that captures.
std::vector<rules::Move> GameWithCaptures(const Game& game, int plies) {
    for (unsigned seed = 1;; ++seed) {
        int captures = 0;
        std::vector<rules::Move> moves = SeededGame(game, seed, plies, &captures);
        if (captures > 0) return moves;
    }
}

class GameRecordPlayTest : public ::testing::Test {
protected:
    void Start(const rules::RuleSet& rules, const std::string& layoutFile) {
        game.SetRules(rules);
        game.SetPlayMode(PlayMode::PersonAtBoard);
        std::ifstream file(testing::DataFile(layoutFile));
        std::string line;
        ASSERT_TRUE(std::getline(file, line));
        ASSERT_TRUE(game.StartLayout(line, layoutFile));
        start = game.LayoutLine();
        startPosition = game.RulesPosition(rules.firstToMove).LayoutLine();
    }
    testing::RecordingHost host;
    Game game{&host};
    std::string start;
    std::string startPosition;
};

TEST_F(GameRecordPlayTest, ARecordedGameIsPlayedQuietlyAndWalkedThroughByUndoAndRedo) {
    for (const rules::RuleSet* rules : {&rules::kCopenhagenRules, &rules::kCorvantisRules}) {
        SCOPED_TRACE(rules->name);
        Start(*rules, "hnefatafl11.txt");
        const std::vector<rules::Move> moves = GameWithCaptures(game, 60);
        const PieceCounts before = game.pieceCounts();
        ASSERT_TRUE(game.PlayRecordedMoves(moves, false));
        // Captures too, taken without their pauses.
        EXPECT_LT(game.pieceCounts().attackers + game.pieceCounts().defenders,
                  before.attackers + before.defenders);
        const std::string end = game.LayoutLine();
        EXPECT_TRUE(host.pauses.empty());
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(game.Undo().size(), moves.size());

        const Game::PlayedLine line = game.LineToHere();
        EXPECT_EQ(line.layout, startPosition);
        EXPECT_EQ(line.moves, moves);

        for (std::size_t n = 0; n < moves.size(); ++n) game.UndoLastMove();
        EXPECT_EQ(game.LayoutLine(), start);
        while (game.CanRedo()) game.Redo();
        EXPECT_EQ(game.LayoutLine(), end);
        EXPECT_EQ(game.LineToHere().moves, moves);
    }
}

TEST_F(GameRecordPlayTest, AResignationEndsTheGameQuietlyAndAnIllegalMoveStopsThePlay) {
    Start(rules::kCopenhagenRules, "hnefatafl11.txt");
    std::vector<rules::Move> moves = SeededGame(game, 3, 6);
    ASSERT_EQ(moves.size(), 6u);
    ASSERT_TRUE(game.PlayRecordedMoves(moves, true));
    EXPECT_EQ(game.Ending(), GameEnding::AttackersResigned);
    EXPECT_FALSE(game.BoardEnabled());
    EXPECT_TRUE(host.messages.empty());

    Start(rules::kCopenhagenRules, "hnefatafl11.txt");
    // The second move again, now by the other side: the first is played, the rest are not.
    const std::vector<rules::Move> wrong = {moves[0], moves[0], moves[2]};
    EXPECT_FALSE(game.PlayRecordedMoves(wrong, false));
    EXPECT_EQ(game.Undo().size(), 1u);
    EXPECT_FALSE(game.GameOver());
}

TEST_F(GameRecordPlayTest, TheLineStartsAfterAStepThatIsNoMoveWithTheFirstMoverToMove) {
    Start(rules::kCopenhagenRules, "hnefatafl11.txt");
    const std::vector<rules::Move> moves = SeededGame(game, 11, 7);
    ASSERT_EQ(moves.size(), 7u);
    ASSERT_TRUE(game.PlayRecordedMoves({moves.begin(), moves.begin() + 3}, false));
    // A random shift moves a piece and leaves the turn where it was: no move of the rules.
    rules::MoveList list;
    game.RulesPosition(rules::Side::Defenders).GenerateMoves(list);
    const rules::Move shift = list.moves[0];
    const int from = rules::FromOf(shift), to = rules::ToOf(shift);
    game.SaveUndoState();
    game.ShiftPiece(Board::RowOfIndex(from), Board::ColOfIndex(from), Board::RowOfIndex(to),
                    Board::ColOfIndex(to));
    const std::string afterShift = game.LayoutLine();
    // The defenders are to move after the shift; the attackers start a record.
    rules::Position p = game.RulesPosition(rules::Side::Defenders);
    std::vector<rules::Move> next;
    for (int n = 0; n < 3; ++n) {
        rules::MoveList legal;
        p.GenerateMoves(legal);
        next.push_back(legal.moves[legal.size - 1]);
        rules::Undo undo;
        p.Make(next.back(), undo);
    }
    ASSERT_TRUE(game.PlayRecordedMoves(next, false));
    const Game::PlayedLine line = game.LineToHere();
    EXPECT_EQ(line.moves, std::vector<rules::Move>(next.begin() + 1, next.end()));
    EXPECT_NE(line.layout.substr(4), afterShift.substr(4));
}

}  // namespace
}  // namespace corvantis
