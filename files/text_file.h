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
// failure half-way leaves the old file as it was. The new file is created under a fresh name
// that nothing else holds (never through an existing name or link); a path that is a symbolic
// link is written through it, so the link stays a link.
bool WriteFileReplacing(const std::string& path, const std::string& content);
// Whether replacing a file waits until its bytes are on the disk (on unless turned off, as the
// fuzzers do, for whom the disk is only a scratch pad).
void SetDurableWrites(bool durable);
inline constexpr char kNoSuchFile[] = "the file does not exist";
// Why the file cannot be read as a text file, in words for the player (kNoSuchFile, "it is a
// folder, not a file", ...); empty when it can be read.
std::string FileProblem(const std::string& path);
// Whether the text holds a line break, which no line of a settings file can carry.
bool HasLineBreak(const std::string& text);
bool AppendLine(const std::string& path, const std::string& line);
bool IsWritableFolder(const std::string& folder);
// A stored path written with "\" separators, made usable here.
std::string NormalisedPath(std::string path);

}  // namespace corvantis::files
