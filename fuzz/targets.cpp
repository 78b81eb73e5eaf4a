#include "fuzz/targets.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/classic/players.h"
#include "engine/consistency.h"
#include "engine/game.h"
#include "engine/message_style.h"
#include "files/colour_scheme.h"
#include "files/layout_file.h"
#include "files/program_paths.h"
#include "files/replay.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "fuzz/inputs.h"

namespace corvantis::fuzz {

namespace {

// Questions are answered No, so a replay walks every step.
class SilentHost final : public GameHost {
public:
    int MsgboxA(const std::string&, const std::string&) override { return 7; }
};

}  // namespace

// The name lives on the heap for good: the exit handler must not outlive it.
const std::string& Folder() {
    static const std::string* folder = [] {
        files::SetDurableWrites(false);
        std::string pattern = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/corvantis-fuzz-XXXXXX"
                                                              : "/tmp/corvantis-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) return new std::string("/tmp/");
        auto* name = new std::string(std::string(made) + "/");
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        });
        return name;
    }();
    return *folder;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::string path = Folder() + name;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, std::min(text.size(), text.find('\n')));
}

std::string_view CompactPosition(std::string_view bytes, std::string& line) {
    std::size_t at = 0;
    auto next = [&]() -> unsigned {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : 0;
    };
    const int rows = 1 + static_cast<int>(next() % kMaxBoardSize);
    const int cols = 1 + static_cast<int>(next() % kMaxBoardSize);
    const int kingRow = 1 + static_cast<int>(next() % static_cast<unsigned>(rows));
    const int kingCol = 1 + static_cast<int>(next() % static_cast<unsigned>(cols));
    std::string cells(static_cast<std::size_t>(rows * cols), 'E');
    for (unsigned pieces = next() % 32; pieces > 0 && at + 1 < bytes.size(); --pieces) {
        const unsigned cell = next() % static_cast<unsigned>(rows * cols);
        cells[cell] = "EH01"[next() % 4];
    }
    line = TwoDigits(rows) + TwoDigits(cols) + TwoDigits(kingRow) + TwoDigits(kingCol) + cells;
    return bytes.substr(at);
}

std::string_view PositionOf(std::string_view text, std::string& line) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return CompactPosition(text, line);
    line = std::string(FirstLine(text));
    return text.substr(std::min(text.size(), line.size() + 1));
}

namespace {

// The position must be whole after everything the game does with it.
void RequireWhole(const Game& game) {
    if (!PositionProblem(game).empty()) __builtin_trap();
}

// A cell from one byte, a few of them off the board: rows and columns -1 to 14.
int CellNumber(unsigned char byte) {
    return static_cast<int>(byte % 16) - 1;
}

// The k-th legal move of a side, if it has any.
bool NthLegalMove(const Game& game, CellCode side, unsigned k, int move[4]) {
    const Board& b = game.board();
    std::vector<std::array<int, 4>> moves;
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (b.at(r, c) != side) continue;
            for (const std::uint16_t t : game.reach().Targets(r, c)) {
                const int tr = Board::RowOfIndex(t), tc = Board::ColOfIndex(t);
                if (game.IsLegalMove(side, r, c, tr, tc)) moves.push_back({r, c, tr, tc});
            }
        }
    }
    if (moves.empty()) return false;
    const auto& chosen = moves[k % moves.size()];
    std::copy(chosen.begin(), chosen.end(), move);
    return true;
}

