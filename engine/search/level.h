// The computer's strength levels: "Classic" (the rule-based players, the default) and the
// searching levels with their budgets, named in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/search/searcher.h"

namespace corvantis::search {

enum class Level { Classic, Good, Strong, Master };

// "classic", "Good", "STRONG": names compared without regard to case.
std::optional<Level> ParseLevel(std::string_view name);
std::string LevelName(Level level);
bool IsSearching(Level level);

// What a searching level may spend on one move. Threads 0 means every core.
struct LevelBudget {
    int milliseconds = 0;
    int threads = 1;
};
LevelBudget BudgetOf(Level level);
// The budget as the searcher's limits, every core counted.
Limits LimitsOf(Level level);

}  // namespace corvantis::search
