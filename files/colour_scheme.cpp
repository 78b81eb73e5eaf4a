/*
 * Turns blocks of text lines into a table of packed colours, either for the windows or for a
 * preview. A block is found by its name line, and its colours are the lines right after it.
 * Applying a scheme computes two shades from their neighbours, while a preview takes them as
 * written. Filling never reaches the last entry of the table, the user's own button colour, so
 * ApplyCustomButtonColour can lay it over the scheme once the table is filled.
 */
#include "files/colour_scheme.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/cell.h"
#include "engine/game_host.h"
#include "files/settings.h"
#include "files/text_file.h"

namespace corvantis::files {

namespace {

// One less than the table's size: entry 13 does not come from a scheme.
constexpr int kSchemeLines = 13;
constexpr int kLighterEntry = 3;
constexpr int kDarkerEntry = 5;
constexpr int kShade = 32;
constexpr int kAdjustStep = 10;

// Wider than a byte, so that a part may leave 0 to 255 during a calculation until ColourOf clamps
// it.
struct Parts {
    long long red = 0;
    long long green = 0;
    long long blue = 0;
};

Parts PartsOf(std::int32_t colour) {
    // Unsigned, so the shifts bring in no sign bits. 12632319 comes apart as 255, 192, 192; the
    // top byte is ignored.
    const auto value = static_cast<std::uint32_t>(colour);
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

// A part above 255 counts as 255; one below 0, which would spill into its neighbours, as 0.
std::int32_t ColourOf(const Parts& p) {
    auto part = [](long long v) { return static_cast<std::int32_t>(std::clamp(v, 0LL, 255LL)); };
    return part(p.red) + 256 * part(p.green) + 65536 * part(p.blue);
}

// "red;green;blue": a part that is missing or not a number counts as 0.
std::int32_t ColourOfLine(std::string_view line) {
    std::array<long long, 3> parts{};
    // Three parts at most: in "1;2;3;4" the 4 is never read.
    for (long long& part : parts) {
        const std::size_t end = line.find(';');
        part = LeadingNumber(line.substr(0, end));
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    return ColourOf({parts[0], parts[1], parts[2]});
}

std::int32_t Lightened(std::int32_t colour) {
    // Parts up to 224 gain 32, and the 256 that 224 gives is clamped to 255 by ColourOf. Anything
    // higher becomes 254, so 255 drops by one. The pink 255, 192, 192 becomes 254, 224, 224.
    auto lighter = [](long long v) { return v + kShade > 256 ? 254 : v + kShade; };
    const Parts p = PartsOf(colour);
    return ColourOf({lighter(p.red), lighter(p.green), lighter(p.blue)});
}

std::int32_t Darkened(std::int32_t colour) {
    // Parts from 33 up lose 32, so 33 becomes 1; lower ones become 8, so 32 ends up brighter than
    // 33 does. The pink 255, 192, 192 becomes 223, 160, 160.
    auto darker = [](long long v) { return v - kShade < 1 ? 8 : v - kShade; };
    const Parts p = PartsOf(colour);
    return ColourOf({darker(p.red), darker(p.green), darker(p.blue)});
}

// The index of the first colour line of the block named `name`.
std::optional<std::size_t> FindScheme(const std::vector<std::string>& lines,
                                      const std::string& name) {
    const auto found = std::find(lines.begin(), lines.end(), name);
    if (found == lines.end()) return std::nullopt;
    // When the name is the last line this is one past the end, and FillTable then fills nothing.
    return static_cast<std::size_t>(found - lines.begin()) + 1;
}

// A file that could not be read counts as one without the scheme, so callers may use the lines
// only after a find.
std::optional<std::size_t> FindScheme(const std::optional<std::vector<std::string>>& lines,
                                      const std::string& name) {
    return lines ? FindScheme(*lines, name) : std::nullopt;
}

// "xp.col" as shipped in "all.col".
const std::vector<std::string> kBuiltInXp = {
    "0;0;0",       "255;255;255", "236;233;216", "254;254;248", "198;211;239",
    "166;179;207", "20;20;20",    "128;128;128", "255;255;255", "0;0;128",
    "0;128;0",     "128;0;0",     "192;192;192"};
constexpr std::int32_t kBuiltInPink = 255 + 256 * 192 + 65536 * 192;

bool IsBuiltInDefault(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == kBuiltInSchemeName;
}

void ReportMissing(GameHost& host, const std::string& name) {
    host.MsgboxA("Colour Scheme: " + name + " not found", "vbok+vbcritical");
    host.ProcessEvents();
}

enum class Shades { Derived, AsWritten };

void FillTable(const std::vector<std::string>& lines, std::size_t first, SchemeColours& table,
               Shades shades) {
    // Entries must be filled in ascending order, since each derived shade reads the entry just
    // before it.
    for (int i = 0; i < kSchemeLines && first + i < lines.size(); ++i) {
        if (shades == Shades::Derived && i == kLighterEntry) {
            // The block's own line for this entry is passed over but still takes up its place, so
            // later lines keep their positions.
            table[i] = Lightened(table[kWindowColourEntry]);
        } else if (shades == Shades::Derived && i == kDarkerEntry) {
            table[i] = Darkened(table[kButtonColourEntry]);
        } else {
            table[i] = ColourOfLine(lines[first + i]);
        }
    }
}

}  // namespace

std::vector<std::string> SchemeNames(const std::string& allColPath) {
    std::vector<std::string> names;
    const auto lines = ReadLines(allColPath);
    if (!lines) return names;
    for (const std::string& line : *lines) {
        const std::size_t at = line.find(".col");
        // The ending is cut off here, while FindScheme compares whole lines: a name from this list
        // needs its ".col" again before it can be loaded.
        if (at != std::string::npos) names.push_back(line.substr(0, at));
    }
    return names;
}

void FillBuiltInScheme(SchemeColours& table) {
    FillTable(kBuiltInXp, 0, table, Shades::Derived);
}

bool LoadColourScheme(const std::string& allColPath, const std::string& name, SchemeColours& table,
                      std::string& schemeName, GameHost& host) {
    // Tested before the file is read, so a block of this name in the file is not used.
    if (IsBuiltInDefault(name)) {
        // The pink of the preview, with the shades every applied scheme derives.
        FillBuiltInScheme(table);
        table[kWindowColourEntry] = kBuiltInPink;
        table[kButtonColourEntry] = kBuiltInPink;
        // FillBuiltInScheme derived both shades from the colours just replaced, so they are worked
        // out again from the pink.
        table[kLighterEntry] = Lightened(kBuiltInPink);
        table[kDarkerEntry] = Darkened(kBuiltInPink);
        return true;
    }
    const auto lines = ReadLines(allColPath);
    if (const auto first = FindScheme(lines, name)) {
        FillTable(*lines, *first, table, Shades::Derived);
        return true;
    }
    // Reported before schemeName changes: if a caller passes one string as both name and
    // schemeName, the message still names the scheme asked for.
    ReportMissing(host, name);
    schemeName = kDefaultScheme;
    if (const auto fallback = FindScheme(lines, kDefaultScheme)) {
        FillTable(*lines, *fallback, table, Shades::Derived);
    } else {
        FillBuiltInScheme(table);
    }
    return false;
}

std::int32_t PreviewColourScheme(const std::string& allColPath, const std::string& name,
                                 SchemeColours& table, std::string& schemeName, GameHost& host) {
    if (IsBuiltInDefault(name)) {
        // Only these three entries change; the others keep the colours of whatever filled the
        // table before.
        table[kWindowColourEntry] = kBuiltInPink;
        table[kButtonColourEntry] = kBuiltInPink;
        table[kMenuColourEntry] = 0;
        return kBuiltInPink;
    }
    const auto lines = ReadLines(allColPath);
    const auto first = FindScheme(lines, name);
    if (!first) {
        ReportMissing(host, name);
        schemeName = kBuiltInSchemeName;
        // The table is left as it was.
        return 0;
    }
    FillTable(*lines, *first, table, Shades::AsWritten);
    return table[kWindowColourEntry];
}

void ApplyCustomButtonColour(SchemeColours& table) {
    // Black, being 0, counts as no colour of the user's own. AdjustButtonColour cannot store it,
    // as it keeps each part at 10 or more.
    if (table[kCustomButtonEntry] > 0) table[kButtonColourEntry] = table[kCustomButtonEntry];
}

bool SchemeColoursMenuBar(const std::string& schemeName) {
    std::string upper = schemeName;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("DEFAULT") == std::string::npos;
}

void AdjustButtonColour(SchemeColours& table, AdjustButton button) {
    // Another button gives a step of 0, yet the colour is still brought into range and becomes the
    // user's own.
    const int step = button == AdjustButton::Right  ? kAdjustStep
                     : button == AdjustButton::Left ? -kAdjustStep
                                                    : 0;
    // A step cut off at a limit is not undone by the opposite one: 250 goes up to 255, then down
    // to 245.
    auto adjusted = [step](long long v) { return std::clamp(v + step, 10LL, 255LL); };
    const Parts p = PartsOf(table[kButtonColourEntry]);
    const std::int32_t colour = ColourOf({adjusted(p.red), adjusted(p.green), adjusted(p.blue)});
    table[kButtonColourEntry] = colour;
    // Kept here too, so that the adjusted colour outlasts the next filling of the table.
    table[kCustomButtonEntry] = colour;
}

}  // namespace corvantis::files
