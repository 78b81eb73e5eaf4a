// The settings kept in "corvantis.cfg": eight lines of scheme, layout, symbol files, piece
// colours and display numbers. Read once at start-up, written at exit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace corvantis::files {

inline constexpr char kConfigFileName[] = "corvantis.cfg";
inline constexpr char kDefaultScheme[] = "xp.col";
inline constexpr char kDefaultLayout[] = "patf.txt";
inline const std::array<std::string, 4> kDefaultSymbolFiles = {"player00.ico", "player10.ico",
                                                               "home0.ico", "king0.ico"};
// Green, red, grey and black: the defender, attacker, Home and King colours.
inline constexpr std::array<std::int32_t, 4> kDefaultPieceColours = {32768, 128, 8421504, 0};

struct Settings {
    std::string SchemeName = kDefaultScheme;
    std::string CurrentLayoutPath;
    std::array<std::string, 4> SymbolFiles = kDefaultSymbolFiles;
    std::array<std::int32_t, 4> PieceColours{};
    std::int32_t GridStyle = 0;
    std::int32_t CellInset = 1;
    std::int32_t ShowGridLetters = 0;
    std::int32_t PieceDisplay = 0;
    std::int32_t ButtonColour = 0;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Whether a file named in the configuration is there (relative names as the program resolves them).
using FileTest = std::function<bool(const std::string&)>;

struct ConfigResult {
    bool read = false;  // false: the file was missing or bad and the defaults were written
    bool defaultsWritten = false;          // the fresh default file could be written
    std::array<bool, 4> symbolReplaced{};  // a symbol file was missing and its default name taken
    // The file was there but could not be read: the player is to be told that the defaults are
    // in use, why, and where the old file was kept ("" when it could not be kept).
    bool unreadable = false;
    std::string problem;
    std::string keptAs;
};

inline constexpr char kBadConfigSuffix[] = ".bad";

// Reads the configuration; on any error writes a fresh default file at the same path. A file that
// is there but cannot be read is first kept as `path` + ".bad" (replacing an older copy); when
// no copy can be kept, it is left alone and the defaults are used without being written.
ConfigResult ReadConfig(const std::string& path, Settings& settings, const FileTest& exists);
// Writes the current settings; false when the file could not be written (the old one is kept).
// A text setting holding a line break, which the file cannot carry, is written as its default.
bool WriteConfig(const std::string& path, const Settings& settings);
// Resets the settings to their defaults, keeping the grid letters and the piece display.
void ResetToDefaults(Settings& settings);
// Resets the settings to their defaults and writes them.
bool SavecfgFile(const std::string& path, Settings& settings);
// The eight lines of the file.
std::string ConfigText(const Settings& settings);

}  // namespace corvantis::files
