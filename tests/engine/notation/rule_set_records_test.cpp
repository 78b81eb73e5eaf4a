// Rules records and the game's rule sets: which record plays as which set (the repetition rule and
// the shieldwall taken from the record), which are refused and what the refusal names, and the
// record written for each set on its shipped layout read back as the same set.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/notation/rule_set_records.h"

namespace corvantis::notation {
namespace {

using rules::Repetition;
using rules::RuleSet;

const std::string kElevenStart =
    "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/";
const std::string kSevenStart = "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/";
const std::string kNineStart = "start:/3ttt3/4t4/4T4/t3T3t/ttTTKTTtt/t3T3t/4T4/4t4/3ttt3/";

Result<RuleSet> SetOf(const std::string& text) {
    const Result<RulesRecord> record = ReadRulesRecord(text);
    EXPECT_TRUE(record) << text << ": " << record.error();
    if (!record) return Result<RuleSet>::Fail("unreadable");
    return RuleSetOf(record.value());
}

// Every field, the name as text.
bool Same(const RuleSet& a, const RuleSet& b) {
    auto fields = [](const RuleSet& r) {
        return std::tie(r.house, r.firstToMove, r.homeCells, r.kingCapture, r.edgeHostileToKing,
                        r.kingArmed, r.corners, r.otherHome, r.centre, r.throne, r.emptyThrone,
                        r.homeEntry, r.kingHome, r.kingHomeForPerson, r.shieldwall, r.edgeFort,
                        r.encirclement, r.repetition, r.noMove);
    };
    return std::string_view(a.name) == b.name && fields(a) == fields(b);
}

struct Fits {
    std::string record;
    const RuleSet* set;
    Repetition repetition;
    rules::Shieldwall shieldwall;
};

TEST(RuleSetOfRecord, RecordsPlayAsTheSetTheyDescribeWithTheirRepetitionAndShieldwall) {
    using rules::Shieldwall;
    const Fits cases[] = {
        // OpenTafl's own Copenhagen: the side that repeats loses.
        {"dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y " + kElevenStart, &rules::kCopenhagenRules,
         Repetition::RepeaterLoses, Shieldwall::CornerMayBracket},
        {"dim:11 atkf:y tfr:l sw:w efe:y " + kElevenStart, &rules::kCopenhagenRules,
         Repetition::RepeaterWins, Shieldwall::Pieces},
        {"dim:11 atkf:y efe:y " + kElevenStart, &rules::kCopenhagenRules, Repetition::Draw,
         Shieldwall::None},
        // OpenTafl's own Fetlar: the jumps of knights and commanders matter on no board here.
        {"dim:11 name:Fetlar atkf:y nj:n cj:n " + kElevenStart, &rules::kFetlarRules,
         Repetition::Draw, Shieldwall::None},
        {"dim:11 atkf:y tfr:i sw:s " + kElevenStart, &rules::kFetlarRules, Repetition::Ignored,
         Shieldwall::CornerMayBracket},
        // The name does not choose among the standard sets: these are Fetlar's entries.
        {"dim:11 name:Copenhagen atkf:y " + kElevenStart, &rules::kFetlarRules, Repetition::Draw,
         Shieldwall::None},
        // Copenhagen on a smaller board; corners given as the board's own.
        {"dim:7 atkf:y tfr:w sw:s efe:y cor:a1,a7,g1,g7, " + kSevenStart, &rules::kCopenhagenRules,
         Repetition::RepeaterLoses, Shieldwall::CornerMayBracket},
        {"dim:7 name:Brandubh surf:n atkf:y ks:c " + kSevenStart, &rules::kBrandubhRules,
         Repetition::Draw, Shieldwall::None},
        {"dim:9 name:Tablut esc:e surf:n atkf:y ks:c cor: " + kNineStart, &rules::kTablutRules,
         Repetition::Draw, Shieldwall::None},
        // The game's own rules, by their name only.
        {"dim:11 name:Corvantis surf:n atkf:n cenh: cenhe: " + kElevenStart,
         &rules::kCorvantisRules, Repetition::Draw, Shieldwall::None},
    };
    for (const Fits& c : cases) {
        const Result<RuleSet> set = SetOf(c.record);
        ASSERT_TRUE(set) << c.record << ": " << set.error();
        EXPECT_STREQ(set->name, c.set->name) << c.record;
        RuleSet expected = *c.set;
        expected.repetition = c.repetition;
        expected.shieldwall = c.shieldwall;
        EXPECT_TRUE(Same(set.value(), expected)) << c.record;
    }
}

struct Refused {
    std::string record;
    std::vector<std::string> named;  // each in the refusal
};

TEST(RuleSetOfRecord, RulesTheGameDoesNotPlayAreRefusedNamingTheEntries) {
    const Refused cases[] = {
        // OpenTafl's Brandub: a King taken by two everywhere and a throne hostile to nobody.
        {"dim:7 name:Brandub surf:n atkf:y ks:w nj:n cj:n cenh: cenhe: " + kSevenStart,
         {"nearest is Brandubh", "ks:w where Brandubh has ks:c", "cenh: where Brandubh leaves"}},
        // OpenTafl's Tablut: Linnaean captures, nobody on the throne.
        {"dim:9 name:Tablut esc:e atkf:y ks:c nj:n cor: cens: cenh: linc:y " + kNineStart,
         {"linc (Linnaean captures)"}},
        {"dim:11 surf:n atkf:n kj:r ber:c "
         "start:/3ttttt3/5c5/11/t4T4t/t3NTT3t/tc1TTKTT1ct/t3TTT3t/t4T4t/11/5c5/3ttttt3/",
         {"ber (berserk moves)", "kj (the King jumps)"}},
        {"dim:11 name:Copenhagen_(relaxed_shieldwall) atkf:y tfr:w sw:s swf:n efe:y " +
             kElevenStart,
         {"swf:n where Copenhagen leaves swf out"}},
        {"dim:11 atkf:y efe:y ka:n " + kElevenStart, {"ka:n"}},
        {"dim:11 atkf:y efe:y zzz:1 " + kElevenStart, {"zzz (an entry the game does not know)"}},
        {"dim:11 atkf:n efe:y " + kElevenStart, {"atkf:n where Copenhagen has atkf:y"}},
        // Brandubh is as near, but the name chooses between the nearest.
        {"dim:9 name:Tablut esc:e surf:n atkf:y ks:c " + kNineStart,
         {"nearest is Tablut: cor left out where Tablut has cor:"}},
        // The game's own entries without its name.
        {"dim:11 surf:n atkf:n cenh: cenhe: " + kElevenStart, {"no rule set of the game"}},
        // A throne needs a middle.
        {"dim:10 atkf:y start:/10/10/10/10/4TK4/10/10/10/10/10/", {"board of odd size"}},
        {"dim:15 atkf:y start:/15/15/15/15/15/15/15/7K7/15/15/15/15/15/15/15/",
         {"at most 14 rows and columns"}},
    };
    for (const Refused& c : cases) {
        const Result<RuleSet> set = SetOf(c.record);
        ASSERT_FALSE(set) << c.record;
        for (const std::string& part : c.named) {
            EXPECT_NE(set.error().find(part), std::string::npos) << c.record << ": " << set.error();
        }
    }
}

std::string Layout(const std::string& file) {
    std::ifstream in(std::string(CORVANTIS_TEST_DATA_DIR) + "/" + file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Each set's record on its shipped layout is read back as the set, Copenhagen's repetition as
// the rule OpenTafl's record says.
TEST(RuleSetOfRecord, EachSetsRecordIsReadBackAsTheSet) {
    const struct {
        const RuleSet* set;
        std::string layout;
        std::string record;
    } cases[] = {
        {&rules::kCorvantisRules, "patf.txt",
         "dim:11 name:Corvantis surf:n atkf:n cenh: cenhe: " + kElevenStart},
        {&rules::kCopenhagenRules, "hnefatafl11.txt",
         "dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y " + kElevenStart},
        {&rules::kFetlarRules, "hnefatafl11.txt", "dim:11 name:Fetlar atkf:y " + kElevenStart},
        {&rules::kBrandubhRules, "brandubh7.txt",
         "dim:7 name:Brandubh surf:n atkf:y ks:c " + kSevenStart},
        {&rules::kTablutRules, "tablut9.txt",
         "dim:9 name:Tablut esc:e surf:n atkf:y ks:c cor: " + kNineStart},
    };
    for (const auto& c : cases) {
        const Result<PositionGrid> start = PositionOfLayout(Layout(c.layout));
        ASSERT_TRUE(start) << c.layout << ": " << start.error();
        const Result<RulesRecord> record = RulesRecordOf(*c.set, start.value());
        ASSERT_TRUE(record) << record.error();
        EXPECT_EQ(WriteRulesRecord(record.value()), c.record);
        const Result<RuleSet> back = RuleSetOf(record.value());
        ASSERT_TRUE(back) << back.error();
        RuleSet expected = *c.set;
        if (expected.repetition == Repetition::DefendersLose)
            expected.repetition = Repetition::RepeaterLoses;
        EXPECT_TRUE(Same(back.value(), expected)) << c.set->name;
    }
}

TEST(RuleSetOfRecord, ABoardThatIsNotSquareHasNoRecord) {
    std::string cells(63, 'E');
    cells[3 * 9 + 4] = '0';
    const Result<PositionGrid> oblong = PositionOfLayout("07090405" + cells);
    ASSERT_TRUE(oblong) << oblong.error();
    const Result<RulesRecord> record = RulesRecordOf(rules::kCorvantisRules, oblong.value());
    ASSERT_FALSE(record);
    EXPECT_EQ(record.error(), "an OpenTafl board is square, not 7 x 9");
}

}  // namespace
}  // namespace corvantis::notation
