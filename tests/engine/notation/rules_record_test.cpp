/*
 * Checks OpenTafl rules records at two levels: as a list of key:value entries, and as the settings
 * those entries mean. ReadRulesRecord and WriteRulesRecord keep the entries as they were given,
 * while SettingsOf fills in defaults and RecordOf writes settings back in a fixed order and
 * spelling. Two further checks work on what was read: UnknownEntries looks at the record's keys,
 * EntriesBeyondTheGame at the settings. Records and refusals are compared as exact text, so the
 * order of entries and the wording of messages are fixed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notation/rules_record.h"

namespace corvantis::notation {
namespace {

// The start constants carry their key and go after the other entries; each needs the dim of its
// own board, 11, 7 or 9, or the record is refused.
const std::string kElevenStart =
    "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/";
const std::string kSevenStart = "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/";
const std::string kNineStart = "start:/3ttt3/4t4/4T4/t3T3t/ttTTKTTtt/t3T3t/4T4/4t4/3ttt3/";

// The records OpenTafl writes for its own variants.
const std::string kCopenhagen = "dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y " + kElevenStart;
const std::string kBrandub =
    "dim:7 name:Brandub surf:n atkf:y ks:w nj:n cj:n cenh: cenhe: " + kSevenStart;
const std::string kFetlar = "dim:11 name:Fetlar atkf:y nj:n cj:n " + kElevenStart;
const std::string kBerserk =
    "dim:11 surf:n atkf:n kj:r ber:c "
    "start:/3ttttt3/5c5/11/t4T4t/t3NTT3t/tc1TTKTT1ct/t3TTT3t/t4T4t/11/5c5/3ttttt3/";
const std::string kTablut =
    "dim:9 name:Tablut esc:e atkf:y ks:c nj:n cor: cens: cenh: linc:y " + kNineStart;

// A record that cannot be read is reported and replaced by an empty one, so the test goes on
// without taking the value of a failed result.
RulesRecord Read(const std::string& text) {
    const Result<RulesRecord> record = ReadRulesRecord(text);
    EXPECT_TRUE(record) << text << ": " << record.error();
    return record ? record.value() : RulesRecord{};
}

TEST(RulesRecord, RecordsAreReadAndWrittenBackUnchanged) {
    const std::string records[] = {
        kCopenhagen,
        kBrandub,
        kFetlar,
        kTablut,
        "dim:11 atkf:y sw:s efe:y " + kElevenStart,
        "dim:11 name:Copenhagen_(relaxed_shieldwall) atkf:y tfr:w sw:s swf:n efe:y " + kElevenStart,
        "dim:9 esc:e ka:n cen: cenhe: cor: " + kNineStart,
        kBerserk,
        "dim:7 ks:y tfr:i cor:a1,g7, afor:a4,g4 spd:-1 foo:bar baz: " + kSevenStart,
        "dim:7 " + kSevenStart,
    };
    for (const std::string& text : records) {
        // No settings are involved, so nothing is tidied: the default ks:y, the unknown foo:bar
        // and the empty baz: all come back in their places.
        EXPECT_EQ(WriteRulesRecord(Read(text)), text);
    }
}

TEST(RulesRecord, BlanksAndLineBreaksBetweenEntriesAreOneBlankWhenWritten) {
    // The gaps are two blanks, a line feed with a tab, and a carriage return with a line feed.
    // Each run counts as one separator and must not yield an empty entry.
    EXPECT_EQ(WriteRulesRecord(Read("dim:7  atkf:n\n\tks:w\r\n" + kSevenStart)),
              "dim:7 atkf:n ks:w " + kSevenStart);
}

// Written from their meaning, OpenTafl's own variants come out as OpenTafl writes them.
TEST(RulesRecord, SettingsAreWrittenAsOpenTaflWritesThem) {
    // Entries that differ from the defaults have to survive the way through the settings: Fetlar's
    // nj:n and cj:n stay because knights and commanders jump when these are left out.
    for (const std::string& text : {kCopenhagen, kBrandub, kFetlar, kTablut}) {
        EXPECT_EQ(WriteRulesRecord(RecordOf(SettingsOf(Read(text)))), text);
    }
    // Defaults given, lists in another order: left out, or written in the usual order.
    EXPECT_EQ(WriteRulesRecord(RecordOf(SettingsOf(
                  Read("dim:7 atkf:y esc:c tfr:d ks:y corh:KNCTkcnt cenh:kt cor:a1,g1,a7,g7, " +
                       kSevenStart)))),
              "dim:7 atkf:y cenh:tk " + kSevenStart);
}

TEST(RulesRecord, EntriesLeftOutTakeTheirDefaults) {
    const RulesSettings s = SettingsOf(Read("dim:11 " + kElevenStart));
    EXPECT_EQ(s.dimension, 11);
    EXPECT_EQ(s.escape, Escape::Corner);
    EXPECT_TRUE(s.surroundingFatal);
    EXPECT_TRUE(s.attackersFirst);
    EXPECT_EQ(s.threefold, Threefold::Draw);
    EXPECT_EQ(s.kingArmed, KingArmed::Yes);
    EXPECT_EQ(s.kingStrength, KingStrength::Strong);
    // The three kinds of jump have three different defaults, so one shared default would be wrong
    // for two of them.
    EXPECT_EQ(s.kingJump, Jump::None);
    EXPECT_EQ(s.knightJump, Jump::Capturing);
    EXPECT_EQ(s.commanderJump, Jump::OverEnemies);
    // No list at all is different from an empty list: here the board's own corners and middle
    // apply, while 'cor:' in kTablut leaves a list without cells.
    EXPECT_FALSE(s.corners.cells);
    EXPECT_FALSE(s.centre.cells);
    EXPECT_EQ(s.corners.hostile, "tcnkTCNK");
    EXPECT_EQ(s.corners.passable, "K");
    EXPECT_EQ(s.corners.stoppable, "K");
    // Small letters are attackers and capitals defenders. By default the centre's hostile list
    // names attackers alone and its list for the empty centre names both sides, so the two must be
    // kept apart.
    EXPECT_EQ(s.centre.hostile, "tcnk");
    EXPECT_EQ(s.centre.hostileWhenEmpty, "tcnkTCNK");
    EXPECT_EQ(s.centre.passable, "tcnkTCNK");
    EXPECT_EQ(s.centre.stoppable, "K");
    EXPECT_EQ(s.shieldwall, Shieldwall::None);
    EXPECT_TRUE(s.shieldwallFlankingOnly);
    EXPECT_FALSE(s.edgeFortEscape);
    EXPECT_EQ(s.berserk, Berserk::None);
    EXPECT_EQ(s.start.size, (BoardSize{11, 11}));
    // Rank 6 is tt1TTKTT1tt: two attackers, one empty space and two defenders put the King in
    // column 6, the middle of eleven.
    EXPECT_EQ(s.start.at({6, 6}), 'K');
}

TEST(RulesRecord, LettersMeanWhatOpenTaflMakesOfThem) {
    // The letters w and l tell how the responder fares, not the side that repeats: tfr:w is a loss
    // for the repeating side.
    const struct {
        const char* entry;
        Threefold threefold;
    } repetitions[] = {{"tfr:i", Threefold::Ignore},
                       {"tfr:d", Threefold::Draw},
                       {"tfr:w", Threefold::ResponderWins},
                       {"tfr:l", Threefold::ResponderLoses}};
    for (const auto& c : repetitions) {
        EXPECT_EQ(SettingsOf(Read(std::string("dim:7 ") + c.entry + " " + kSevenStart)).threefold,
                  c.threefold)
            << c.entry;
    }
    // Six letters give four strengths, as y and s mean the same and so do w and n; the settings do
    // not keep which of the two was written.
    const struct {
        const char* entry;
        KingStrength strength;
    } strengths[] = {{"ks:y", KingStrength::Strong},         {"ks:s", KingStrength::Strong},
                     {"ks:c", KingStrength::StrongByCentre}, {"ks:m", KingStrength::Middleweight},
                     {"ks:w", KingStrength::Weak},           {"ks:n", KingStrength::Weak}};
    for (const auto& c : strengths) {
        EXPECT_EQ(
            SettingsOf(Read(std::string("dim:7 ") + c.entry + " " + kSevenStart)).kingStrength,
            c.strength)
            << c.entry;
    }
    const RulesSettings s = SettingsOf(Read(kTablut));
    EXPECT_EQ(s.name, "Tablut");
    EXPECT_EQ(s.escape, Escape::Edge);
    EXPECT_EQ(s.corners.cells, std::vector<CellRef>{});
    // 'cens:' and 'cenh:' with nothing after the colon are empty lists, which replace the defaults
    // K and tcnk instead of falling back to them.
    EXPECT_EQ(s.centre.stoppable, "");
    EXPECT_EQ(s.centre.hostile, "");
    EXPECT_TRUE(s.linnaeanCapture);
    // Ranks count from the bottom and rows from the top, so on seven rows a1 is row 7, column 1
    // and g7 is row 1, column 7.
    EXPECT_EQ(SettingsOf(Read("dim:7 cor:a1,g7, " + kSevenStart)).corners.cells,
              (std::vector<CellRef>{{7, 1}, {1, 7}}));
    // A blank would end the entry, so a name's blanks are written as underscores and turned back
    // in the settings.
    EXPECT_EQ(SettingsOf(Read("dim:9 name:Sea_Battle_9x9 " + kNineStart)).name, "Sea Battle 9x9");
}

TEST(RulesRecord, DamagedRecordsAreRefusedNamingTheEntry) {
    // An empty value is refused where one letter of a set is needed, as in 'tfr:', though lists
    // may be empty. Spaces are held to the board's size, so a8 is refused with dim:7. A fault
    // inside the position keeps the position reader's own words behind 'start'.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {kSevenStart, "a rules record needs the board size, dim"},
        {"dim:7", "a rules record needs the starting position, start"},
        {"dim:7 " + kSevenStart + " starti:/7/7/7/7/7/7/7/",
         "a rules record has one starting position, start or starti"},
        {"dim:x " + kSevenStart, "'dim:x': the board size is 1 to 19"},
        {"dim:20 " + kSevenStart, "'dim:20': the board size is 1 to 19"},
        {"dim:0 " + kSevenStart, "'dim:0': the board size is 1 to 19"},
        {"dim:9 " + kSevenStart, "'start': the position is 7 x 7, the board 9 x 9"},
        {"dim:7 start:/3t3/3t/", "'start': rank 2 is 4 spaces wide, rank 1 7"},
        {"dim:7 start:/3t3/3t3/", "'start': the position is 2 x 7, the board 7 x 7"},
        {"dim:7 esc:x " + kSevenStart, "'esc:x': esc is one of c, e"},
        {"dim:7 ks:q " + kSevenStart, "'ks:q': ks is one of y, s, c, m, w, n"},
        {"dim:7 tfr: " + kSevenStart, "'tfr:': tfr is one of i, d, w, l"},
        {"dim:7 surf:yes " + kSevenStart, "'surf:yes': surf is one of y, n"},
        {"dim:7 atkf:y atkf:n " + kSevenStart, "'atkf' is given twice"},
        {"dim:7 cor:z1, " + kSevenStart,
         "'cor:z1,': a list of spaces on the board, each followed by ','"},
        {"dim:7 cen:a8, " + kSevenStart,
         "'cen:a8,': a list of spaces on the board, each followed by ','"},
        {"dim:7 corh:tx " + kSevenStart, "'corh:tx': a list of piece symbols from tcnkmgTCNKMG"},
        {"dim:7 spd:fast " + kSevenStart, "'spd:fast': speed limits are numbers"},
        {"dim:7 atkf " + kSevenStart, "'atkf' is no rules entry: an entry is key:value"},
        {"dim:7 :y " + kSevenStart, "':y' is no rules entry: an entry is key:value"},
    };
    for (const auto& c : cases) {
        const Result<RulesRecord> record = ReadRulesRecord(c.text);
        EXPECT_FALSE(record) << c.text;
        EXPECT_EQ(record.error(), c.reason) << c.text;
    }
}

TEST(RulesRecord, EntriesOpenTaflDoesNotDefineAreKeptAndNamed) {
    const RulesRecord record = Read("dim:7 foo:1 atkf:n bar: " + kSevenStart);
    // Only the keys are named, in the order of the record, and an unknown key counts with or
    // without a value. An unknown entry is no reason to refuse the record, so callers have to ask
    // for these.
    EXPECT_EQ(UnknownEntries(record), (std::vector<std::string>{"foo", "bar"}));
    EXPECT_EQ(*record.Find("foo"), "1");
    EXPECT_TRUE(UnknownEntries(Read(kTablut)).empty());
}

TEST(RulesRecord, WhatNoRuleSetOfTheGameHasIsNamedByItsEntry) {
    // An empty list means that no single entry is beyond the game, not that a rule set fits:
    // kBrandub passes here although its combination matches none. Corners and a centre spelled out
    // as the board's own, such as cen:f6 on eleven, are not named either.
    const struct {
        std::string record;
        std::vector<std::string> beyond;
    } cases[] = {
        {kCopenhagen, {}},
        {kBrandub, {}},
        {"dim:9 esc:e ka:n cen: cenhe: cor: " + kNineStart, {}},
        {"dim:11 cen:f6, cor:a1,k1,a11,k11, " + kElevenStart, {}},
        {kBerserk,
         {"ber (berserk moves)", "kj (the King jumps)", "start (the attackers' commander at f10)"}},
        {"dim:7 ka:h ks:m " + kSevenStart,
         {"ka (the King armed on one side of a capture only)", "ks (the middleweight King)"}},
        {"dim:7 cor:a1,b1, cen:c4, " + kSevenStart,
         {"cor (corners other than the board's four)",
          "cen (a centre other than the board's middle)"}},
        {"dim:7 afor:a4, dfor:d3, spd:1 linc:y " + kSevenStart,
         {"afor (attacker fortresses)", "dfor (defender fortresses)", "spd (speed limits)",
          "linc (Linnaean captures)"}},
        {"dim:7 starti:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/",
         {"starti (a start position written from the top)"}},
        {"dim:3 start:/3/1t1/3/", {"start (no King)"}},
        {"dim:3 start:/K2/1K1/3/", {"start (more than one King)"}},
        {"dim:3 start:/3/1K1/1m1/", {"start (the attackers' mercenary at b3)"}},
    };
    for (const auto& c : cases) {
        // The order is that of the check, not of the record: kBerserk gives kj before ber, yet ber
        // is named first. Its start holds several commanders, and one of them, at f10, stands for
        // them all.
        EXPECT_EQ(EntriesBeyondTheGame(SettingsOf(Read(c.record))), c.beyond) << c.record;
    }
}

}  // namespace
}  // namespace corvantis::notation
