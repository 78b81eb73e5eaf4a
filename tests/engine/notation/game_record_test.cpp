/*
 * Tests reading and writing whole game records: tags in brackets, then numbered turns with their
 * moves, commentaries and variations. ReadGameRecord turns text into a GameRecord, from which the
 * main line, the starting position and the rules are drawn, and WriteGameRecord turns it back into
 * text. The tests hold the two directions against each other, then try looser spellings, and last
 * the line and reason reported for damaged text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notation/game_record.h"

namespace corvantis::notation {
namespace {

// This is a complete tag with its line end. The tests get the bare value with substr(7, size - 9):
// 7 characters for "[rules:" in front, and 2 for the ']' and the line end behind.
const std::string kRules =
    "[rules:dim:7 name:Brandubh atkf:y ks:c start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/]\n";

GameRecord Read(const std::string& text) {
    const Result<GameRecord> record = ReadGameRecord(text);
    EXPECT_TRUE(record) << "line " << record.line() << ": " << record.error();
    // A failed read is reported without stopping the test, and the caller goes on with an empty
    // record.
    return record ? record.value() : GameRecord{};
}

TEST(GameRecord, RecordsAreReadAndWrittenBackUnchanged) {
    const std::string records[] = {
        // A finished game: tags, the rules last, the moves by turn, the last turn of one move.
        "[event:Club evening]\n[date:2024.03.01]\n[attackers:Corvantis Strong]\n"
        "[defenders:Corvantis Good]\n[result:-1]\n[termination:King escaped to a corner]\n" +
            kRules +
            "\n1. d2-f2 c4-c2\n2. f2-f3 Kd4-c4\n3. f3-g3 c2-b2\n4. g3-g2 Kc4-c1\n5. d1-d2 "
            "Kc1-a1--\n",
        // No tags but the rules, no moves.
        kRules + "\n",
        // Commentary after each turn (one empty), a commentary spread over lines, a variation,
        // a tag of several lines and the full form of moves.
        "[start-comment:A short game.\n\nIt ends early.]\n" + kRules +
            "\n1. d2-e2 c4-c5\n[A quiet start.|The defenders take the fifth rank.]\n\n"
            "2. e2-e3 c5-a5\n[|]\n\n"
            "2b.1.1a. ..... d5-d6\n[Or this.\n\nA second paragraph.]\n\n"
            "3. b4-b5xa5 ---\n[|The defenders resign.]\n\n",
        // A game started from a position of its own.
        "[position:/3t3/7/3T3/1tTK2t/3T3/7/3t3/]\n" + kRules + "\n1. b4-b5 Kd4-e4\n",
    };
    for (const std::string& text : records) {
        // The comparison is exact, so these texts also fix the writer's layout: the rules tag
        // last, a blank line before the moves and another after each commentary.
        EXPECT_EQ(WriteGameRecord(Read(text)), text);
    }
}

TEST(GameRecord, TheGamesLineIsTheNumberedTurnsInOrder) {
    const GameRecord record =
        Read(kRules + "\n1. d2-e2 c4-c5\n1a.1.1a. d2-f2 c4-c3\n2. Kd4-c4\n[|]\n\n");
    // The variation 1a.1.1a. is left out, which leaves three moves. On 7 rows, d2 is row 7 - 2 + 1
    // = 6 and column 4, hence 0604.
    const std::vector<MoveRecord> moves = MainLine(record);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(CellMoveText(moves[0]), "0604-0605");
    EXPECT_EQ(CellMoveText(moves[1]), "0403-0303");
    EXPECT_EQ(moves[2].piece, 'K');
    EXPECT_EQ(StartOf(record).at({4, 4}), 'K');
    EXPECT_EQ(SettingsOf(RulesOf(record)).kingStrength, KingStrength::StrongByCentre);
    EXPECT_EQ(*record.Tag("rules"), kRules.substr(7, kRules.size() - 9));
    // The list of turns does keep the variation: index 0 is turn 1, index 1 the variation and
    // index 2 turn 2.
    EXPECT_EQ(record.turns[2].comment, "|");
}

TEST(GameRecord, AGameIsWrittenTurnByTurnFromTheFirstMover) {
    const RulesRecord rules = ReadRulesRecord(kRules.substr(7, kRules.size() - 9)).value();
    const BoardSize size{7, 7};
    std::vector<MoveRecord> moves;
    // Three moves make one full turn and a last turn of one move, a length the reader accepts only
    // at the end of the game.
    for (const char* move : {"d2-f2", "Kd4-d2xe2", "f2-f1"}) {
        moves.push_back(ReadMoveRecord(move, size).value());
    }
    const GameRecord full = MakeGameRecord({{"result", "?"}}, rules, moves, MoveForm::Full);
    EXPECT_EQ(WriteGameRecord(full), "[result:?]\n" + kRules + "\n1. d2-f2 Kd4-d2xe2\n2. f2-f1\n");
    const GameRecord simple = MakeGameRecord({}, rules, moves, MoveForm::Simple);
    EXPECT_EQ(WriteGameRecord(simple), kRules + "\n1. d2-f2 d4-d2\n2. f2-f1\n");
    // The full form is needed to get equal moves back, since the simple one drops the K and the
    // capture on e2.
    EXPECT_EQ(MainLine(Read(WriteGameRecord(full))), moves);
}

TEST(GameRecord, OtherWaysOfWritingTheSameRecordAreRead) {
    // A byte-order mark, CR line ends, blanks after the moves and no blank line after the tags.
    const GameRecord record = Read(
        "\xEF\xBB\xBF[date:2024.03.01]\r\n" + std::string("[rules:dim:7 ") +
        "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/]\r\n1. d2-e2 c4-c5 \r\n[a|b]\r\n2.  e2-e3\r\n");
    ASSERT_EQ(record.turns.size(), 2u);
    EXPECT_EQ(record.turns[0].moves, (std::vector<std::string>{"d2-e2", "c4-c5"}));
    EXPECT_EQ(record.turns[0].comment, "a|b");
    EXPECT_EQ(*record.Tag("date"), "2024.03.01");
    // Every CR before a line end goes, so the record written back reads the same.
    const GameRecord spread = Read("[note:one\r\r\ntwo\rthree]\r\r\n" + kRules);
    // Both CRs before the line end are gone, while the one between "two" and "three" stays because
    // no line end follows it.
    EXPECT_EQ(*spread.Tag("note"), "one\ntwo\rthree");
    EXPECT_EQ(Read(WriteGameRecord(spread)), spread);
}

TEST(GameRecord, DamagedRecordsAreRefusedWithTheLineAndTheReason) {
    const struct {
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"", 0, "the record has no rules tag"},
        {"[date:2024.03.01]\n\n1. d2-e2\n", 3, "the moves come before the rules tag"},
        {"[date:2024.03.01]\n[rules:dim:7]\n", 2,
         "the rules tag: a rules record needs the starting position, start"},
        {"[date:2024.03.01\n" + kRules, 1, "the '[' here is never closed"},
        {"[date 2024]\n" + kRules, 1, "'[date 2024]' is no tag: a tag is [name:value]"},
        {"[result:1]\n[result:-1]\n" + kRules, 2, "the tag 'result' is given twice"},
        {"[event:x] [site:y]\n" + kRules, 1, "'[site:y]' follows the ']' on its line"},
        {kRules + "\nhello\n", 3, "'hello' is neither a tag, a turn nor a comment"},
        {kRules + "\n1. d2-e2 c4-c5\n3. e2-e3 c5-a5\n", 4, "turn 3 where turn 2 was due"},
        {kRules + "\n2. d2-e2 c4-c5\n", 3, "turn 2 where turn 1 was due"},
        {kRules + "\n1. d2-e2\n2. c4-c5\n", 4, "turn 2 follows a turn of one move"},
        {kRules + "\n1. d2-e2 c4-c5 e2-e3\n", 3, "turn 1 has 3 moves; a turn has one or two"},
        {kRules + "\n1.\n", 3, "turn 1 has 0 moves; a turn has one or two"},
        {kRules + "\n1.d2-e2 c4-c5\n", 3,
         "'1.d2-e2' is no turn number: a turn starts with its number and '.'"},
        {kRules + "\n1. d2-e2 c4-c5\n2. e2-h2\n", 4,
         "'e2-h2' is no move record: no ending space on the board"},
        {kRules + "\n1. ..... c4-c5\n", 3,
         "'.....' is no move record: no starting space on the board"},
        {kRules + "\n1. d2-e2 c4-c5\n[a]\n[b]\n", 5, "a second commentary after one turn"},
        {kRules + "\n1. d2-e2 ---\n2. e2-e3\n", 4, "turn 2 has a move after the resignation"},
        {kRules + "\n1. --- c4-c5\n", 3, "turn 1 has a move after the resignation"},
        {"[position:/7/]\n" + kRules, 1, "the position tag: not the size of the rules' board"},
        {"[position:/7]\n" + kRules, 1,
         "the position tag: a position record starts and ends with '/'"},
    };
    for (const auto& c : cases) {
        const Result<GameRecord> record = ReadGameRecord(c.text);
        EXPECT_FALSE(record) << c.text;
        EXPECT_EQ(record.error(), c.reason) << c.text;
        EXPECT_EQ(record.line(), c.line) << c.text;
    }
}

}  // namespace
}  // namespace corvantis::notation
