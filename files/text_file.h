// Plain text files as the game reads and writes them. Lines from other systems read the same:
// a CR before the line end and a UTF-8 byte-order mark at the start are dropped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corvantis::files {

// Lines longer than this are cut: no line the game writes comes near it.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

bool FileExists(const std::string& path);
std::optional<std::string> ReadFirstLine(const std::string& path);
// At most `maxLines` lines; nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path,
                                                  std::size_t maxLines = 1'000'000);
// Replaces the file by writing a new one beside it and renaming it over the old one, so a
// failure half-way leaves the old file as it was.
bool WriteFileReplacing(const std::string& path, const std::string& content);
bool AppendLine(const std::string& path, const std::string& line);
bool IsWritableFolder(const std::string& folder);
// A stored path written with "\" separators, made usable here.
std::string NormalisedPath(std::string path);

}  // namespace corvantis::files
