#include "files/layout_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "files/text_file.h"

namespace corvantis::files {

int LoadLayoutFile(Game& game, const std::string& path, const std::string& name) {
    const auto line = ReadFirstLine(path);
    if (!line || line->empty()) return -1;
    return game.StartLayout(*line, name) ? 0 : -1;
}

namespace {

bool LoadAndStart(Game& game, Settings& settings, const ProgramPaths& paths,
                  const std::string& path) {
    // The settings name the layout before the game starts on it: the window shows the name
    // when the game says a layout was loaded.
    const std::string previous = settings.CurrentLayoutPath;
    settings.CurrentLayoutPath = path;
    if (LoadLayoutFile(game, paths.Resolve(path), path) == 0) return true;
    settings.CurrentLayoutPath = previous;
    return false;
}

}  // namespace

bool LoadLayout(Game& game, Settings& settings, const ProgramPaths& paths,
                const std::string& path) {
    const std::string previous = settings.CurrentLayoutPath;
    if (LoadAndStart(game, settings, paths, path)) return true;
    game.host().MsgboxA("Error reading Layout File:\n" + path, "vbcritical+vbok");
    game.host().ProcessEvents();
    // Going back is tried once; a board must be playable whatever the files hold.
    if (previous != path && !previous.empty()) {
        if (LoadAndStart(game, settings, paths, previous)) return false;
        game.host().MsgboxA("Error reading Layout File:\n" + previous, "vbcritical+vbok");
        game.host().ProcessEvents();
    }
    game.StartLayout(kBuiltInLayout, kDefaultLayout);
    return false;
}

bool SaveLayoutFile(const Game& game, const std::string& path) {
    return WriteFileReplacing(path, game.LayoutLine() + "\n");
}

void AddExtension(std::string& path, const std::string& extension) {
    if (path.find('.') == std::string::npos) path += "." + extension;
}

bool FileNeedsOverwriteQuestion(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

bool ConfirmOverwrite(Game& game, const std::string& path) {
    if (!FileNeedsOverwriteQuestion(path)) return true;
    if (game.host().MsgboxA("OverWrite file?\n" + path, "vbYesNo+vbquestion") != 6) return false;
    std::remove(path.c_str());
    return true;
}

std::string LayoutDisplayName(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace corvantis::files
