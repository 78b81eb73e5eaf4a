/*
 * Turns command words into sides and moves and plays them out on the rules core's position. Both
 * commands strip the side option first; what remains is a stray argument for one and the list of
 * moves for the other. RecordPlay holds a position, a referee and a result that must stay in step:
 * an accepted move changes the position, is shown to the referee and leaves one finished line of
 * text for printing later. Bad input ends in a std::runtime_error that quotes the offending word.
 */
#include "cli/rules_commands.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "engine/rules/referee.h"

namespace corvantis::cli {

namespace {

using rules::Move;
using rules::Position;
using rules::Side;

std::string SideName(Side side) {
    return side == Side::Attackers ? "attackers" : "defenders";
}

// Sorted as text, so the output does not depend on the order in which the generator yields the
// moves.
std::vector<std::string> LegalTexts(const Position& p) {
    rules::MoveList moves;
    p.GenerateMoves(moves);
    std::vector<std::string> texts;
    for (const Move m : moves) texts.push_back(rules::MoveText(m));
    std::sort(texts.begin(), texts.end());
    return texts;
}

void PrintLegal(const std::vector<std::string>& moves, std::ostream& out) {
    out << "[Legal]\n";
    for (const std::string& m : moves) out << m << '\n';
}

}  // namespace

// Checks form and board bounds alone; whether the move is legal is left to Play. In "0406-0409"
// the cells start at 0 and 5, giving row 4, column 6 to row 4, column 9.
Move MoveArgument(const Position& p, const std::string& text) {
    auto cell = [&](std::size_t at) {
        const std::string part = text.substr(at, 4);
        // With digits alone let through, stoi cannot throw and signs or spaces are refused.
        if (part.find_first_not_of("0123456789") != std::string::npos) return -1;
        const int row = std::stoi(part.substr(0, 2)), col = std::stoi(part.substr(2, 2));
        if (row < 1 || row > p.rows() || col < 1 || col > p.cols()) return -1;
        return rules::IndexOf(row, col);
    };
    // The length is tested first, which keeps text[4] and both substr calls within the text.
    const int from = text.size() == 9 && text[4] == '-' ? cell(0) : -1;
    const int to = from < 0 ? -1 : cell(5);
    if (to < 0) throw std::runtime_error("bad move: " + text);
    return rules::MakeMoveOf(from, to);
}

namespace {

bool IsLegalFor(const Position& p, Move m) {
    rules::MoveList moves;
    p.GenerateMoves(moves);
    return std::find(moves.begin(), moves.end(), m) != moves.end();
}

}  // namespace

// When `--side` is repeated the last one wins. Any other word starting with "--" is refused, so
// callers get plain words back. `args` is replaced at the end, and an error leaves it as it was.
std::optional<Side> TakeSide(std::vector<std::string>& args, const std::string& command) {
    std::optional<Side> side;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--side") {
            if (args[i].rfind("--", 0) == 0) {
                std::string message = command;
                message += ": unexpected argument: ";
                message += args[i];
                throw std::runtime_error(message);
            }
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) throw std::runtime_error("missing value for --side");
        const std::string& value = args[++i];
        if (value == "attackers") {
            side = Side::Attackers;
        } else if (value == "defenders") {
            side = Side::Defenders;
        } else {
            throw std::runtime_error("bad side: " + value);
        }
    }
    args = std::move(rest);
    return side;
}

void CommandLegal(const Game& game, std::vector<std::string> args, std::ostream& out) {
    const Side side = TakeSide(args, "legal").value_or(game.rules().firstToMove);
    if (!args.empty()) throw std::runtime_error("legal: unexpected argument: " + args.front());
    PrintLegal(LegalTexts(game.RulesPosition(side)), out);
}

// The start is judged as well: a position already decided refuses even its first move with
// AfterTheEnd.
RecordPlay::RecordPlay(const Position& start) : position_(start) {
    referee_.Start(position_);
    result_ = referee_.Judge(position_);
}

RecordPlay::Refusal RecordPlay::Play(Move m) {
    if (result_.over()) return Refusal::AfterTheEnd;
    if (!IsLegalFor(position_, m)) return Refusal::NotLegal;
    // Read before Make, because afterwards toMove() gives the side whose turn comes next.
    const Side mover = position_.toMove();
    rules::Undo undo;
    position_.Make(m, undo);
    result_ = referee_.Played(position_, undo);
    // Just the first `captured` entries of capturedAt belong to this move. Sorting them by index
    // fixes the order in which they are printed.
    std::vector<int> captured(undo.capturedAt.begin(), undo.capturedAt.begin() + undo.captured);
    std::sort(captured.begin(), captured.end());
    // The move is not in moves_ yet, hence the + 1: the first line is numbered 1. A move without
    // captures ends in "-", otherwise the cells follow, separated by commas.
    std::string line = std::to_string(moves_.size() + 1);
    line += ' ';
    line += SideName(mover);
    line += ' ';
    line += rules::MoveText(m);
    line += ' ';
    if (captured.empty()) line += '-';
    for (std::size_t c = 0; c < captured.size(); ++c) {
        if (c > 0) line += ',';
        line += CellText(rules::RowOf(captured[c]), rules::ColOf(captured[c]));
    }
    lines_.push_back(std::move(line));
    moves_.push_back(m);
    return Refusal::None;
}

void RecordPlay::Resign() {
    if (!result_.over()) result_ = rules::LossOf(position_.toMove(), rules::Reason::Resigned);
}

void RecordPlay::Print(std::ostream& out) const {
    out << "[Moves]\n";
    for (const std::string& line : lines_) out << line << '\n';
    out << "[Layout]\n" << position_.LayoutLine() << '\n';
    out << "[ToMove]\n" << SideName(position_.toMove()) << '\n';
    out << "[Result]\n" << rules::ResultText(result_) << '\n';
    // A finished game still prints the [Legal] heading, with nothing under it.
    PrintLegal(result_.over() ? std::vector<std::string>{} : LegalTexts(position_), out);
}

void CommandRecord(const Game& game, std::vector<std::string> args, std::ostream& out) {
    const Side first = TakeSide(args, "record").value_or(game.rules().firstToMove);
    RecordPlay play(game.RulesPosition(first));
    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string number = std::to_string(n + 1);
        // Each word is parsed just before it is played, so a malformed word after the end is
        // reported as a bad move. Nothing reaches `out` until every move has been accepted.
        const Move m = MoveArgument(play.position(), args[n]);
        switch (play.Play(m)) {
            case RecordPlay::Refusal::None:
                break;
            case RecordPlay::Refusal::AfterTheEnd:
                throw std::runtime_error("record: move " + number + " (" + args[n] +
                                         ") comes after the end of the game");
            case RecordPlay::Refusal::NotLegal:
                throw std::runtime_error("record: move " + number + " (" + args[n] +
                                         ") is not legal for the " +
                                         SideName(play.position().toMove()));
        }
    }
    play.Print(out);
}

}  // namespace corvantis::cli
