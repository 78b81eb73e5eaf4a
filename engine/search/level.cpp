/*
 * Turns a level's name into its enum value and that value into a time and thread budget for the
 * searcher, by scanning the one table `kLevels`. `LimitsOf` builds on `BudgetOf` and asks
 * `UsableCores` only when neither the level nor the caller fixes a thread count.
 */
#include "engine/search/level.h"

#include <sched.h>
#include <algorithm>
#include <cctype>

namespace corvantis::search {

std::optional<Level> ParseLevel(std::string_view name) {
    for (const LevelInfo& info : kLevels) {
        const std::string_view known = info.name;
        // The sizes must match first: `std::equal` reads as many characters from `name` as `known`
        // has.
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                // The casts matter, since `std::tolower` is undefined for a negative `char`.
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

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the mask can't be read, the search falls back to one thread.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

Limits LimitsOf(Level level, int threads) {
    const LevelBudget budget = BudgetOf(level);
    Limits limits;
    limits.milliseconds = budget.milliseconds;
    // With `threads` at 8, Strong still gets its own 1, while Master, whose budget says 0, gets 8.
    if (budget.threads > 0) {
        limits.threads = budget.threads;
    } else {
        limits.threads = threads > 0 ? threads : UsableCores();
    }
    return limits;
}

}  // namespace corvantis::search
