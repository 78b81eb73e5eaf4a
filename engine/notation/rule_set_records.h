// Which of the game's rule sets an OpenTafl rules record asks for, and the record the game writes
// for a set. A record names its rules entry by entry; a set fits when the record's entries are
// exactly those the game writes for it, its repetition rule ("tfr") and shieldwall ("sw") taken
// as the record gives them. Entries that change nothing on the board (the jumps of pieces no
// layout holds, the passage through a corner at the end of its lines) are not compared; the name
// decides only for the game's own rules, which an OpenTafl record cannot wholly say.
#pragma once

#include "engine/notation/position_record.h"
#include "engine/notation/result.h"
#include "engine/notation/rules_record.h"
#include "engine/rules/rule_set.h"

namespace corvantis::notation {

// The name a record gives the game's own rules.
inline constexpr std::string_view kHouseRulesName = "Corvantis";

// The set the record asks for, with the record's repetition and shieldwall; or why no set
// fits, naming the entries ("ber (berserk moves)", "ks:w, where Brandubh has ks:c").
Result<rules::RuleSet> RuleSetOf(const RulesRecord& record);

// What the set means in OpenTafl's entries, on a board that starts from `start`.
RulesSettings SettingsOfRuleSet(const rules::RuleSet& rules, const PositionGrid& start);
// The record the game writes for the set and the starting position, as OpenTafl writes one. A
// board that is not square has none. Copenhagen's own repetition rule, that the defenders lose,
// has no entry of its own: it is written "tfr:w", the side that repeats loses.
Result<RulesRecord> RulesRecordOf(const rules::RuleSet& rules, const PositionGrid& start);

}  // namespace corvantis::notation
