#include "files/settings.h"

#include <charconv>
#include <optional>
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

}  // namespace

std::string ConfigText(const Settings& s) {
    std::string text;
    for (const std::string* line : {&s.SchemeName, &s.CurrentLayoutPath, &s.SymbolFiles[0],
                                    &s.SymbolFiles[1], &s.SymbolFiles[2], &s.SymbolFiles[3]}) {
        text += *line + "\n";
    }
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

bool SavecfgFile(const std::string& path, Settings& settings) {
    settings.SchemeName = kDefaultScheme;
    settings.CurrentLayoutPath = kDefaultLayout;
    settings.SymbolFiles = kDefaultSymbolFiles;
    settings.PieceColours = kDefaultPieceColours;
    settings.GridStyle = 0;
    settings.CellInset = 1;
    settings.ButtonColour = 0;
    return WriteConfig(path, settings);
}

ConfigResult ReadConfig(const std::string& path, Settings& s, const FileTest& exists) {
    ConfigResult result;
    const auto lines = ReadLines(path, 8);
    auto fail = [&] {
        result.defaultsWritten = SavecfgFile(path, s);
        return result;
    };
    if (!lines || lines->size() < 8) return fail();
    const auto& l = *lines;
    s.SchemeName = IsBlank(l[0]) ? std::string(kDefaultScheme) : l[0];
    s.CurrentLayoutPath = exists(l[1]) ? l[1] : std::string(kDefaultLayout);
    for (int i = 0; i < 4; ++i) {
        result.symbolReplaced[i] = !exists(l[2 + i]);
        s.SymbolFiles[i] = result.symbolReplaced[i] ? kDefaultSymbolFiles[i] : l[2 + i];
    }
    const auto colours = ParseNumbers(l[6]);
    if (!colours || colours->size() < 4) return fail();
    for (int i = 0; i < 4; ++i) s.PieceColours[i] = (*colours)[i];
    const auto display = ParseNumbers(l[7]);
    if (!display || display->size() < 5) return fail();
    s.GridStyle = (*display)[0];
    s.CellInset = (*display)[1];
    s.ShowGridLetters = (*display)[2];
    s.PieceDisplay = (*display)[3];
    s.ButtonColour = (*display)[4];
    result.read = true;
    return result;
}

}  // namespace corvantis::files