// Each byte picks one of the game's operations, the bytes after it its cells or numbers. A run is
// kept short, and its computer players' work is rationed to two rankings (they cost far more
// than the rest), so the fuzzer tries many runs.
void PlayOperations(Game& game, classic::Players& classic, std::string_view steps) {
    constexpr int kMostOperations = 16, kMostRankings = 2;
    std::size_t at = 0;
    int done = 0, rankings = 0;
    auto next = [&]() -> unsigned char {
        return at < steps.size() ? static_cast<unsigned char>(steps[at++]) : 0;
    };
    // Whether the computer players may still rank this many times this run: the attacker's ranking
    // counts one, the defender's two (it ranks the attacker's moves first).
    auto computerTurn = [&](int cost = 1) {
        if (rankings + cost > kMostRankings) return false;
        rankings += cost;
        return true;
    };
    game.SetAutoReply(false);
    while (at < steps.size() && done++ < kMostOperations) {
        int move[4];
        // Eighteen operations take fourteen byte values each; of the four values left over two
        // redo, one chooses the side the computer plays (and so which pieces the drag takes),
        // one shows a hint.
        const unsigned char operation = next();
        if (operation == 254) {
            game.SetComputerSide(static_cast<ComputerSide>(next() % 3));
            RequireWhole(game);
            continue;
        }
        if (operation == 255) {
            const int fromRow = CellNumber(next()), fromCol = CellNumber(next());
            game.ShowHint(fromRow, fromCol, CellNumber(next()), CellNumber(next()));
            RequireWhole(game);
            continue;
        }
        switch (operation >= 18 * 14 ? 18 : operation % 18) {
            case 0:
                if (computerTurn()) classic.attacker().MakeRedAutoMove();
                break;
            case 1:
                if (computerTurn(2)) classic.defender().MakeGreenAutoMove();
                break;
            case 2:
                classic.randomMover().RandomMove(CellDefender);
                break;
            case 3:
                classic.randomMover().RandomMove(CellAttacker);
                break;
            case 4:
                game.UndoLastMove();
                break;
            case 5:
                game.RestoreHistoryLine(static_cast<int>(next() % 8) - 1);
                break;
            case 6: {  // a person's drag, anywhere; the computer may answer it
                const int fromRow = CellNumber(next()), fromCol = CellNumber(next());
                const int toRow = CellNumber(next()), toCol = CellNumber(next());
                // A defender's answer ranks the attacker's moves first, as it always does.
                const int answer = game.computerSide() == ComputerSide::Defenders ? 2 : 1;
                if (game.AutoReply() && !computerTurn(answer)) break;
                game.PointerOverBoard(fromRow, fromCol);
                game.PressOnBoard(MouseButton::Left, fromRow, fromCol);
                game.PointerOverBoard(toRow, toCol);
                game.ReleaseOnBoard(MouseButton::Left);
                break;
            }
            case 7: {  // the right button lights a piece's reach
                const int row = CellNumber(next()), col = CellNumber(next());
                game.PointerOverBoard(row, col);
                game.PressOnBoard(MouseButton::Right, row, col);
                game.ReleaseOnBoard(MouseButton::Right);
                game.CancelDrag();
                break;
            }
            case 8:
                if (computerTurn()) classic.attacker().GetAttackerRank();
                break;
            case 9:
                if (computerTurn(2)) classic.defender().GetDefenderRank();
                break;
            case 10:  // the automatic game, stopped at its ply limit after one move
                if (computerTurn(2)) classic.autoGame().Play(1);
                break;
            case 11:
                if (NthLegalMove(game, CellAttacker, next(), move))
                    game.PlayAttackerMove(move[0], move[1], move[2], move[3]);
                break;
            case 12:
                if (NthLegalMove(game, CellDefender, next(), move))
                    game.PlayDefenderMove(move[0], move[1], move[2], move[3]);
                break;
            case 13:
                if (computerTurn()) classic.RankOfGreen();
                break;
            case 14:  // the attacker's ranking shown line by line
                if (computerTurn()) {
                    classic.attacker().GetAttackerRank();
                    classic.attacker().ShowAttackerMovesRankLine(static_cast<int>(next() % 4));
                }
                break;
            case 15:
                classic.attacker().CheckKingCaptureButton();
                classic.attacker().PathAroundKingButton();
                classic.attacker().RouteFromKingButton();
                break;
            case 16:
                classic.attacker().ShowAttackerMovesRankLine(static_cast<int>(next() % 8) - 1);
                break;
            case 17:
                game.SetAutoReply(!game.AutoReply());
                break;
            default:
                game.Redo();
                break;
        }
        RequireWhole(game);
    }
}

}  // namespace

int LayoutFile(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    Game game(&host);
    files::Settings settings;
    files::ProgramPaths paths(Folder());
    files::LoadLayout(game, settings, paths, WriteInput("layout.txt", data, size));
    RequireWhole(game);
    return 0;
}

int Rankings(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    Game game(&host);
    classic::Players classic(game);
    classic.Seed(1);
    std::string line;
    PositionOf(Text(data, size), line);
    if (!game.StartLayout(line, "fuzz")) return 0;
    // The defender's ranking ranks the attacker's moves first.
    classic.defender().GetDefenderRank();
    RequireWhole(game);
    return 0;
}

int GameOperations(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    Game game(&host);
    classic::Players classic(game);
    classic.Seed(1);
    std::string line;
    const std::string_view steps = PositionOf(Text(data, size), line);
    if (!game.StartLayout(line, "fuzz")) game.StartLayout(files::kBuiltInLayout, "fuzz");
    PlayOperations(game, classic, steps);
    RequireWhole(game);
    return 0;
}

