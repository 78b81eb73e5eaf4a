// The rule tables (rule_tables.txt), every case under every rule set it names and on the board
// turned every way: the refused moves are not legal, the moves are, and the last one captures
// what the table says and leaves the result it says, the referee judging the whole game.
#include <gtest/gtest.h>

#include <set>

#include "engine/rules/referee.h"
#include "tests/support/position.h"
#include "tests/support/rule_table.h"

namespace corvantis::rules {
namespace {

using testing::kAllTurns;
using testing::NameOf;
using testing::RuleCase;
using testing::TableMove;
using testing::Turn;

struct TurnedBoard {
    const RuleCase& c;
    Turn turn;
    int At(CellRef cell) const {
        const CellRef t = testing::Turned(cell, static_cast<int>(c.rows.size()),
                                          static_cast<int>(c.rows.front().size()), turn);
        return IndexOf(t.row, t.col);
    }
    Move MoveOf(const TableMove& m) const { return MakeMoveOf(At(m.from), At(m.to)); }
};

bool Generated(const Position& p, Move m) {
    MoveList moves;
    p.GenerateMoves(moves);
    for (const Move g : moves) {
        if (g == m) return true;
    }
    return false;
}

// Plays the case; the failures name the case, the set and the turn.
void Play(const RuleCase& c, const RuleSet& rules, const testing::Expectation& expected,
          Turn turn) {
    const std::string where =
        "line " + std::to_string(c.line) + " (" + c.name + "), " + rules.name + ", " + NameOf(turn);
    const TurnedBoard board{c, turn};
    Position p = testing::PositionOf(testing::Turned(c.rows, turn), c.side, rules);
    for (const TableMove& refused : c.refused) {
        EXPECT_FALSE(p.IsLegal(board.MoveOf(refused))) << where << ": " << MoveTextOf(refused);
        EXPECT_FALSE(Generated(p, board.MoveOf(refused))) << where;
    }
    Referee referee;
    referee.Start(p);
    GameResult result;
    Undo undo;
    for (std::size_t n = 0; n < c.moves.size(); ++n) {
        const Move m = board.MoveOf(c.moves[n]);
        ASSERT_FALSE(result.over()) << where << ": the game ended before move " << n + 1;
        ASSERT_TRUE(p.IsLegal(m) && Generated(p, m))
            << where << ": move " << n + 1 << " " << MoveTextOf(c.moves[n]) << " is not legal";
        p.Make(m, undo);
        ASSERT_EQ(p.Problem(), "") << where;
        result = referee.Played(p, undo);
    }
    std::set<int> captured, wanted;
    for (int n = 0; n < undo.captured; ++n)
        captured.insert(undo.capturedAt[static_cast<std::size_t>(n)]);
    for (const CellRef cell : expected.captured) wanted.insert(board.At(cell));
    EXPECT_EQ(captured, wanted) << where;
    EXPECT_EQ(ResultText(result), expected.result) << where;
}

TEST(RuleTablesTest, EveryCaseUnderEverySetItNamesTurnedEveryWay) {
    const std::vector<RuleCase> cases = testing::ReadRuleTable(testing::RuleTablePath());
    ASSERT_FALSE(cases.empty());
    std::set<std::string> setsSeen;
    for (const RuleCase& c : cases) {
        ASSERT_FALSE(c.rows.empty()) << c.name;
        ASSERT_FALSE(c.moves.empty()) << c.name;
        ASSERT_FALSE(c.expected.empty()) << c.name;
        for (const testing::Expectation& e : c.expected) {
            for (const RuleSet* rules : e.sets) {
                setsSeen.insert(rules->name);
                for (const Turn turn : kAllTurns) Play(c, *rules, e, turn);
            }
        }
    }
    EXPECT_EQ(setsSeen.size(), AllRuleSets().size()) << "a rule set without a case";
}

// OpenTafl's repetition rules as Copenhagen takes them from a record: the side whose move brings
// the position back the third time loses, or wins, or nothing happens; whichever side repeats.
TEST(RuleTablesTest, TheRepetitionRulesOfRecordsJudgeTheSideThatRepeats) {
    const std::vector<std::string> rows = {"H.....H", ".a.....", ".......", "...K...",
                                           ".......", ".....d.", "H.....H"};
    const struct {
        Side first;  // the other side makes the eighth move, the third time
        Repetition repetition;
        std::string result;
    } cases[] = {
        {Side::Attackers, Repetition::RepeaterLoses, "attackers: repetition"},
        {Side::Defenders, Repetition::RepeaterLoses, "defenders: repetition"},
        {Side::Attackers, Repetition::RepeaterWins, "defenders: repetition"},
        {Side::Defenders, Repetition::RepeaterWins, "attackers: repetition"},
        {Side::Attackers, Repetition::Ignored, "none"},
        {Side::Attackers, Repetition::DefendersLose, "attackers: repetition"},
        {Side::Defenders, Repetition::DefendersLose, "attackers: repetition"},
    };
    for (const auto& c : cases) {
        RuleSet rules = kCopenhagenRules;
        rules.repetition = c.repetition;
        Position p = testing::PositionOf(rows, c.first, rules);
        const Move attacker[2] = {MakeMoveOf(IndexOf(2, 2), IndexOf(2, 3)),
                                  MakeMoveOf(IndexOf(2, 3), IndexOf(2, 2))};
        const Move defender[2] = {MakeMoveOf(IndexOf(6, 6), IndexOf(6, 5)),
                                  MakeMoveOf(IndexOf(6, 5), IndexOf(6, 6))};
        Referee referee;
        referee.Start(p);
        GameResult result;
        for (int n = 0; n < 8; ++n) {
            ASSERT_FALSE(result.over()) << n;
            const Move m =
                p.toMove() == Side::Attackers ? attacker[n / 2 % 2] : defender[n / 2 % 2];
            Undo undo;
            p.Make(m, undo);
            result = referee.Played(p, undo);
        }
        EXPECT_EQ(ResultText(result), c.result)
            << static_cast<int>(c.repetition) << (c.first == Side::Attackers ? " a" : " d");
    }
}

}  // namespace
}  // namespace corvantis::rules
