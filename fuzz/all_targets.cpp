// Every target by name, for the regression test; apart from the targets, so that a fuzz binary
// links only the one it runs.
#include "fuzz/targets.h"

namespace corvantis::fuzz {

const std::vector<NamedTarget>& AllTargets() {
    static const std::vector<NamedTarget> targets = {
        {"layout_file", LayoutFile},     {"board_state", BoardState},
        {"config_file", ConfigFile},     {"moves_log", MovesLog},
        {"message_style", MessageStyle}, {"scheme_file", SchemeFile},
        {"rankings", Rankings},          {"game_operations", GameOperations},
        {"rules_record", RulesRecord},   {"game_record", GameRecord},
        {"engine_lines", EngineLines},   {"play_steps", PlaySteps},
        {"rule_sets", RuleSets},
    };
    return targets;
}

}  // namespace corvantis::fuzz
