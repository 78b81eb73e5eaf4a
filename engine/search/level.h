// The computer's strength levels: "Classic" (the rule-based players, the default) and the
// searching levels with their budgets, named in one place.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/search/searcher.h"

namespace corvantis::search {

enum class Level { Classic, Good, Strong, Master };

// What a searching level may spend on one move. Threads 0 means every core.
struct LevelBudget {
    int milliseconds = 0;
    int threads = 1;
};

struct LevelInfo {
    Level level;
    const char* name;
    LevelBudget budget;
};
// Every level, weakest first, as the window's Level menu lists them, with its name and budget: a
// fortieth of a second, a second, and five seconds on every core.
inline constexpr std::array<LevelInfo, 4> kLevels = {{
    {Level::Classic, "Classic", {0, 1}},
    {Level::Good, "Good", {25, 1}},
    {Level::Strong, "Strong", {1000, 1}},
    {Level::Master, "Master", {5000, 0}},
}};

// "classic", "Good", "STRONG": names compared without regard to case.
std::optional<Level> ParseLevel(std::string_view name);
std::string LevelName(Level level);
bool IsSearching(Level level);

LevelBudget BudgetOf(Level level);
// The budget as the searcher's limits, every core counted.
Limits LimitsOf(Level level);

}  // namespace corvantis::search
