/*
 * Decides after each move whether the game is over, and puts results into words. The referee keeps
 * the hashes of the positions since the last capture, the current one last: Start begins the list,
 * and Played extends it and judges the new position. An end the position already carries comes
 * first, then a third occurrence, then a side without a move. Positions are compared by hash
 * alone, and the side to move is part of it, so the same pieces with the other side to play count
 * as another position.
 */
#include "engine/rules/referee.h"

#include <algorithm>

namespace corvantis::rules {

GameResult LossOf(Side side, Reason reason) {
    return {side == Side::Defenders ? Winner::Attackers : Winner::Defenders, reason};
}

// `toMove` is the side to play after the repeating move, so the repeater is the other one: if the
// attackers are to move, the defenders repeated. `Ignored` gives a result that is not over.
GameResult RepetitionResult(const RuleSet& rules, Side toMove) {
    switch (rules.repetition) {
        case Repetition::Draw:
            return {Winner::Draw, Reason::Repetition};
        case Repetition::DefendersLose:
            return LossOf(Side::Defenders, Reason::Repetition);
        case Repetition::RepeaterLoses:
            return LossOf(Other(toMove), Reason::Repetition);
        case Repetition::RepeaterWins:
            return LossOf(toMove, Reason::Repetition);
        case Repetition::Ignored:
            break;
    }
    return {};
}

// The four ways the King gets home become one reason, so EndText has to ask the rules which it
// was.
GameResult ResultOf(End end) {
    switch (end) {
        case End::None:
            return {};
        case End::KingCaptured:
            return {Winner::Attackers, Reason::KingCaptured};
        case End::Encircled:
            return {Winner::Attackers, Reason::Encircled};
        case End::EdgeFort:
            return {Winner::Defenders, Reason::EdgeFort};
        case End::KingEnteredHome:
        case End::KingOnCorner:
        case End::KingBesideCorner:
        case End::KingOnEdge:
            return {Winner::Defenders, Reason::KingEscaped};
    }
    return {};
}

std::string ReasonText(Reason reason) {
    switch (reason) {
        case Reason::None:
            return "none";
        case Reason::KingCaptured:
            return "king captured";
        case Reason::Encircled:
            return "encircled";
        case Reason::NoLegalMove:
            return "no legal move";
        case Reason::Repetition:
            return "repetition";
        case Reason::KingEscaped:
            return "king escaped";
        case Reason::EdgeFort:
            return "edge fort";
        case Reason::Resigned:
            return "resigned";
    }
    return "none";
}

std::string ResultText(const GameResult& result) {
    switch (result.winner) {
        case Winner::None:
            return "none";
        case Winner::Defenders:
            return "defenders: " + ReasonText(result.reason);
        case Winner::Attackers:
            return "attackers: " + ReasonText(result.reason);
        case Winner::Draw:
            return "draw: " + ReasonText(result.reason);
    }
    return "none";
}

std::string EndText(const RuleSet& rules, const GameResult& result) {
    switch (result.reason) {
        case Reason::None:
            return "";
        case Reason::KingCaptured:
            return "King captured";
        case Reason::Encircled:
            return "All defenders enclosed";
        // Here the reason belongs to the loser, so a win for the defenders names the attackers;
        // resigning works the same way.
        case Reason::NoLegalMove:
            return result.winner == Winner::Defenders ? "No legal move for the attackers"
                                                      : "No legal move for the defenders";
        case Reason::Repetition:
            return result.winner == Winner::Draw ? "Draw by repetition" : "Repetition";
        case Reason::KingEscaped:
            return rules.kingHome == KingHome::EdgeCell ? "King escaped to the edge"
                                                        : "King escaped to a corner";
        case Reason::EdgeFort:
            return "Edge fort";
        case Reason::Resigned:
            return result.winner == Winner::Defenders ? "The attackers resigned"
                                                      : "The defenders resigned";
    }
    return "";
}

void Referee::Start(const Position& p) {
    hashes_.assign(1, p.hash());
}

// Expects the position after Make, with the Undo of that same move.
GameResult Referee::Played(const Position& p, const Undo& undo) {
    // A capture can never be undone: nothing before it can stand again.
    if (undo.captured > 0) hashes_.clear();
    hashes_.push_back(p.hash());
    return Judge(p);
}

// Counts the current position too, so a first occurrence gives 1; 0 only before Start.
int Referee::TimesCurrent() const {
    if (hashes_.empty()) return 0;
    return static_cast<int>(std::count(hashes_.begin(), hashes_.end(), hashes_.back()));
}

// The earlier positions without the current one; the test for an empty list keeps `end() - 1`
// valid.
std::vector<std::uint64_t> Referee::Before() const {
    if (hashes_.empty()) return {};
    return {hashes_.begin(), hashes_.end() - 1};
}

GameResult Referee::Judge(const Position& p) const {
    if (p.end() != End::None) return ResultOf(p.end());
    // The third occurrence counts, not the second. Where the rules ignore repetition, the judging
    // goes on to the test for a legal move.
    if (TimesCurrent() >= 3) {
        const GameResult repeated = RepetitionResult(p.rules(), p.toMove());
        if (repeated.over()) return repeated;
    }
    MoveList moves;
    p.GenerateMoves(moves);
    if (moves.size == 0) {
        switch (p.rules().noMove) {
            case NoMove::Loses:
                return LossOf(p.toMove(), Reason::NoLegalMove);
        }
    }
    return {};
}

}  // namespace corvantis::rules
