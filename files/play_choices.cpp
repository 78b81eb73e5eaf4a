/*
 * Turns the play choices into "key=value" lines and back, and picks the layout file a rule set
 * starts from. Writing builds the whole text first and passes it to WriteFileReplacing. Reading
 * starts from a default PlayChoices and changes a field only when a line supplies a value it
 * accepts, so one damaged line does not cost the other choices.
 */
#include "files/play_choices.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "files/settings.h"
#include "files/text_file.h"

namespace corvantis::files {

namespace {

// ParseSide recognises only the sides listed here; one added to ComputerSideName alone would be
// written but not read back.
constexpr ComputerSide kSides[] = {ComputerSide::Attackers, ComputerSide::Defenders,
                                   ComputerSide::Nobody};

// Sizes are compared first because std::equal takes its length from a alone and would read past
// the end of a shorter b.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<ComputerSide> ParseSide(std::string_view name) {
    for (const ComputerSide side : kSides) {
        if (SameWord(ComputerSideName(side), name)) return side;
    }
    return std::nullopt;
}

}  // namespace

std::string ComputerSideName(ComputerSide side) {
    switch (side) {
        case ComputerSide::Attackers:
            return "Attackers";
        case ComputerSide::Defenders:
            return "Defenders";
        case ComputerSide::Nobody:
            return "Nobody";
    }
    // Reached only by a value outside the enumerators.
    return "Attackers";
}

PlayChoices ReadPlayChoices(const std::string& path) {
    PlayChoices choices;
    const auto lines = ReadLines(path, 100);
    if (!lines) return choices;
    for (const std::string& line : *lines) {
        // The first "=" splits the line, so "layout=a=b.txt" gives the key "layout" and the value
        // "a=b.txt".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string_view key = Trimmed(std::string_view(line).substr(0, equals));
        const std::string_view value = Trimmed(std::string_view(line).substr(equals + 1));
        if (SameWord(key, "level")) {
            // A level that does not parse leaves the field as it was; when the key is repeated,
            // the last accepted value wins.
            if (const auto level = search::ParseLevel(value)) choices.level = *level;
        } else if (SameWord(key, "computer")) {
            if (const auto side = ParseSide(value)) choices.computer = *side;
        } else if (SameWord(key, "layout")) {
            choices.layoutName = std::string(value);
        } else if (SameWord(key, "rules")) {
            // The set's own name is stored, not the text found in the file.
            if (const rules::RuleSet* set = rules::FindRuleSet(value)) choices.rules = set->name;
        }
    }
    return choices;
}

std::string PlayChoicesText(const PlayChoices& choices) {
    std::string text = "level=" + search::LevelName(choices.level) +
                       "\ncomputer=" + ComputerSideName(choices.computer) +
                       "\nrules=" + choices.rules + "\n";
    // One line a choice: a name that would break the line is not kept.
    if (!choices.layoutName.empty() &&
        choices.layoutName.find_first_of("\r\n") == std::string::npos)
        text += "layout=" + choices.layoutName + "\n";
    return text;
}

// Goes by the set's name, so a copy of a RuleSet gives the same file; a name not tested here gets
// kDefaultLayout.
std::string StandardLayout(const rules::RuleSet& rules) {
    const std::string name = rules.name;
    if (name == rules::kCopenhagenRules.name || name == rules::kFetlarRules.name)
        return "hnefatafl11.txt";
    if (name == rules::kBrandubhRules.name) return "brandubh7.txt";
    if (name == rules::kTablutRules.name) return "tablut9.txt";
    return kDefaultLayout;
}

bool WritePlayChoices(const std::string& path, const PlayChoices& choices) {
    return WriteFileReplacing(path, PlayChoicesText(choices));
}

}  // namespace corvantis::files
