#include "engine/search/level.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace corvantis::search {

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
