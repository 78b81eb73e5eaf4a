/*
 * Answers the host's lines by keeping a small conversation state and driving the brain with it.
 * OnLine splits off the command and hands the rest to one handler, and a play or analyze request
 * starts a search under a new ticket whose result returns later through OnThought. A move sent to
 * the host stays pending and is played in the brain once the host's next lines show that it was
 * taken; an error, new rules, a position or finish drops it instead. When the host supplies a
 * position, it overrules the brain's own. Rules must be accepted before positions, moves or
 * searches, since they set the board size used to read them.
 */
#include "engine/notation/otep_engine.h"

#include <algorithm>

namespace corvantis::notation {

namespace {

// The longest answer line; a host's text quoted in one is cut to leave room for the rest.
constexpr std::size_t kLongestLine = 400;

// Text from the host goes back only as printable ASCII of a bounded length, so an answer is one
// short line whatever was sent.
std::string Printable(std::string_view text) {
    // At most 300 characters are kept, or 303 with the dots. A byte outside printable ASCII
    // becomes one '?', so a multi-byte UTF-8 character shows as several.
    constexpr std::size_t kLongest = 300;
    std::string clean;
    for (char ch : text.substr(0, kLongest)) clean += ch >= ' ' && ch <= '~' ? ch : '?';
    if (text.size() > kLongest) clean += "...";
    return clean;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// A reason may quote several pieces of the host's text, each cut alone: the line is cut whole.
std::vector<std::string> NonCritical(const std::string& why) {
    std::string line = "error 0 " + why;
    // A line of more than 400 characters keeps its first 397 and ends in "...", which makes
    // exactly 400.
    if (line.size() > kLongestLine) line.replace(kLongestLine - 3, std::string::npos, "...");
    return {line};
}

// Digits alone are accepted, with no sign or blank, and at most six of them, so the largest value
// is 999999 and std::stoi can neither overflow nor throw.
std::optional<int> SmallNumber(std::string_view text) {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        return {};
    }
    return std::stoi(std::string(text));
}

}  // namespace

OtepEngine::OtepEngine(EngineBrain& brain, OtepOptions options)
    : brain_(brain), options_(options) {}

std::vector<std::string> OtepEngine::Start() {
    Lines lines{"hello"};
    if (!options_.simpleMoves) lines.emplace_back("simple-moves off");
    return lines;
}

std::vector<std::string> OtepEngine::OnLine(std::string_view line) {
    if (done_) return {};
    line = Trimmed(line);
    if (line.empty()) return {};
    const std::size_t blank = line.find(' ');
    const std::string_view command = line.substr(0, blank);
    const std::string_view arguments =
        blank == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(blank));
    if (command == "rules") return Rules(arguments);
    if (command == "position") return Position(arguments);
    if (command == "side") return SideCommand(arguments);
    if (command == "clock") return ClockCommand(arguments);
    if (command == "play") return Play(arguments);
    if (command == "analyze") return Analyse(arguments);
    if (command == "opponent-move") return OpponentMove(arguments);
    if (command == "move") return MoveTaken(arguments);
    if (command == "finish") return Finish(arguments);
    if (command == "goodbye") return Goodbye();
    if (command == "error") {
        // Our move was refused; the host sends the position and asks again.
        pendingMove_.reset();
        return {};
    }
    if (command == "hello" || command == "start") return {};
    return NonCritical("unknown command '" + Printable(command) + "'");
}

// The old rules are dropped before the new ones are read, so a failure leaves the engine without
// rules rather than on the previous ones. The reason stays in noRules_, and later commands that
// need rules quote it.
std::vector<std::string> OtepEngine::Rules(std::string_view arguments) {
    StopTask();
    pendingMove_.reset();
    rules_.reset();
    const Result<RulesRecord> record = ReadRulesRecord(arguments);
    if (!record) {
        noRules_ = "the rules cannot be read: " + Printable(record.error());
        return NonCritical(noRules_);
    }
    const std::string refusal = brain_.SetRules(record.value());
    if (!refusal.empty()) {
        noRules_ = "rules the engine cannot play: " + Printable(refusal);
        return NonCritical(noRules_);
    }
    rules_ = record.value();
    const int dimension = SettingsOf(*rules_).dimension;
    size_ = {dimension, dimension};
    toMove_ = SettingsOf(*rules_).attackersFirst ? Side::Attackers : Side::Defenders;
    return {};
}

// Text that cannot be read or has the wrong size is refused before anything is touched, so a
// search under way goes on. Once it passes, the search and the pending move are dropped even if
// the brain then refuses the position; the move is not played, because the new position replaces
// the one it belonged to.
std::vector<std::string> OtepEngine::Position(std::string_view arguments) {
    if (!rules_) return NonCritical("a position before rules: " + noRules_);
    const Result<PositionGrid> grid = ReadPositionRecord(arguments);
    if (!grid) return NonCritical("the position cannot be read: " + Printable(grid.error()));
    if (grid->size != size_) return NonCritical("the position is not the size of the rules' board");
    StopTask();
    pendingMove_.reset();
    const std::string refusal = brain_.SetPosition(grid.value(), toMove_);
    if (!refusal.empty())
        return NonCritical("the position cannot be played: " + Printable(refusal));
    return {};
}

