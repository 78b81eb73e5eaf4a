// Colour schemes: the named blocks of thirteen colours in "all.col", the table the windows
// take their colours from, and the button colour adjustment of the options dialog.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvantis {
class GameHost;
}

namespace corvantis::files {

inline constexpr char kSchemeFileName[] = "all.col";
inline constexpr char kBuiltInSchemeName[] = "default.col";

// Colours as red + 256 × green + 65536 × blue. Entry 2 is the window colour, 3 the menu bar,
// 4 the buttons and highlights, 5 a darker button colour, 13 the user's own button colour.
using SchemeColours = std::array<std::int32_t, 14>;
inline constexpr int kWindowColourEntry = 2;
inline constexpr int kMenuColourEntry = 3;
inline constexpr int kButtonColourEntry = 4;
inline constexpr int kCustomButtonEntry = 13;

// The schemes the options dialog lists: every line holding ".col", up to its first ".col".
// Empty when the file cannot be read.
std::vector<std::string> SchemeNames(const std::string& allColPath);

// Fills entries 0 to 12 from the block named `name` (the whole line, letter case included),
// deriving entry 3 from entry 2 (lighter) and entry 5 from entry 4 (darker). "default.col" (any
// letter case) is the built-in pink scheme. A scheme that is not there is reported and answers
// false; `schemeName` then falls back to "xp.col" and the table takes that scheme, from the file
// or, when the file has lost it too, from the copy built into the program: the windows are never
// painted with a table nothing has filled.
// A block cut short by the end of the file fills what it has; the rest keep their colours.
bool LoadColourScheme(const std::string& allColPath, const std::string& name, SchemeColours& table,
                      std::string& schemeName, GameHost& host);

// Entries 0 to 12 of "xp.col" as the program ships it, shades derived as for applying.
void FillBuiltInScheme(SchemeColours& table);

// Fills entries 0 to 12 with the block's lines as they stand, for the options dialog's
// preview, and answers entry 2. "default.col" (any letter case) is the built-in pink scheme.
// A scheme that is not there is reported, answers 0, and `schemeName` becomes "default.col".
std::int32_t PreviewColourScheme(const std::string& allColPath, const std::string& name,
                                 SchemeColours& table, std::string& schemeName, GameHost& host);

// The rules for applying a scheme to the windows.
// The user's own button colour (entry 13, 0 when there is none) takes the place of the scheme's
// button colour.
void ApplyCustomButtonColour(SchemeColours& table);
// Whether the menu bar takes the scheme's menu colour when the scheme is applied at start-up or
// from the options dialog: not for a scheme whose name holds "default" in any letter case,
// which leaves the menu bar as the system draws it.
bool SchemeColoursMenuBar(const std::string& schemeName);
inline std::int32_t WindowColour(const SchemeColours& table) {
    return table[kWindowColourEntry];
}
inline std::int32_t MenuColour(const SchemeColours& table) {
    return table[kMenuColourEntry];
}
inline std::int32_t ButtonColour(const SchemeColours& table) {
    return table[kButtonColourEntry];
}

// The mouse button pressed on "Adjust command button colours".
enum class AdjustButton { Left, Right, Other };

// Left darkens the button colour by 10 per part, right lightens it, each part kept within 10 to
// 255; the result becomes both the button colour and the user's own button colour.
void AdjustButtonColour(SchemeColours& table, AdjustButton button);

}  // namespace corvantis::files
