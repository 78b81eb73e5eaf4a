#include "engine/search/level.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace corvantis::search {

namespace {

struct LevelInfo {
    Level level;
    const char* name;
    LevelBudget budget;
};

// The levels and their budgets: a fortieth of a second, a second, and five seconds on every
// core.
constexpr LevelInfo kLevels[] = {
    {Level::Classic, "Classic", {0, 1}},
    {Level::Good, "Good", {25, 1}},
    {Level::Strong, "Strong", {1000, 1}},
    {Level::Master, "Master", {5000, 0}},
};

}  // namespace

std::optional<Level> ParseLevel(std::string_view name) {
    for (const LevelInfo& info : kLevels) {
        const std::string_view known = info.name;
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return info.level;
        }
    }
    return std::nullopt;
}

std::string LevelName(Level level) {
    for (const LevelInfo& info : kLevels) {
        if (info.level == level) return info.name;
    }
    return "Classic";
}

bool IsSearching(Level level) {
    return level != Level::Classic;
}

LevelBudget BudgetOf(Level level) {
    for (const LevelInfo& info : kLevels) {
        if (info.level == level) return info.budget;
    }
    return {};
}

Limits LimitsOf(Level level) {
    const LevelBudget budget = BudgetOf(level);
    Limits limits;
    limits.milliseconds = budget.milliseconds;
    limits.threads = budget.threads > 0
                         ? budget.threads
                         : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return limits;
}

}  // namespace corvantis::search
