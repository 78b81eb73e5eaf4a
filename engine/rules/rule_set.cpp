/*
 * Keeps the rule sets in one constant table and answers from it, with the whole list or one set by
 * name, as a span or pointer that stays valid while the program runs.
 */
#include "engine/rules/rule_set.h"

#include <array>
#include <cctype>

namespace corvantis::rules {

namespace {

constexpr std::array<RuleSet, 5> kAll = {kCorvantisRules, kCopenhagenRules, kFetlarRules,
                                         kBrandubhRules, kTablutRules};

char Lower(char c) {
    // The cast comes first because tolower is undefined for most negative values, which a plain
    // char may hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::span<const RuleSet> AllRuleSets() {
    return kAll;
}

std::string ConsoleName(const RuleSet& rules) {
    std::string name = rules.name;
    for (char& c : name) c = Lower(c);
    return name;
}

const RuleSet* FindRuleSet(std::string_view name) {
    for (const RuleSet& rules : kAll) {
        const std::string_view own = rules.name;
        if (own.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < own.size() && same; ++i) same = Lower(own[i]) == Lower(name[i]);
        if (same) return &rules;
    }
    return nullptr;
}

std::string CannotPlay(const RuleSet& rules, int rows, int cols) {
    // With a throne both sizes must be odd: 11 x 11 passes, 11 x 10 gets the message.
    if (!rules.throne || (rows % 2 == 1 && cols % 2 == 1)) return {};
    return std::string(rules.name) + " has a throne: it needs a board of odd size, not " +
           std::to_string(rows) + " x " + std::to_string(cols);
}

}  // namespace corvantis::rules