std::vector<std::string> OtepEngine::SideCommand(std::string_view arguments) {
    const std::optional<Side> side = SideNamed(arguments);
    if (!side) return NonCritical("side is attackers or defenders");
    ourSide_ = *side;
    return {};
}

std::vector<std::string> OtepEngine::ClockCommand(std::string_view arguments) {
    const Result<Clock> clock = ReadClock(arguments);
    if (!clock) return NonCritical(Printable(clock.error()));
    // Kept even when no search is running, since StartTask hands it to the next one.
    clock_ = clock.value();
    if (task_ != Task::None) brain_.UpdateClock(*clock_);
    return {};
}

std::vector<std::string> OtepEngine::Play(std::string_view arguments) {
    const std::optional<Side> side = SideNamed(arguments);
    if (!side) return NonCritical("play is for the attackers or the defenders");
    // Answered with -1 where the other handlers use 0.
    if (!rules_) return {"error -1 the engine cannot play: " + noRules_};
    ourSide_ = *side;
    toMove_ = *side;
    StartTask(Task::Play, *side, 0, 0);
    return {};
}

std::vector<std::string> OtepEngine::Analyse(std::string_view arguments) {
    const std::size_t blank = arguments.find(' ');
    const std::optional<int> lines = SmallNumber(arguments.substr(0, blank));
    // A missing second argument becomes an empty number and is refused below. "analyze 3 10" asks
    // for 3 lines and 10 seconds; zero seconds is accepted, zero lines is not.
    const std::optional<int> seconds = blank == std::string_view::npos
                                           ? std::nullopt
                                           : SmallNumber(Trimmed(arguments.substr(blank)));
    if (!lines || !seconds || *lines < 1) {
        return NonCritical("analyze takes the number of moves and the seconds");
    }
    if (!rules_) return NonCritical("nothing to analyse: " + noRules_);
    // Until a side or play command has named the engine's side, the analysis is for the side whose
    // turn it is.
    StartTask(Task::Analyse, ourSide_.value_or(toMove_), *lines, *seconds);
    return {};
}

// The position and the whole list of moves are read before the search is stopped or a move is
// played, so a line that cannot be read changes nothing.
std::vector<std::string> OtepEngine::OpponentMove(std::string_view arguments) {
    if (!rules_) return NonCritical("a move before rules: " + noRules_);
    const std::size_t blank = arguments.find(' ');
    const std::string_view list = arguments.substr(0, blank);
    std::optional<PositionGrid> position;
    if (blank != std::string_view::npos) {
        const Result<PositionGrid> grid = ReadPositionRecord(Trimmed(arguments.substr(blank)));
        if (!grid || grid->size != size_) {
            return NonCritical("the position after the move cannot be read: " +
                               Printable(grid ? "not the size of the board" : grid.error()));
        }
        position = grid.value();
    }
    std::vector<MoveRecord> moves;
    std::size_t start = 0;
    // In "e5-e8|d1-d3", 11 characters long, the first pass ends at the bar at 5 and the next
    // starts at 6; there the missing bar counts as 11, start becomes 12 and the loop ends.
    while (start <= list.size()) {
        const std::size_t bar = std::min(list.find('|', start), list.size());
        const Result<MoveRecord> move = ReadMoveRecord(list.substr(start, bar - start), size_);
        if (!move) return NonCritical(Printable(move.error()));
        // A resignation moves nothing; the host ends the game.
        if (!move->resigns) moves.push_back(move.value());
        start = bar + 1;
    }
    StopTask();
    // The engine's pending move came before the opponent's, so it has to be played first. An
    // opponent's move arriving shows that the host took it.
    PlayPendingMove();
    const Side mover = ourSide_ ? Other(*ourSide_) : toMove_;
    // Whatever the moves were, it is the other side's turn now.
    toMove_ = Other(mover);
    // A repeat after a refused move brings a move the brain has already played.
    if (position && brain_.Position() == *position) return {};
    for (const MoveRecord& move : moves) {
        const std::string refusal = brain_.PlayMove(move, mover);
        if (refusal.empty()) continue;
        // With a position at hand a refused move does not matter: the remaining moves are skipped
        // and the brain takes the host's position below. Without one, the host is asked for it,
        // and moves of the list already played stay played.
        if (position) break;
        return {"error 0 the move " + Printable(WriteMoveRecord(move, size_, MoveForm::Full)) +
                    " cannot be played: " + Printable(refusal),
                "position"};
    }
    if (!position) return {};
    const std::string refusal = Resynchronise(*position, toMove_);
    if (!refusal.empty())
        return NonCritical("the position cannot be played: " + Printable(refusal));
    return {};
}

