// The engine's side of OpenTafl's engine protocol, one host line at a time. It never waits: each
// call answers at once with the lines to send, a search runs in the brain and its answer comes
// back through OnThought. The lines the host may send and what each gets:
//
//   rules R          the brain starts from R; unreadable or unplayable rules: "error 0 why"
//   position P       the brain takes P; before rules, unreadable or wrong size: "error 0 why"
//   side S           the side the engine plays (and, for analysis, the side to move)
//   start            nothing
//   clock ...        kept for the next search, passed to the one under way
//   play S           a search starts; its move is sent as "move M". Without rules the engine
//                    can play: "error -1 why", so the host ends the game rather than wait
//   analyze N T      a search starts; its lines are sent as "analysis ..."
//   opponent-move L P  the moves of L are played and checked against P; where they do not lead
//                    to P, the brain takes P. Moves that cannot be played and no P: "error 0 why"
//                    and a "position" request
//   move P           the host took the engine's move: it is played and checked against P. With
//                    no move of the engine's waiting (while it thinks, say): "error 0 why"
//   error N          the host refused the engine's move; the host sends the position and
//                    "play" again
//   finish N         the search under way is dropped
//   goodbye          the search is dropped and the conversation is over
//   anything else, or a command with arguments it does not take: "error 0 why"
//
// A search superseded by a newer request, stopped by rules, a position, finish or goodbye, is
// asked to stop and its answer dropped. End of input ends the conversation as goodbye does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation/engine_brain.h"

namespace corvantis::notation {

struct OtepOptions {
    // On: the host sends the two spaces of each move, and the engine sends its own so.
    bool simpleMoves = true;
};

class OtepEngine {
public:
    explicit OtepEngine(EngineBrain& brain, OtepOptions options = {});

    // "hello", and the move form when it is not the protocol's default.
    std::vector<std::string> Start();
    std::vector<std::string> OnLine(std::string_view line);
    // The brain's answer to the request of the same ticket.
    std::vector<std::string> OnThought(const Thought& thought);
    // A word on the search of the ticket under way, shown by the host: "status TEXT".
    std::vector<std::string> OnProgress(int ticket, std::string_view text);
    std::vector<std::string> OnEndOfInput();

    // After goodbye or the end of input: nothing more will be answered.
    bool Done() const { return done_; }
    bool Thinking() const { return task_ != Task::None; }

private:
    enum class Task { None, Play, Analyse };
    using Lines = std::vector<std::string>;

    Lines Rules(std::string_view arguments);
    Lines Position(std::string_view arguments);
    Lines SideCommand(std::string_view arguments);
    Lines ClockCommand(std::string_view arguments);
    Lines Play(std::string_view arguments);
    Lines Analyse(std::string_view arguments);
    Lines OpponentMove(std::string_view arguments);
    Lines MoveTaken(std::string_view arguments);
    Lines Finish(std::string_view arguments);
    Lines Goodbye();

    void StopTask();
    void StartTask(Task task, Side side, int lines, int seconds);
    // Plays the engine's move that the host has not yet answered, as the host has taken it.
    void PlayPendingMove();
    // Takes the host's position where the brain's differs; the reason when it cannot.
    std::string Resynchronise(const PositionGrid& position, Side toMove);

    EngineBrain& brain_;
    OtepOptions options_;
    std::optional<RulesRecord> rules_;
    std::string noRules_ = "no rules have been given";
    BoardSize size_;
    std::optional<Side> ourSide_;
    Side toMove_ = Side::Attackers;
    std::optional<Clock> clock_;
    Task task_ = Task::None;
    Side taskSide_ = Side::Attackers;
    int ticket_ = 0;
    std::optional<MoveRecord> pendingMove_;
    bool done_ = false;
};

}  // namespace corvantis::notation
