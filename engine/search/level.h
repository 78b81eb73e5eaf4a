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

// What a searching level may spend on one move. Threads 0 means every core the process may use.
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
// The cores this process may run on (its affinity mask, which `taskset` and container limits
// narrow), at least one.
int UsableCores();
// The budget as the searcher's limits. `threads` above 0 replaces the count of a level that
// searches on every core (Master); 0 gives it every usable core. The one-core levels stay on one.
Limits LimitsOf(Level level, int threads = 0);

}  // namespace corvantis::search
