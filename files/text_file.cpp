#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <utility>

#include "files/program_paths.h"

namespace corvantis::files {

namespace {

// Reads one line of at most kMaxLineLength characters; the rest of a longer line is skipped.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    if (!in.good()) return false;
    int ch = in.get();
    if (ch == std::char_traits<char>::eof()) return false;
    while (ch != std::char_traits<char>::eof() && ch != '\n') {
        if (line.size() == kMaxLineLength) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            break;
        }
        line.push_back(static_cast<char>(ch));
        ch = in.get();
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void DropByteOrderMark(std::string& line) {
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
}

}  // namespace

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> ReadFirstLine(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !ReadLine(in, line)) return std::nullopt;
    DropByteOrderMark(line);
    return line;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path, std::size_t maxLines) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < maxLines && ReadLine(in, line)) lines.push_back(line);
    if (!lines.empty()) DropByteOrderMark(lines.front());
    return lines;
}

namespace {

bool durableWrites = true;

// The file a path finally names: symbolic links are followed to their target (a relative target
// read from the link's folder). Empty for a loop of links.
std::string FinalTarget(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return {};
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') target.insert(0, FolderOf(current));
        current = std::move(target);
    }
    return {};
}

// A new file of a name nobody holds, in `folder` ("" the current one); -1 when none can be made.
// The name is short, so it fits wherever the file it replaces fits.
int CreateFreshFile(const std::string& folder, std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 64; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        name = folder + ".corvantis-" + suffix + ".new";
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetDurableWrites(bool durable) {
    durableWrites = durable;
}

bool WriteFileReplacing(const std::string& path, const std::string& content) {
    const std::string target = FinalTarget(path);
    if (target.empty()) return false;
    struct stat info {};
    const bool replacing = ::stat(target.c_str(), &info) == 0;
    if (replacing && !S_ISREG(info.st_mode)) return false;
    const std::string folder = FolderOf(target);
    std::string temporary;
    const int fd = CreateFreshFile(folder, temporary);
    if (fd < 0) return false;
    // The new file keeps the permissions of the one it replaces.
    bool ok = !replacing || ::fchmod(fd, info.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, content);
    ok = ok && (!durableWrites || ::fsync(fd) == 0);
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durableWrites) SyncFolder(folder);
    return true;
}

std::string FileProblem(const std::string& path) {
    if (path.empty()) return "no file name was given";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return kNoSuchFile;
        return std::string("the file cannot be reached (") + std::strerror(errno) + ")";
    }
    if (S_ISDIR(info.st_mode)) return "it is a folder, not a file";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("the file cannot be read (") + std::strerror(errno) + ")";
    ::close(fd);
    return {};
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\n\r") != std::string::npos;
}

bool AppendLine(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    out.flush();
    return static_cast<bool>(out);
}

bool IsWritableFolder(const std::string& folder) {
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string NormalisedPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace corvantis::files
