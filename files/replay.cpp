#include "files/replay.h"

#include "engine/message_style.h"
#include "files/layout_file.h"
#include "files/text_file.h"

namespace corvantis::files {

long long WholeStepLength(int rows, int cols) {
    return 8 + static_cast<long long>(rows) * cols;
}

bool IsWholeStep(const std::string& line, int rows, int cols) {
    return static_cast<long long>(line.size()) >= WholeStepLength(rows, cols);
}

void ReplayMovesLog(Game& game, Settings& settings, const ProgramPaths& paths,
                    const std::string& logPath, const std::string& shownBefore) {
    GameHost& host = game.host();
    const std::string before = paths.PrepareWritablePath(kTempLayout);
    if (!SaveLayoutFile(game, before)) {
        host.MsgboxA("The position could not be kept in the file:\n" + before, "vbcritical+vbok");
        return;
    }
    const std::string resolved = paths.Resolve(logPath);
    const auto lines = ReadLines(resolved);
    if (!lines) {
        host.MsgboxA("The Moves Log File could not be opened:\n" + logPath + "\n" +
                         CapitalisedProblem(FileProblem(resolved)),
                     "vbcritical+vbok");
        return;
    }
    if (lines->empty()) {
        host.MsgboxA("No layouts in the Moves Log File:\n" + logPath, "vbcritical+vbok");
        return;
    }
    // The event log names the log as the player chose it, without its folder.
    if (!LoadLayout(game, settings, paths, logPath, LayoutDisplayName(logPath))) {
        // Not a layout: it has been reported; put back exactly what was on the board.
        LoadLayout(game, settings, paths, before, shownBefore);
        return;
    }
    const std::string count = SignedText(static_cast<long long>(lines->size()));
    const Board& board = game.board();
    for (std::size_t step = 1; step <= lines->size(); ++step) {
        const std::string& line = (*lines)[step - 1];
        // A cut line would show the rest of the previous step as if it were this one.
        if (!IsWholeStep(line, board.BoardRows, board.BoardCols)) {
            std::string notice = "The Moves Log File has a step shorter than the board:\n";
            notice += logPath;
            notice += "\nStep" + SignedText(static_cast<long long>(step)) + " of" + count;
            notice += " holds" + SignedText(static_cast<long long>(line.size()));
            notice += " of" + SignedText(WholeStepLength(board.BoardRows, board.BoardCols));
            notice += " characters";
            host.MsgboxA(notice, "vbcritical+vbok");
            host.ProcessEvents();
            break;
        }
        // Every step keeps the size of the first line.
        game.DecodeBoardState(std::string_view(line).substr(std::min<std::size_t>(4, line.size())));
        const int answer = host.MsgboxA(
            "Step" + SignedText(static_cast<long long>(step)) + " of" + count + "\nStop ?",
            "vbquestion+vbYesNoCancel");
        host.ProcessEvents();
        if (answer == kAnswerYes) return;
        if (answer == kAnswerCancel) break;
    }
    LoadLayout(game, settings, paths, before, shownBefore);
}

}  // namespace corvantis::files
