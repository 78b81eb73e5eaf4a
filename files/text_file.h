// Plain text files as the game reads and writes them. Lines from other systems read the same:
// a CR before the line end and a UTF-8 byte-order mark at the start are dropped.
#pragma once

#include <cstddef>
#include <fstream>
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

// A text file read one line at a time, each line as ReadLines gives it, so that a long file
// costs no more memory than its longest line.
class LineReader {
public:
    // Opens a regular file; `ok()` says whether it could.
    explicit LineReader(const std::string& path);
    bool ok() const { return ok_; }
    // The next line; false at the end of the file.
    bool Next(std::string& line);
    // The number of lines from here on, counting no further than `most` + 1, so that a caller
    // can tell a file longer than it takes; the reader is then at the start again.
    std::size_t CountLines(std::size_t most);
    void Rewind();

private:
    std::ifstream in_;
    bool ok_ = false;
    bool first_ = true;
};

// How a replacing write treats a path that is a symbolic link.
enum class LinkRule {
    // A link the user made to a regular file of their own is written through, so the link
    // stays a link; any other link (to nothing, to a file of someone else's, planted by someone
    // else) is refused.
    WriteThrough,
    // The link itself is replaced by the file; nothing is written where it pointed.
    ReplaceLink,
};

// Replaces the file by writing a new one beside it and renaming it over the old one, so a
// failure half-way leaves the old file as it was. The new file is created under a fresh short
// name that nothing else holds (never through an existing name or link), and the folder is
// reached by its own handle, so a file whose path is as long as the system allows can be
// replaced. Leftovers of writes that were interrupted are removed from the folder first.
bool WriteFileReplacing(const std::string& path, const std::string& content,
                        LinkRule links = LinkRule::WriteThrough);
// Whether replacing a file waits until its bytes are on the disk (on unless turned off, as the
// fuzzers do, for whom the disk is only a scratch pad).
void SetDurableWrites(bool durable);
// Whether a name is one the replacing write gives its new files while it writes them.
bool IsTemporaryName(const std::string& name);
// How long a temporary file must have stood untouched before it counts as left over, and not
// as the work of another copy of the game writing at the same time.
inline constexpr int kStaleTemporarySeconds = 60;

inline constexpr char kNoSuchFile[] = "the file does not exist";
// Why the file cannot be read as a text file, in words for the player (kNoSuchFile, "it is a
// folder, not a file", ...); empty when it can be read.
std::string FileProblem(const std::string& path);
// Whether the text holds a line break, which no line of a settings file can carry.
bool HasLineBreak(const std::string& text);
// Creates an empty file of that name, or, when the name is taken, of the name with "-2", "-3",
// ... before its extension; never through a link. The name made, or "" when none could be.
std::string CreateNewFile(const std::string& path);
// Appends a line to a regular file that exists: never through a link, and never to a fifo or a
// device, which could hold the program up or swallow the line. A line that cannot be written
// whole is taken back, so the file never ends in part of a line.
bool AppendLine(const std::string& path, const std::string& line);
bool IsWritableFolder(const std::string& folder);
// Makes a folder and its missing parents, each new one private to the user; true when the
// folder is there afterwards.
bool MakeFolders(const std::string& folder);
// A stored path written with "\" separators, made usable here.
std::string NormalisedPath(std::string path);

}  // namespace corvantis::files
