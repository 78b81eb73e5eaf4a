// What one operation of the Classic attacker added to its analysis: the lines it put into
// `AttackerMovesRank` and how much each cell's `RA` grew. The tests watch the tactics from outside,
// as the window does, rather than clearing the game's tables first.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/classic/attacker.h"

namespace corvantis::testing {

struct AttackerChanges {
    std::vector<std::string> lines;  // the lines added, in list order
    classic::CellTable added{};      // `RA` afterwards less `RA` before
    int At(int row, int col) const { return added[Board::Index(row, col)]; }
};

inline AttackerChanges AttackerChangesOf(const classic::Attacker& attacker,
                                         const std::function<void()>& act) {
    const classic::AttackerAnalysis& analysis = attacker.analysis();
    const classic::CellTable before = analysis.rank;
    std::map<std::string, int> earlier;
    for (const std::string& line : analysis.reasons.Lines()) ++earlier[line];
    act();
    AttackerChanges changes;
    for (const std::string& line : analysis.reasons.Lines()) {
        if (earlier[line] > 0) {
            --earlier[line];
        } else {
            changes.lines.push_back(line);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) changes.added[i] = analysis.rank[i] - before[i];
    return changes;
}

}  // namespace corvantis::testing
