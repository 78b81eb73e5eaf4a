/*
 * Turns a rule set into OpenTafl settings and finds the rule set that a record asks for. Only the
 * first way is a direct translation. For the second, RuleSetOf translates the known sets one after
 * another, normalises their settings and the record's, and compares the two lists of entries; no
 * differences means a match, and otherwise the nearest set is named in the refusal. A field that
 * SettingsOfRuleSet writes therefore also decides which records are recognised.
 */
#include "engine/notation/rule_set_records.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace corvantis::notation {

namespace {

using rules::RuleSet;

// A kind of cell hostile to these pieces, as OpenTafl lists them.
std::string HostileTo(const rules::Hostility& hostility) {
    // The King has a flag of his own, so the defenders' list leaves 'K' out; attackers and King
    // without defenders give "tcnkK".
    std::string list;
    if (hostility.attackers) list += "tcnk";
    if (hostility.defenders) list += "TCN";
    if (hostility.king) list += "K";
    return list;
}

// Two of the rules become ResponderWins, so the way back through RepetitionOf gives RepeaterLoses
// for both, and DefendersLose does not survive the trip.
Threefold ThreefoldOf(rules::Repetition repetition) {
    switch (repetition) {
        case rules::Repetition::Draw:
            return Threefold::Draw;
        case rules::Repetition::DefendersLose:
            // In practice the defenders are the side that can repeat: the nearest rule.
        case rules::Repetition::RepeaterLoses:
            return Threefold::ResponderWins;
        case rules::Repetition::RepeaterWins:
            return Threefold::ResponderLoses;
        case rules::Repetition::Ignored:
            return Threefold::Ignore;
    }
    return Threefold::Draw;
}

// Each value maps to one that ThreefoldOf turns back into it, so a repetition taken from a record
// shows no difference when it is compared.
rules::Repetition RepetitionOf(Threefold threefold) {
    switch (threefold) {
        case Threefold::Draw:
            return rules::Repetition::Draw;
        case Threefold::ResponderWins:
            return rules::Repetition::RepeaterLoses;
        case Threefold::ResponderLoses:
            return rules::Repetition::RepeaterWins;
        case Threefold::Ignore:
            return rules::Repetition::Ignored;
    }
    return rules::Repetition::Draw;
}

Shieldwall ShieldwallOf(rules::Shieldwall shieldwall) {
    switch (shieldwall) {
        case rules::Shieldwall::None:
            return Shieldwall::None;
        case rules::Shieldwall::Pieces:
            return Shieldwall::Weak;
        case rules::Shieldwall::CornerMayBracket:
            return Shieldwall::Strong;
    }
    return Shieldwall::None;
}

// The two enums share a name in different namespaces, and the type of the argument picks the
// direction.
rules::Shieldwall ShieldwallOf(Shieldwall shieldwall) {
    switch (shieldwall) {
        case Shieldwall::None:
            return rules::Shieldwall::None;
        case Shieldwall::Weak:
            return rules::Shieldwall::Pieces;
        case Shieldwall::Strong:
            return rules::Shieldwall::CornerMayBracket;
    }
    return rules::Shieldwall::None;
}

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Only taflmen and one King stand on the game's boards (other pieces are refused before this):
// what a list says of other pieces changes nothing. A list that says of them what the default
// says is the default, so that it is written as OpenTafl writes it.
std::string TaflmenAndKing(std::string list) {
    // The attackers' 'k' goes too: "tcnkTCNK" becomes "tTK".
    std::erase_if(list,
                  [](char symbol) { return symbol != 't' && symbol != 'T' && symbol != 'K'; });
    return list;
}

void KeepTaflmenAndKing(SpaceRules& space, const SpaceRules& defaults) {
    std::string SpaceRules::*const lists[] = {&SpaceRules::hostile, &SpaceRules::hostileWhenEmpty,
                                              &SpaceRules::passable, &SpaceRules::stoppable,
                                              &SpaceRules::reenterable};
    for (std::string SpaceRules::*list : lists) {
        // Both lists are reduced before they are compared. If the default were "tcnkK", a record's
        // "tK" would reduce to the same "tK" and be replaced by the full default; a list that
        // still differs stays in its reduced form.
        const std::string kept = TaflmenAndKing(space.*list);
        space.*list = kept == TaflmenAndKing(defaults.*list) ? defaults.*list : kept;
    }
}

bool IsBoardCorners(const std::vector<CellRef>& cells, int dimension) {
    std::vector<CellRef> corners{{1, 1}, {1, dimension}, {dimension, 1}, {dimension, dimension}};
    auto before = [](CellRef x, CellRef y) {
        return x.row != y.row ? x.row < y.row : x.col < y.col;
    };
    // Order and repeats do not matter: at dimension 7, the cells (7,7), (1,1), (1,7), (7,1) and
    // (1,1) again count as the four corners.
    std::vector<CellRef> sorted = cells;
    std::sort(sorted.begin(), sorted.end(), before);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::sort(corners.begin(), corners.end(), before);
    return sorted == corners;
}

// The settings with what cannot matter on the game's boards left at the defaults, so that two
// records that play alike compare alike.
RulesSettings Normalised(RulesSettings s) {
    const RulesSettings defaults;
    s.name.clear();
    s.start = {};
    s.knightJump = defaults.knightJump;
    s.commanderJump = defaults.commanderJump;
    s.mercenaryJump = defaults.mercenaryJump;
    s.guardJump = defaults.guardJump;
    // A corner ends both its lines, so nothing passes through one; the game is over once the
    // King is in, so nothing comes back.
    s.corners.passable = defaults.corners.passable;
    s.corners.reenterable = defaults.corners.reenterable;
    // A list that is absent means the usual corners, so naming those four outright is the same as
    // leaving the list out.
    if (s.corners.cells && IsBoardCorners(*s.corners.cells, s.dimension)) s.corners.cells.reset();
    // An empty list is not an absent one: it says that there are no corners. What the corners do
    // then cannot matter and goes back to the defaults, which also clears the list, so the empty
    // one is put back.
    if (s.corners.cells && s.corners.cells->empty()) {
        s.corners = defaults.corners;
        s.corners.cells = std::vector<CellRef>{};
    }
    // The middle is counted as a rank from the bottom, and dimension + 1 - middle makes a row of
    // it. At 11 the middle is 6 and the cell (6,6); at 8 it is 10 less than nothing special: 7 / 2
    // + 1 = 4, and the cell is row 5, column 4.
    const int middle = (s.dimension - 1) / 2 + 1;
    if (s.centre.cells && s.centre.cells->size() == 1 &&
        s.centre.cells->front() == CellRef{s.dimension + 1 - middle, middle}) {
        s.centre.cells.reset();
    }
    if (s.centre.cells && s.centre.cells->empty()) {
        s.centre = defaults.centre;
        s.centre.cells = std::vector<CellRef>{};
    }
    // For forts an absent list and an empty one both mean that there are none, so the whole group
    // goes back to the defaults, its list included.
    if (!s.attackerForts.cells || s.attackerForts.cells->empty())
        s.attackerForts = defaults.attackerForts;
    if (!s.defenderForts.cells || s.defenderForts.cells->empty())
        s.defenderForts = defaults.defenderForts;
    KeepTaflmenAndKing(s.corners, defaults.corners);
    KeepTaflmenAndKing(s.centre, defaults.centre);
    KeepTaflmenAndKing(s.attackerForts, defaults.attackerForts);
    KeepTaflmenAndKing(s.defenderForts, defaults.defenderForts);
    // Without shieldwall captures it makes no difference whether they would need flanking.
    if (s.shieldwall == Shieldwall::None)
        s.shieldwallFlankingOnly = defaults.shieldwallFlankingOnly;
    return s;
}

// The entries that say how the game is played: the board size, the name and the start left out.
std::vector<RulesEntry> PlayingEntries(const RulesSettings& settings) {
    std::vector<RulesEntry> entries;
    // The loop refers to a member of the returned record, which keeps that temporary alive until
    // the loop ends.
    for (const RulesEntry& entry : RecordOf(settings).entries) {
        if (entry.key != "dim" && entry.key != "name" && entry.key != "start" &&
            entry.key != "starti") {
            entries.push_back(entry);
        }
    }
    return entries;
}

// The pointer leads into the caller's vector and is null when the key is missing, which
// Differences reads as an entry left out.
const RulesEntry* FindEntry(const std::vector<RulesEntry>& entries, std::string_view key) {
    for (const RulesEntry& entry : entries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// How the record's entries differ from the set's, each in words.
std::vector<std::string> Differences(const std::vector<RulesEntry>& record,
                                     const std::vector<RulesEntry>& set, const std::string& name) {
    std::vector<std::string> found;
    // This pass finds entries with another value and entries the set lacks; the pass over `set`
    // adds only keys the record lacks. A key with two values is thus counted once, which matters
    // because the number of differences ranks the sets.
    for (const RulesEntry& entry : record) {
        const RulesEntry* own = FindEntry(set, entry.key);
        if (own && own->value == entry.value) continue;
        std::string difference = entry.key + ":" + entry.value;
        difference += " where ";
        difference += name;
        if (own) {
            difference.append(" has ").append(own->key).append(":").append(own->value);
        } else {
            difference.append(" leaves ").append(entry.key).append(" out");
        }
        found.push_back(std::move(difference));
    }
    for (const RulesEntry& entry : set) {
        if (FindEntry(record, entry.key)) continue;
        found.push_back(entry.key + " left out where " + name + " has " + entry.key + ":" +
                        entry.value);
    }
    return found;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

RulesSettings SettingsOfRuleSet(const RuleSet& r, const PositionGrid& start) {
    // Begins with OpenTafl's defaults, so a setting not assigned below says what a record says by
    // leaving its entry out.
    RulesSettings s;
    // The rows alone give the dimension; RulesRecordOf refuses boards that are not square before
    // it comes here.
    s.dimension = start.size.rows;
    s.name = r.name;
    s.escape = r.kingHome == rules::KingHome::EdgeCell ? Escape::Edge : Escape::Corner;
    s.surroundingFatal = r.encirclement;
    s.attackersFirst = r.firstToMove == rules::Side::Attackers;
    s.threefold = ThreefoldOf(r.repetition);
    s.kingArmed = r.kingArmed ? KingArmed::Yes : KingArmed::No;
    switch (r.kingCapture) {
        // Both rules give the same strength, so a record cannot tell them apart, and between two
        // sets that differ only in this the earlier one in AllRuleSets is found.
        case rules::KingCapture::Surrounded:
        case rules::KingCapture::FourSides:
            s.kingStrength = KingStrength::Strong;
            break;
        case rules::KingCapture::TwoSides:
            // Four on the throne and three beside it; with no throne, two everywhere.
            s.kingStrength = r.throne ? KingStrength::StrongByCentre : KingStrength::Weak;
            break;
    }
    // The empty list has to be written out, because an absent one would stand for the usual
    // corners.
    if (r.homeCells == rules::HomeCells::None) {
        s.corners.cells = std::vector<CellRef>{};
    } else {
        s.corners.hostile = HostileTo(r.corners);
    }
    switch (r.centre) {
        case rules::Restriction::KingOnly:
            s.centre.stoppable = "K";
            break;
    }
    // The King on the throne encloses as the King does; the empty throne as the set says.
    s.centre.hostile = r.throne && r.kingArmed ? "tcnk" : "";
    // Without a throne both lists are set empty on purpose, in place of the defaults that would
    // otherwise remain.
    s.centre.hostileWhenEmpty = r.throne ? HostileTo(r.emptyThrone) : "";
    s.shieldwall = ShieldwallOf(r.shieldwall);
    s.edgeFortEscape = r.edgeFort;
    s.start = start;
    return s;
}

Result<RulesRecord> RulesRecordOf(const RuleSet& rules, const PositionGrid& start) {
    if (start.size.rows != start.size.cols) {
        return Result<RulesRecord>::Fail("an OpenTafl board is square, not " +
                                         std::to_string(start.size.rows) + " x " +
                                         std::to_string(start.size.cols));
    }
    return Result<RulesRecord>::Ok(RecordOf(SettingsOfRuleSet(rules, start)));
}

Result<RuleSet> RuleSetOf(const RulesRecord& record) {
    using R = Result<RuleSet>;
    const RulesSettings settings = SettingsOf(record);
    std::vector<std::string> beyond;
    // Unknown entries leave no trace in the settings, and Normalised resets others, such as the
    // jumps. The comparison below would pass over them, so they are collected and refused first.
    for (const std::string& key : UnknownEntries(record)) {
        beyond.push_back(key + " (an entry the game does not know)");
    }
    for (const std::string& entry : EntriesBeyondTheGame(settings)) beyond.push_back(entry);
    if (!beyond.empty()) return R::Fail("the game does not play " + Joined(beyond));

    // Made once, since the record's side stays the same for every candidate.
    const std::vector<RulesEntry> wanted = PlayingEntries(Normalised(settings));
    std::optional<RuleSet> nearest;
    std::vector<std::string> nearestDifferences;
    for (const RuleSet& set : rules::AllRuleSets()) {
        // The game's own rules have more than OpenTafl's entries say: only their name tells.
        if (set.house && !SameName(settings.name, kHouseRulesName)) continue;
        RuleSet candidate = set;
        // Repetition and shieldwall are taken over from the record, so a known set played with
        // another choice of these is still found, and the candidate returned carries the record's
        // choice. A house set keeps its own and has to match as it stands.
        if (!set.house) {
            candidate.repetition = RepetitionOf(settings.threefold);
            candidate.shieldwall = ShieldwallOf(settings.shieldwall);
        }
        // The candidate is given the record's own start, so both sides have the same dimension
        // when Normalised looks for the corners and the centre.
        const std::vector<std::string> differences = Differences(
            wanted, PlayingEntries(Normalised(SettingsOfRuleSet(candidate, settings.start))),
            candidate.name);
        // The first set without differences settles the answer, even when the board does not suit
        // it; later sets are not tried.
        if (differences.empty()) {
            const std::string why =
                rules::CannotPlay(candidate, settings.dimension, settings.dimension);
            if (!why.empty()) return R::Fail(why);
            // Made only for its checks, such as one King and no other pieces than taflmen; the
            // line itself is not kept.
            const Result<std::string> layout = LayoutOfPosition(settings.start);
            if (!layout) return R::Fail("the start: " + layout.error());
            return R::Ok(candidate);
        }
        // The fewest differences; between as few, the set the record names.
        if (!nearest || differences.size() < nearestDifferences.size() ||
            (differences.size() == nearestDifferences.size() &&
             SameName(settings.name, candidate.name) && !SameName(settings.name, nearest->name))) {
            // With 3, 2 and 2 differences in turn, the second set replaces the first, and the
            // third replaces the second only if the record names the third and not the second.
            nearest = candidate;
            nearestDifferences = differences;
        }
    }
    return R::Fail("no rule set of the game plays these rules; the nearest is " +
                   std::string(nearest->name) + ": " + Joined(nearestDifferences));
}

}  // namespace corvantis::notation
