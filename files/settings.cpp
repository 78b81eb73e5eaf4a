#include "files/settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/cell.h"
#include "files/text_file.h"

namespace corvantis::files {

namespace {

// Numbers separated by blanks, tabs or commas; nullopt when a field is not a number.
std::optional<std::vector<std::int32_t>> ParseNumbers(const std::string& line) {
    std::vector<std::int32_t> numbers;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == ',') {
            ++i;
            continue;
        }
        std::size_t end = line.find_first_of(" \t,", i);
        if (end == std::string::npos) end = line.size();
        std::int64_t value = 0;
        const char* first = line.data() + i;
        const char* last = line.data() + end;
        if (*first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last || value < INT32_MIN || value > INT32_MAX) {
            return std::nullopt;
        }
        numbers.push_back(static_cast<std::int32_t>(value));
        i = end;
    }
    return numbers;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

std::string NumberLine(std::initializer_list<std::int32_t> values) {
    std::string line;
    for (const std::int32_t v : values) line += SignedText(v) + " ";
    return line;
}

// How much of an unreadable configuration is copied aside; a larger file is moved instead.
constexpr std::size_t kLargestCopy = 1 << 20;

std::optional<std::string> WholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(kLargestCopy + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kLargestCopy) return std::nullopt;
    return bytes;
}

// Keeps a configuration that cannot be read beside itself, so the defaults written in its place
// lose nothing. A link keeps pointing where it did: its target's bytes are copied. Anything
// else that is no file of ours (a folder, a device) stays where it is. The copy is a file of
// its own, never written through a link found under its name. The copy's name, or "".
std::string KeepBadCopy(const std::string& path) {
    const std::string kept = path + kBadConfigSuffix;
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) return {};
    struct stat info {};
    const bool regular = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    if (S_ISLNK(link.st_mode) && regular) {
        if (const auto bytes = WholeFile(path))
            return WriteFileReplacing(kept, *bytes, LinkRule::ReplaceLink) ? kept : "";
    }
    if (!S_ISLNK(link.st_mode) && !S_ISREG(link.st_mode)) return {};
    return std::rename(path.c_str(), kept.c_str()) == 0 ? kept : "";
}

// Whether the path names nothing at all (a first start), as opposed to something unreadable.
bool NothingThere(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    // A link to nothing is the user's own setting-up: no copy of it is kept, and no file is
    // made through it.
    return S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

std::string ConfigText(const Settings& s) {
    std::string text;
    const std::pair<const std::string*, std::string> lines[] = {
        {&s.SchemeName, kDefaultScheme},
        {&s.CurrentLayoutPath, kDefaultLayout},
        {&s.SymbolFiles[0], kDefaultSymbolFiles[0]},
        {&s.SymbolFiles[1], kDefaultSymbolFiles[1]},
        {&s.SymbolFiles[2], kDefaultSymbolFiles[2]},
        {&s.SymbolFiles[3], kDefaultSymbolFiles[3]}};
    for (const auto& [line, fallback] : lines)
        text += (HasLineBreak(*line) ? fallback : *line) + "\n";
    text +=
        NumberLine({s.PieceColours[0], s.PieceColours[1], s.PieceColours[2], s.PieceColours[3]}) +
        "\n";
    text +=
        NumberLine({s.GridStyle, s.CellInset, s.ShowGridLetters, s.PieceDisplay, s.ButtonColour}) +
        "\n";
    return text;
}

bool WriteConfig(const std::string& path, const Settings& settings) {
    return WriteFileReplacing(path, ConfigText(settings));
}

void ResetToDefaults(Settings& settings) {
    settings.SchemeName = kDefaultScheme;
    settings.CurrentLayoutPath = kDefaultLayout;
    settings.SymbolFiles = kDefaultSymbolFiles;
    settings.PieceColours = kDefaultPieceColours;
    settings.GridStyle = 0;
    settings.CellInset = 1;
    settings.ButtonColour = 0;
}

bool SavecfgFile(const std::string& path, Settings& settings) {
    ResetToDefaults(settings);
    return WriteConfig(path, settings);
}

ConfigResult ReadConfig(const std::string& path, Settings& s, const FileTest& exists) {
    ConfigResult result;
    auto fail = [&](std::string problem) {
        if (!NothingThere(path)) {
            result.unreadable = true;
            result.problem = std::move(problem);
            result.keptAs = KeepBadCopy(path);
            if (result.keptAs.empty()) {
                // Nowhere to keep it: the file stays as it is, and the defaults are only used.
                ResetToDefaults(s);
                return result;
            }
        }
        result.defaultsWritten = SavecfgFile(path, s);
        return result;
    };
    if (std::string problem = FileProblem(path); !problem.empty()) return fail(problem);
    const auto lines = ReadLines(path, 8);
    if (!lines) return fail("the file cannot be read");
    if (lines->size() < 8) {
        return fail("it has " + std::to_string(lines->size()) +
                    (lines->size() == 1 ? " line" : " lines") + " instead of eight");
    }
    const auto& l = *lines;
    s.SchemeName = IsBlank(l[0]) ? std::string(kDefaultScheme) : l[0];
    s.CurrentLayoutPath = exists(l[1]) ? l[1] : std::string(kDefaultLayout);
    for (int i = 0; i < 4; ++i) {
        result.symbolReplaced[i] = !exists(l[2 + i]);
        s.SymbolFiles[i] = result.symbolReplaced[i] ? kDefaultSymbolFiles[i] : l[2 + i];
    }
    const auto colours = ParseNumbers(l[6]);
    if (!colours || colours->size() < 4) return fail("line 7 does not hold four colour numbers");
    for (int i = 0; i < 4; ++i) s.PieceColours[i] = (*colours)[i];
    const auto display = ParseNumbers(l[7]);
    if (!display || display->size() < 5) return fail("line 8 does not hold five display numbers");
    s.GridStyle = (*display)[0];
    s.CellInset = (*display)[1];
    s.ShowGridLetters = (*display)[2];
    s.PieceDisplay = (*display)[3];
    s.ButtonColour = (*display)[4];
    result.read = true;
    return result;
}

}  // namespace corvantis::files
