#include "files/layout_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "files/text_file.h"

namespace corvantis::files {

long long WholeLineLength(int rows, int cols) {
    return 8 + static_cast<long long>(rows) * cols;
}

std::size_t LayoutLineLength(std::string_view line) {
    return std::min(line.size(), line.find('\0'));
}

namespace {

// Why the line is too short for the board it names; "" when it is not, or when its size names
// no board at all (StartLayout says why).
std::string ShortLineProblem(std::string_view line) {
    const long long rows = LeadingNumber(line.substr(0, 2));
    const long long cols = LeadingNumber(line.substr(std::min<std::size_t>(2, line.size()), 2));
    if (rows < 1 || rows > kMaxBoardSize || cols < 1 || cols > kMaxBoardSize) return {};
    const long long whole = WholeLineLength(static_cast<int>(rows), static_cast<int>(cols));
    const auto length = static_cast<long long>(LayoutLineLength(line));
    if (length >= whole) return {};
    return "the line is shorter than the board: it holds " + std::to_string(length) + " of " +
           std::to_string(whole) + " characters";
}

}  // namespace

int LoadLayoutFile(Game& game, const std::string& path, const std::string& name,
                   std::string* problem) {
    if (std::string why = FileProblem(path); !why.empty()) {
        if (problem) *problem = std::move(why);
        return -1;
    }
    const auto line = ReadFirstLine(path);
    if (!line || line->empty()) {
        struct stat info {};
        const bool empty = ::stat(path.c_str(), &info) == 0 && info.st_size == 0;
        if (problem) {
            *problem = empty  ? "the file is empty"
                       : line ? "the first line is empty"
                              : "the file cannot be read";
        }
        return -1;
    }
    // A cut line would load as another position, its missing cells empty.
    if (std::string cut = ShortLineProblem(*line); !cut.empty()) {
        if (problem) *problem = std::move(cut);
        return -1;
    }
    return game.StartLayout(*line, name, problem) ? 0 : -1;
}

std::string CapitalisedProblem(std::string problem) {
    if (!problem.empty() && problem[0] >= 'a' && problem[0] <= 'z') problem[0] -= 'a' - 'A';
    return problem;
}

namespace {

bool LoadAndStart(Game& game, Settings& settings, const ProgramPaths& paths,
                  const std::string& path, const std::string& shownName, std::string& problem) {
    // The settings name the layout before the game starts on it: the window shows the name
    // when the game says a layout was loaded.
    const std::string previous = settings.CurrentLayoutPath;
    settings.CurrentLayoutPath = path;
    const std::string& name = shownName.empty() ? path : shownName;
    if (LoadLayoutFile(game, paths.Resolve(path), name, &problem) == 0) return true;
    settings.CurrentLayoutPath = previous;
    return false;
}

void ReportUnreadable(Game& game, const std::string& path, const std::string& problem) {
    game.host().MsgboxA("Error reading Layout File:\n" + path + "\n" + CapitalisedProblem(problem),
                        "vbcritical+vbok");
    game.host().ProcessEvents();
}

}  // namespace

bool LoadLayout(Game& game, Settings& settings, const ProgramPaths& paths, const std::string& path,
                const std::string& shownName) {
    const std::string previous = settings.CurrentLayoutPath;
    std::string problem;
    if (LoadAndStart(game, settings, paths, path, shownName, problem)) return true;
    ReportUnreadable(game, path, problem);
    // Going back is tried once; a board must be playable whatever the files hold.
    if (previous != path && !previous.empty()) {
        if (LoadAndStart(game, settings, paths, previous, {}, problem)) return false;
        ReportUnreadable(game, previous, problem);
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
    // Only asks: the old file stays until the new one has been written in its place.
    return game.host().MsgboxA("OverWrite file?\n" + path, "vbYesNo+vbquestion") == 6;
}

std::string LayoutDisplayName(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool IsProgramLayoutFile(const std::string& path) {
    const std::string name = LayoutDisplayName(path);
    return name == kTempLayout || name == kEditorLayout;
}

}  // namespace corvantis::files
