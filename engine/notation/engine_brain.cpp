/*
 * Converts between sides and their protocol names, reads the host's clock line, and turns a clock
 * into the time to spend on one move. ReadClock fills a Clock from two or five words, and
 * MoveTimeMs later picks one side's half of it. Both treat a negative time as a valid value
 * meaning that no time was given.
 */
#include "engine/notation/engine_brain.h"

#include <algorithm>

namespace corvantis::notation {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A whole number of at most 12 digits, a minus sign allowed where `negative` says.
std::optional<long long> Number(std::string_view text, bool negative) {
    const bool minus = negative && !text.empty() && text[0] == '-';
    if (minus) text.remove_prefix(1);
    // The sign is already gone here, so it does not count towards the 12 digits and a lone "-" is
    // refused as empty. Twelve digits fit easily in a long long, so the sum below cannot overflow.
    if (text.empty() || text.size() > 12 ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        return {};
    }
    long long value = 0;
    for (char ch : text) value = value * 10 + (ch - '0');
    return minus ? -value : value;
}

}  // namespace

std::string_view SideName(Side side) {
    return side == Side::Attackers ? "attackers" : "defenders";
}

std::optional<Side> SideNamed(std::string_view name) {
    if (name == "attackers") return Side::Attackers;
    if (name == "defenders") return Side::Defenders;
    return {};
}

Result<Clock> ReadClock(std::string_view arguments) {
    const std::vector<std::string_view> words = Words(arguments);
    if (words.size() != 2 && words.size() != 5) {
        return Result<Clock>::Fail(
            "a clock is the attackers' and the defenders' milliseconds, then the overtime's "
            "seconds and each side's overtimes");
    }
    Clock clock;
    // A trailing '*' marks what is left of an overtime period: "29500*" gives 29500 with overtime
    // set. It has to come off before Number, which accepts digits and a leading minus only.
    auto time = [](std::string_view word, long long& ms, bool& overtime) {
        overtime = word.ends_with('*');
        if (overtime) word.remove_suffix(1);
        const auto value = Number(word, true);
        if (value) ms = *value;
        return value.has_value();
    };
    if (!time(words[0], clock.attackerMs, clock.attackerOvertime) ||
        !time(words[1], clock.defenderMs, clock.defenderOvertime)) {
        return Result<Clock>::Fail("'" + std::string(words[0]) + " " + std::string(words[1]) +
                                   "' are no times in milliseconds");
    }
    // With two words the overtime fields keep their zeros, so MoveTimeMs adds no period.
    if (words.size() == 5) {
        int* const counts[] = {&clock.overtimeSeconds, &clock.attackerOvertimes,
                               &clock.defenderOvertimes};
        for (int i = 0; i < 3; ++i) {
            const auto value = Number(words[2 + static_cast<std::size_t>(i)], false);
            // This bound keeps the cast to int below in range.
            if (!value || *value > 1'000'000'000) {
                return Result<Clock>::Fail("'" +
                                           std::string(words[2 + static_cast<std::size_t>(i)]) +
                                           "' is no count of overtime");
            }
            *counts[i] = static_cast<int>(*value);
        }
    }
    return Result<Clock>::Ok(clock);
}

long long MoveTimeMs(const Clock& clock, Side side, long long fallbackMs) {
    const bool attackers = side == Side::Attackers;
    const long long left = attackers ? clock.attackerMs : clock.defenderMs;
    const bool overtime = attackers ? clock.attackerOvertime : clock.defenderOvertime;
    const int periods = attackers ? clock.attackerOvertimes : clock.defenderOvertimes;
    // This test comes before the minimum is applied; otherwise a side without a time would get 10
    // ms instead of the fallback.
    if (left < 0) return fallbackMs;
    // A move ends a period's count down and the next starts full, so most of one may be used.
    const long long period = 2LL * clock.overtimeSeconds * 1000 / 3;
    constexpr long long kLeast = 10;
    // For "30000 29500* 30 3 2" the defenders get 2 * 29500 / 3 = 19666 ms. The attackers, still
    // in main time, get 30000 / 30 + 20000 = 21000 ms.
    if (overtime) return std::max(kLeast, 2 * left / 3);
    return std::max(kLeast, left / 30 + (periods > 0 ? period : 0));
}

}  // namespace corvantis::notation