int RuleSets(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    const std::string_view layout = FirstLine(text);
    std::string_view steps = text.substr(std::min(text.size(), layout.size() + 1));
    if (steps.empty()) return 0;
    const auto sets = rules::AllRuleSets();
    const rules::RuleSet& set = sets[static_cast<unsigned char>(steps[0]) % sets.size()];
    steps.remove_prefix(1);
    SilentHost host;
    Game game(&host);
    game.SetRules(set);
    if (!game.StartLayout(layout, "fuzz")) return 0;
    // The game and the rules core's own position play the same moves: the board stays the
    // core's, and every move the core makes it takes back whole.
    rules::Position p = game.RulesPosition(
        game.SideToMove() == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders);
    const std::string start = p.LayoutLine();
    const std::uint64_t hash = p.hash();
    std::vector<rules::Undo> made;
    constexpr std::size_t kMostMoves = 64;
    for (std::size_t n = 0; n < steps.size() && n < kMostMoves && !game.GameOver(); ++n) {
        rules::MoveList moves;
        p.GenerateMoves(moves);
        if (moves.size == 0) break;
        const rules::Move m =
            moves.moves[static_cast<unsigned char>(steps[n]) % static_cast<unsigned>(moves.size)];
        const int from = rules::FromOf(m), to = rules::ToOf(m);
        const bool attackers = p.toMove() == rules::Side::Attackers;
        made.emplace_back();
        p.Make(m, made.back());
        if (!p.Problem().empty()) __builtin_trap();
        const int fromRow = rules::RowOf(from), fromCol = rules::ColOf(from);
        const int toRow = rules::RowOf(to), toCol = rules::ColOf(to);
        if (attackers) {
            game.PlayAttackerMove(fromRow, fromCol, toRow, toCol);
        } else {
            game.PlayDefenderMove(fromRow, fromCol, toRow, toCol);
        }
        RequireWhole(game);
        if (game.LayoutLine() != p.LayoutLine()) __builtin_trap();
        // The game ends where the core does, and on its own at a repetition or without a move.
        if (p.end() != rules::End::None && !game.GameOver()) __builtin_trap();
        if (p.end() != rules::End::None) break;
    }
    while (!made.empty()) {
        p.Unmake(made.back());
        made.pop_back();
    }
    if (p.LayoutLine() != start || p.hash() != hash || !p.Problem().empty()) __builtin_trap();
    return 0;
}

int BoardState(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    Game game(&host);
    game.StartLayout(files::kBuiltInLayout, files::kDefaultLayout);
    game.DecodeBoardState(Text(data, size));
    return 0;
}

int ConfigFile(const std::uint8_t* data, std::size_t size) {
    files::Settings settings;
    files::ReadConfig(WriteInput("corvantis.cfg", data, size), settings,
                      [](const std::string&) { return true; });
    return 0;
}

int MovesLog(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    SilentHost host;
    Game game(&host);
    files::Settings settings;
    files::ProgramPaths paths(Folder());
    game.StartLayout(files::kBuiltInLayout, files::kDefaultLayout);
    files::ReplayMovesLog(game, settings, paths, WriteInput("moveslog.txt", data, size));
    return 0;
}

int MessageStyle(const std::uint8_t* data, std::size_t size) {
    const corvantis::MessageStyle style = ParseMessageStyle(Text(data, size));
    if (style.buttons.empty() || style.buttons.size() > 3) __builtin_trap();
    return 0;
}

int SchemeFile(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    const std::string path = WriteInput("all.col", data, size);
    files::SchemeColours table{};
    const std::vector<std::string> names = files::SchemeNames(path);
    // Each scheme reads the whole file again: the first few and the last one show what all of
    // them would, at a cost that does not grow with the square of the file.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i >= 3 && i + 1 != names.size()) continue;
        const std::string& name = names[i];
        std::string scheme = name + ".col";
        files::LoadColourScheme(path, name + ".col", table, scheme, host);
        files::PreviewColourScheme(path, name + ".col", table, scheme, host);
    }
    std::string scheme = "xp.col";
    files::LoadColourScheme(path, "xp.col", table, scheme, host);
    for (const std::int32_t colour : table) {
        if (colour < 0 || colour > 0xFFFFFF) __builtin_trap();
    }
    return 0;
}

}  // namespace corvantis::fuzz