std::vector<std::string> OtepEngine::MoveTaken(std::string_view arguments) {
    if (!pendingMove_) {
        return NonCritical(task_ == Task::None
                               ? "move: no move of the engine's is waiting for an answer"
                               : "move: the engine is still thinking and has sent no move");
    }
    const Result<PositionGrid> grid = ReadPositionRecord(arguments);
    if (!grid || grid->size != size_) {
        // The move is dropped without being played, so the brain stays at the position before it.
        pendingMove_.reset();
        return NonCritical("the position after the engine's move cannot be read");
    }
    PlayPendingMove();
    const std::string refusal = Resynchronise(grid.value(), toMove_);
    if (!refusal.empty())
        return NonCritical("the position cannot be played: " + Printable(refusal));
    return {};
}

std::vector<std::string> OtepEngine::Finish(std::string_view arguments) {
    // A missing or wrong code is refused before the search is stopped, so the search continues.
    const std::optional<int> code = SmallNumber(arguments);
    if (!code || *code > 3) return NonCritical("finish takes a code from 0 to 3");
    StopTask();
    pendingMove_.reset();
    return {};
}

std::vector<std::string> OtepEngine::Goodbye() {
    StopTask();
    // Nothing clears this again, and OnLine, OnThought and OnProgress return no lines once it is
    // set.
    done_ = true;
    return {};
}

std::vector<std::string> OtepEngine::OnThought(const Thought& thought) {
    // A late answer of a superseded search carries an older ticket: if search 4 gave way to search
    // 5, a thought marked 4 is dropped here and search 5 goes on.
    if (done_ || task_ == Task::None || thought.ticket != ticket_) return {};
    const Task task = task_;
    // Cleared before the answer is built, so the search counts as over even when the answer is an
    // error, and a later StopTask does not ask the brain to stop it.
    task_ = Task::None;
    const MoveForm form = options_.simpleMoves ? MoveForm::Simple : MoveForm::Full;
    if (task == Task::Play) {
        if (thought.lines.empty() || thought.lines.front().moves.empty()) {
            return {"error -1 the " + std::string(SideName(taskSide_)) + " have no move"};
        }
        const MoveRecord& best = thought.lines.front().moves.front();
        // Checked before the move is written or kept, so a resignation or a cell off the board
        // neither reaches the host as a move nor becomes pending.
        if (best.resigns || !size_.Contains(best.from) || !size_.Contains(best.to)) {
            return {"error -1 the engine's move leaves the board"};
        }
        pendingMove_ = thought.lines.front().moves.front();
        return {"move " + WriteMoveRecord(*pendingMove_, size_, form)};
    }
    std::string analysis;
    int count = 0;
    auto onBoard = [this](const MoveRecord& move) {
        return !move.resigns && size_.Contains(move.from) && size_.Contains(move.to);
    };
    for (const ThoughtLine& line : thought.lines) {
        // One unusable move drops its whole line, as the moves after it would make no sense alone.
        // The count covers the lines written: of three lines with one dropped, the answer starts
        // "analysis 2".
        if (line.moves.empty() || !std::all_of(line.moves.begin(), line.moves.end(), onBoard)) {
            continue;
        }
        std::string moves;
        for (const MoveRecord& move : line.moves) {
            // Moves of a line are joined by '|' and followed by the score, as in "analysis 1
            // e5-e8|d1-d3 40".
            moves += (moves.empty() ? "" : "|") + WriteMoveRecord(move, size_, form);
        }
        analysis += " " + moves + " " + std::to_string(line.score);
        ++count;
    }
    return {"analysis " + std::to_string(count) + analysis};
}

std::vector<std::string> OtepEngine::OnProgress(int ticket, std::string_view text) {
    if (done_ || task_ == Task::None || ticket != ticket_) return {};
    return {"status " + Printable(text)};
}

std::vector<std::string> OtepEngine::OnEndOfInput() {
    return Goodbye();
}

void OtepEngine::StopTask() {
    if (task_ == Task::None) return;
    // Cleared before the brain is called, so an answer given from inside StopThinking is already
    // ignored.
    task_ = Task::None;
    brain_.StopThinking();
}

void OtepEngine::StartTask(Task task, Side side, int lines, int seconds) {
    StopTask();
    task_ = task;
    taskSide_ = side;
    // The ticket goes up for each search, and the brain's answer must carry the same number to be
    // accepted.
    brain_.StartThinking({++ticket_, side, clock_, lines, seconds});
}

void OtepEngine::PlayPendingMove() {
    if (!pendingMove_) return;
    // The side is read before toMove_ is changed, and the turn then passes to the other side even
    // if the brain refused the move.
    const Side side = ourSide_.value_or(toMove_);
    // The host has taken it, so the brain's own move is legal to it; a refusal here shows in the
    // position check that follows.
    brain_.PlayMove(*pendingMove_, side);
    pendingMove_.reset();
    toMove_ = Other(side);
}

std::string OtepEngine::Resynchronise(const PositionGrid& position, Side toMove) {
    // When the positions agree the brain is left as it is; SetPosition is called only on a
    // difference, and its refusal is passed back for the caller to report.
    if (brain_.Position() == position) return {};
    return brain_.SetPosition(position, toMove);
}

}  // namespace corvantis::notation
