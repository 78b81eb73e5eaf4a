#include "files/replay.h"

#include "engine/message_style.h"
#include "files/layout_file.h"
#include "files/text_file.h"

namespace corvantis::files {

void ReplayMovesLog(Game& game, Settings& settings, const ProgramPaths& paths,
                    const std::string& logPath) {
    GameHost& host = game.host();
    const std::string before = paths.WritablePath(kTempLayout);
    if (!SaveLayoutFile(game, before)) {
        host.MsgboxA("The position could not be kept in the file:\n" + before, "vbcritical+vbok");
        return;
    }
    const auto lines = ReadLines(paths.Resolve(logPath));
    if (!lines) {
        host.MsgboxA("The Moves Log File could not be opened:\n" + logPath, "vbcritical+vbok");
        return;
    }
    if (lines->empty()) {
        host.MsgboxA("No layouts in the Moves Log File:\n" + logPath, "vbcritical+vbok");
        return;
    }
    if (!LoadLayout(game, settings, paths, logPath)) {
        // Not a layout: it has been reported; put back exactly what was on the board.
        LoadLayout(game, settings, paths, before);
        return;
    }
    const std::string count = SignedText(static_cast<long long>(lines->size()));
    for (std::size_t step = 1; step <= lines->size(); ++step) {
        const std::string& line = (*lines)[step - 1];
        // Every step keeps the size of the first line.
        game.DecodeBoardState(std::string_view(line).substr(std::min<std::size_t>(4, line.size())));
        const int answer = host.MsgboxA(
            "Step" + SignedText(static_cast<long long>(step)) + " of" + count + "\nStop ?",
            "vbquestion+vbYesNoCancel");
        host.ProcessEvents();
        if (answer == kAnswerYes) return;
        if (answer == kAnswerCancel) break;
    }
    LoadLayout(game, settings, paths, before);
}

}  // namespace corvantis::files
