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

// A move as written, "RRCC-RRCC", of cells on the board.
Move MoveArgument(const Position& p, const std::string& text) {
    auto cell = [&](std::size_t at) {
        const std::string part = text.substr(at, 4);
        if (part.find_first_not_of("0123456789") != std::string::npos) return -1;
        const int row = std::stoi(part.substr(0, 2)), col = std::stoi(part.substr(2, 2));
        if (row < 1 || row > p.rows() || col < 1 || col > p.cols()) return -1;
        return rules::IndexOf(row, col);
    };
    const int from = text.size() == 9 && text[4] == '-' ? cell(0) : -1;
    const int to = from < 0 ? -1 : cell(5);
    if (to < 0) throw std::runtime_error("bad move: " + text);
    return rules::MakeMoveOf(from, to);
}

bool IsLegalFor(const Position& p, Move m) {
    rules::MoveList moves;
    p.GenerateMoves(moves);
    return std::find(moves.begin(), moves.end(), m) != moves.end();
}

}  // namespace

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

void CommandRecord(const Game& game, std::vector<std::string> args, std::ostream& out) {
    const Side first = TakeSide(args, "record").value_or(game.rules().firstToMove);
    Position p = game.RulesPosition(first);
    rules::Referee referee;
    referee.Start(p);
    rules::GameResult result = referee.Judge(p);
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string number = std::to_string(n + 1);
        const Move m = MoveArgument(p, args[n]);
        if (result.over()) {
            throw std::runtime_error("record: move " + number + " (" + args[n] +
                                     ") comes after the end of the game");
        }
        if (!IsLegalFor(p, m)) {
            throw std::runtime_error("record: move " + number + " (" + args[n] +
                                     ") is not legal for the " + SideName(p.toMove()));
        }
        const Side mover = p.toMove();
        rules::Undo undo;
        p.Make(m, undo);
        result = referee.Played(p, undo);
        std::vector<int> captured(undo.capturedAt.begin(), undo.capturedAt.begin() + undo.captured);
        std::sort(captured.begin(), captured.end());
        std::string line = number;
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
        lines.push_back(std::move(line));
    }
    out << "[Moves]\n";
    for (const std::string& line : lines) out << line << '\n';
    out << "[Layout]\n" << p.LayoutLine() << '\n';
    out << "[ToMove]\n" << SideName(p.toMove()) << '\n';
    out << "[Result]\n" << rules::ResultText(result) << '\n';
    PrintLegal(result.over() ? std::vector<std::string>{} : LegalTexts(p), out);
}

}  // namespace corvantis::cli
