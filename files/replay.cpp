#include "files/replay.h"

#include "engine/message_style.h"
#include "files/layout_file.h"
#include "files/text_file.h"

namespace corvantis::files {

StepFit FitOfStep(const std::string& line, int rows, int cols) {
    const auto length = static_cast<long long>(LayoutLineLength(line));
    const long long whole = WholeLineLength(rows, cols);
    return length < whole ? StepFit::Short : length > whole ? StepFit::Long : StepFit::Whole;
}

namespace {

std::string Number(std::size_t n) {
    return SignedText(static_cast<long long>(n));
}

}  // namespace

void ReplayMovesLog(Game& game, Settings& settings, const ProgramPaths& paths,
                    const std::string& logPath, const std::string& shownBefore) {
    GameHost& host = game.host();
    const std::string before = paths.PrepareWritablePath(kTempLayout);
    if (!SaveLayoutFile(game, before)) {
        host.MsgboxA("The position could not be kept in the file:\n" + before, "vbcritical+vbok");
        return;
    }
    const std::string resolved = paths.Resolve(logPath);
    LineReader log(resolved);
    if (!log.ok()) {
        host.MsgboxA("The Moves Log File could not be opened:\n" + logPath + "\n" +
                         CapitalisedProblem(FileProblem(resolved)),
                     "vbcritical+vbok");
        return;
    }
    std::size_t steps = log.CountLines(kMostReplaySteps);
    if (steps == 0) {
        host.MsgboxA("No layouts in the Moves Log File:\n" + logPath, "vbcritical+vbok");
        return;
    }
    // The event log names the log as the player chose it, without its folder.
    if (!LoadLayout(game, settings, paths, logPath, LayoutDisplayName(logPath))) {
        // Not a layout: it has been reported; put back exactly what was on the board.
        LoadLayout(game, settings, paths, before, shownBefore);
        return;
    }
    if (steps > kMostReplaySteps) {
        steps = kMostReplaySteps;
        host.MsgboxA("The Moves Log File holds more than" + Number(steps) + " steps:\n" + logPath +
                         "\nThe replay shows the first" + Number(steps),
                     "vbexclamation+vbok");
        host.ProcessEvents();
    }
    const std::string count = Number(steps);
    const Board& board = game.board();
    std::string line;
    // A log cut shorter while it is replayed ends the replay where it now ends.
    for (std::size_t step = 1; step <= steps && log.Next(line); ++step) {
        // A cut line would show the rest of the previous step as if it were this one, and a
        // longer one a cut line glued to the next.
        const StepFit fit = FitOfStep(line, board.BoardRows, board.BoardCols);
        if (fit != StepFit::Whole) {
            std::string notice = "The Moves Log File has a step ";
            notice += fit == StepFit::Short ? "shorter" : "longer";
            notice += " than the board:\n" + logPath;
            notice += "\nStep" + Number(step) + " of" + count;
            notice += " holds" + Number(LayoutLineLength(line));
            notice += " of" + SignedText(WholeLineLength(board.BoardRows, board.BoardCols));
            notice += " characters";
            host.MsgboxA(notice, "vbcritical+vbok");
            host.ProcessEvents();
            break;
        }
        // Every step keeps the size of the first line.
        game.DecodeBoardState(std::string_view(line).substr(4));
        const int answer = host.MsgboxA("Step" + Number(step) + " of" + count + "\nStop ?",
                                        "vbquestion+vbYesNoCancel");
        host.ProcessEvents();
        if (answer == kAnswerYes) return;
        if (answer == kAnswerCancel) break;
    }
    LoadLayout(game, settings, paths, before, shownBefore);
}

}  // namespace corvantis::files
