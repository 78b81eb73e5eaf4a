/*
 * Settles which folders the program reads from and writes to. FindProgramFolder tells a build from
 * an installed copy by where the scheme file lies, and ProgramPaths takes such an installed flag
 * to choose its writable folder once, at construction. An empty string means no folder: it passes
 * from HomeFolder through XdgFolder and the constructor to WritablePath, which then returns empty
 * too instead of a bare file name.
 */
#include "files/program_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/colour_scheme.h"
#include "files/text_file.h"

namespace corvantis::files {

// An empty folder becomes "/", the root, so callers for whom empty means none test for that first.
std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

ProgramFolder FindProgramFolder(const std::string& executableFolder) {
    const std::string here = WithTrailingSlash(executableFolder);
    // From "/usr/bin/" this gives "/usr/share/corvantis/"; the ".." is removed from the text
    // alone, without following links.
    const std::string installed = WithTrailingSlash(
        (std::filesystem::path(here) / "../share/corvantis").lexically_normal().string());
    if (FileExists(here + kSchemeFileName)) return {here, false};
    if (FileExists(installed + kSchemeFileName)) return {installed, true};
    return {here, false};
}

std::string ExecutableFolder() {
    char buffer[4096];
    // readlink adds no terminating NUL, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "./";
    return FolderOf(std::string(buffer, static_cast<std::size_t>(length)));
}

namespace {

// The XDG rules: a relative setting is no setting at all; without one, the folder in the home.
std::string XdgFolder(const char* variable, const char* inHome) {
    std::string base;
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') {
        base = xdg;
    } else if (const std::string home = HomeFolder(); !home.empty()) {
        base = home + inHome;
    } else {
        // No home of one's own: nowhere to write, rather than a folder others share.
        return {};
    }
    return WithTrailingSlash(base) + "corvantis/";
}

}  // namespace

std::string UserConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string UserDataFolder() {
    return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // An account without an entry gives 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

ProgramPaths::ProgramPaths(std::string appPath, const std::string& userFolder, bool installed)
    : appPath_(WithTrailingSlash(NormalisedPath(std::move(appPath)))) {
    if (!installed && IsWritableFolder(appPath_)) {
        writableFolder_ = appPath_;
    } else {
        writableFolder_ = userFolder.empty() ? UserConfigFolder() : WithTrailingSlash(userFolder);
        madeWhenWriting_ = true;
    }
}

std::string ProgramPaths::WritablePath(const std::string& name) const {
    return writableFolder_.empty() ? std::string() : writableFolder_ + name;
}

std::string ProgramPaths::PrepareWritablePath(const std::string& name) const {
    if (writableFolder_.empty()) return {};
    if (madeWhenWriting_) {
        // With an error code, create_directories does not throw; the path is returned either way,
        // and a folder that could not be made shows when the caller writes.
        std::error_code error;
        std::filesystem::create_directories(writableFolder_, error);
    }
    return writableFolder_ + name;
}

std::string ProgramPaths::Resolve(const std::string& path) const {
    std::string normal = NormalisedPath(path);
    // An absolute path is not looked for in the program folder; a relative one found in neither
    // place comes back normalised, without that folder.
    if (normal.empty() || FileExists(normal) || normal.front() == '/') return normal;
    std::string own = appPath_ + normal;
    return FileExists(own) ? own : normal;
}

}  // namespace corvantis::files
