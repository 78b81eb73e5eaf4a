// What the engine protocol asks of the engine's brain: rules and positions to play from, moves to
// make, and searches that start at once and answer later. The brain keeps the game; the protocol
// (otep_engine.h) only talks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/move_record.h"
#include "engine/notation/position_record.h"
#include "engine/notation/result.h"
#include "engine/notation/rules_record.h"
#include "engine/rules/rule_set.h"

namespace corvantis::notation {

using rules::Other;
using rules::Side;
// "attackers", "defenders".
std::string_view SideName(Side side);
std::optional<Side> SideNamed(std::string_view name);

// The time both sides have left, as the host reports it: milliseconds of main time, or with
// `overtime` set what is left of the current overtime period; the length of a period and how many
// each side has left. A negative time: the host gave none.
struct Clock {
    long long attackerMs = -1;
    bool attackerOvertime = false;
    long long defenderMs = -1;
    bool defenderOvertime = false;
    int overtimeSeconds = 0;
    int attackerOvertimes = 0;
    int defenderOvertimes = 0;
    friend bool operator==(const Clock&, const Clock&) = default;
};

// "30000 29500* 30 3 2": the arguments of the protocol's clock line.
Result<Clock> ReadClock(std::string_view arguments);
// How long a side may think on its move by its clock: a share of its main time, with most of an
// overtime period on top while it has periods left; most of what is left of the period once main
// time is spent. `fallbackMs` when the clock gives the side no time.
long long MoveTimeMs(const Clock& clock, Side side, long long fallbackMs);

struct ThinkRequest {
    int ticket = 0;  // answered in the Thought of the same ticket
    Side side = Side::Attackers;
    std::optional<Clock> clock;
    int lines = 0;    // analysis: how many moves to report; 0 to play a move
    int seconds = 0;  // analysis: how long it may take
    friend bool operator==(const ThinkRequest&, const ThinkRequest&) = default;
};

// A move and the line of play after it, with the brain's score of the first move for the side
// that thinks.
struct ThoughtLine {
    std::vector<MoveRecord> moves;
    int score = 0;
};

struct Thought {
    int ticket = 0;
    std::vector<ThoughtLine> lines;  // best first; none when the side has no move
};

class EngineBrain {
public:
    virtual ~EngineBrain() = default;

    // Resets to the rules' starting position, their first mover to move. Empty when the brain
    // can play them; otherwise why not, naming the entry.
    virtual std::string SetRules(const RulesRecord& rules) = 0;
    // Empty when the position can be played under the rules set; otherwise why not.
    virtual std::string SetPosition(const PositionGrid& position, Side toMove) = 0;
    virtual PositionGrid Position() const = 0;
    // Plays a move of that side. Empty when it is legal; otherwise why not, and nothing changes.
    virtual std::string PlayMove(const MoveRecord& move, Side side) = 0;

    // Starts a search of the position for the request's side and returns at once.
    virtual void StartThinking(const ThinkRequest& request) = 0;
    // The clock of the search under way has changed.
    virtual void UpdateClock(const Clock& clock) = 0;
    // Asks the search under way to end; returns at once. Its answer, if one still comes, is
    // dropped.
    virtual void StopThinking() = 0;
};

}  // namespace corvantis::notation
