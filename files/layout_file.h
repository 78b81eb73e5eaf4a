// Layout files: one line of two-digit rows and columns followed by a `BoardState`. Loading one
// starts a fresh game; a file that cannot be read leaves the previous layout in force.
#pragma once

#include <string>
#include <string_view>

#include "engine/game.h"
#include "files/program_paths.h"
#include "files/settings.h"

namespace corvantis::files {

inline constexpr char kTempLayout[] = "templayout.txt";
inline constexpr char kEditorLayout[] = "temporarylayout.txt";
// The default layout, used when neither the chosen layout nor the previous one can be read.
inline constexpr char kBuiltInLayout[] =
    "11110606HEE11111EEHEEEEE1EEEEEEEEEEEEEEEE1EEEE0EEEE11EEE000EEE111E00000E111EEE000EEE1"
    "1EEEE0EEEE1EEEEEEEEEEEEEEEE1EEEEEHEE11111EEH";

// The length of a whole layout line on a board of that size: rows, columns, the King, every cell.
long long WholeLineLength(int rows, int cols);
// The length of a layout line as its cells are counted: a NUL byte, which no layout holds, ends
// it (a file cut short by a crash can end in them).
std::size_t LayoutLineLength(std::string_view line);

// Starts a fresh game on the file's layout line, named `name` in the event log: 0 when it was
// read, -1 when the file is missing or empty, its line is no layout (`Game::StartLayout`) or
// shorter than the board it names. `problem`, when given, says why in words for the player
// ("the file is empty").
int LoadLayoutFile(Game& game, const std::string& path, const std::string& name,
                   std::string* problem = nullptr);
// A problem as the second line of a message shows it: with a capital letter.
std::string CapitalisedProblem(std::string problem);

// `LoadLayout`: loads the file and makes it the current layout, or reports "Error reading
// Layout File:" with the path and the reason, and goes back to the previous layout (and, should
// that fail too, to the built-in default). True when `path` itself was read. The event log
// names the layout `shownName` when given (one of the program's own files stands for the
// layout the player knows by that name), else the path.
bool LoadLayout(Game& game, Settings& settings, const ProgramPaths& paths, const std::string& path,
                const std::string& shownName = {});

bool SaveLayoutFile(const Game& game, const std::string& path);

// Appends "." and the extension when the path has no "." at all.
void AddExtension(std::string& path, const std::string& extension);
// Whether saving to `path` needs the "OverWrite file?" question: the file exists and is not empty.
bool FileNeedsOverwriteQuestion(const std::string& path);
// `ConfirmOverwrite`: asks when needed; true to go on. The old file is left in place: the save
// replaces it only once the new one is written.
bool ConfirmOverwrite(Game& game, const std::string& path);
// What the layout name label shows: the part after the last folder separator.
std::string LayoutDisplayName(const std::string& path);
// Whether the layout is one of the files the program writes for itself ("templayout.txt",
// "temporarylayout.txt"), whose names the player never chose.
bool IsProgramLayoutFile(const std::string& path);

}  // namespace corvantis::files
