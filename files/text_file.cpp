#include "files/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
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
    LineReader reader(path);
    std::string line;
    if (!reader.ok() || !reader.Next(line)) return std::nullopt;
    return line;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path, std::size_t maxLines) {
    LineReader reader(path);
    if (!reader.ok()) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < maxLines && reader.Next(line)) lines.push_back(line);
    return lines;
}

LineReader::LineReader(const std::string& path) {
    if (!FileExists(path)) return;
    in_.open(path, std::ios::binary);
    ok_ = static_cast<bool>(in_);
}

bool LineReader::Next(std::string& line) {
    if (!ok_ || !ReadLine(in_, line)) return false;
    if (first_) DropByteOrderMark(line);
    first_ = false;
    return true;
}

std::size_t LineReader::CountLines(std::size_t most) {
    std::size_t count = 0;
    std::string line;
    while (count <= most && Next(line)) ++count;
    Rewind();
    return count;
}

void LineReader::Rewind() {
    if (!ok_) return;
    in_.clear();
    in_.seekg(0);
    first_ = true;
}

namespace {

bool durableWrites = true;

constexpr char kTemporaryPrefix[] = ".corvantis-";
constexpr char kTemporarySuffix[] = ".new";
// Earlier versions gave their temporary files sixteen hex digits; the leftovers they made are
// removed as this version's are.
constexpr std::size_t kTemporaryDigits = 8, kOldTemporaryDigits = 16;

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes it now, with the answer of close (false when the last bytes could not be written).
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a path names through a link, when the link may be written through: the user made
// it, and it leads to a regular file of theirs. The kernel follows the link itself, so a link
// planted in a shared sticky folder is refused as it refuses it. Empty when it may not.
std::string LinkTarget(const std::string& path, const struct stat& link) {
    struct stat target {};
    if (link.st_uid != ::geteuid() || ::stat(path.c_str(), &target) != 0 ||
        !S_ISREG(target.st_mode) || target.st_uid != ::geteuid()) {
        return {};
    }
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), std::free);
    struct stat found {};
    if (!real || ::lstat(real.get(), &found) != 0 || !SameFile(found, target)) return {};
    return real.get();
}

// Removes the temporary files that interrupted writes left in the folder: files of the
// program's own naming, of the user's own, untouched for a while and held by no writer (a
// writer holds a lock on its file while it writes).
void RemoveLeftovers(int folder) {
    const int listing = ::dup(folder);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (!IsTemporaryName(name) ||
            ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < kStaleTemporarySeconds) {
            continue;
        }
        stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        const Descriptor file(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held {
        }, named{};
        if (file.get() < 0 || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 ||
            ::fstat(file.get(), &held) != 0 ||
            ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(held, named)) {
            continue;
        }
        ::unlinkat(folder, name.c_str(), 0);
    }
}

// A new file of a name nobody holds in the folder, locked while it is written; -1 when none
// can be made.
int CreateFreshFile(int folder, std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 64; ++attempt) {
        char digits[kTemporaryDigits + 1];
        std::snprintf(digits, sizeof digits, "%08llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFu));
        name = std::string(kTemporaryPrefix) + digits + kTemporarySuffix;
        const int fd = ::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Without locks (some network folders) a leftover is still told by its age.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return -1;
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

}  // namespace

void SetDurableWrites(bool durable) {
    durableWrites = durable;
}

bool IsTemporaryName(const std::string& name) {
    const std::size_t prefix = std::strlen(kTemporaryPrefix),
                      suffix = std::strlen(kTemporarySuffix);
    if (name.size() <= prefix + suffix || name.rfind(kTemporaryPrefix, 0) != 0 ||
        name.compare(name.size() - suffix, suffix, kTemporarySuffix) != 0) {
        return false;
    }
    const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
    return (digits.size() == kTemporaryDigits || digits.size() == kOldTemporaryDigits) &&
           digits.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool WriteFileReplacing(const std::string& path, const std::string& content, LinkRule links) {
    if (path.empty()) return false;
    std::string target = path;
    struct stat info {};
    bool replacing = false;
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode) && links == LinkRule::WriteThrough) {
            target = LinkTarget(path, info);
            if (target.empty() || ::lstat(target.c_str(), &info) != 0) return false;
        }
        // The new file takes the permissions of the regular file it replaces.
        replacing = S_ISREG(info.st_mode);
        if (!replacing && !S_ISLNK(info.st_mode)) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    const std::string name = BaseName(target);
    if (name.empty() || name == "." || name == "..") return false;
    const std::string folderName = FolderOf(target);
    const Descriptor folder(
        ::open(folderName.empty() ? "." : folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return false;
    // First, so that a disk filled by leftovers has room again.
    RemoveLeftovers(folder.get());
    std::string temporary;
    Descriptor file(CreateFreshFile(folder.get(), temporary));
    if (file.get() < 0) return false;
    bool ok = !replacing || ::fchmod(file.get(), info.st_mode & 07777) == 0;
    ok = ok && WriteAll(file.get(), content);
    ok = ok && (!durableWrites || ::fsync(file.get()) == 0);
    ok = file.Close() && ok;
    ok = ok && ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0;
    if (!ok) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    }
    // The rename itself reaches the disk only with its folder.
    if (durableWrites) ::fsync(folder.get());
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

std::string CreateNewFile(const std::string& path) {
    // The number goes before the extension of the name, not of a folder.
    const std::size_t nameStart = FolderOf(path).size();
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart) dot = path.size();
    for (int n = 1; n <= 1000; ++n) {
        const std::string name =
            n == 1 ? path : path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return ::close(fd) == 0 ? name : std::string();
        if (errno != EEXIST) return {};
    }
    return {};
}

bool AppendLine(const std::string& path, const std::string& line) {
    // Not blocking: a fifo without a reader fails at once instead of waiting for one.
    Descriptor file(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (!WriteAll(file.get(), line + '\n')) {
        // A torn line would glue itself to the next one written. Should this fail too, the
        // caller stops writing to the file all the same.
        [[maybe_unused]] const int undone = ::ftruncate(file.get(), info.st_size);
        return false;
    }
    return file.Close();
}

bool IsWritableFolder(const std::string& folder) {
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool MakeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string NormalisedPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace corvantis::files
