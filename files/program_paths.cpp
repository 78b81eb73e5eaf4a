#include "files/program_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/colour_scheme.h"
#include "files/text_file.h"

namespace corvantis::files {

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
    const std::string installed = WithTrailingSlash(
        (std::filesystem::path(here) / "../share/corvantis").lexically_normal().string());
    if (FileExists(here + kSchemeFileName)) return {here, false};
    if (FileExists(installed + kSchemeFileName)) return {installed, true};
    return {here, false};
}

std::string ExecutableFolder() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "./";
    return FolderOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string UserConfigFolder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.config";
    } else {
        base = "/tmp";
    }
    const std::string folder = base + "/corvantis";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder + "/";
}

ProgramPaths::ProgramPaths(std::string appPath, const std::string& userFolder, bool installed)
    : appPath_(WithTrailingSlash(NormalisedPath(std::move(appPath)))) {
    if (!installed && IsWritableFolder(appPath_)) {
        writableFolder_ = appPath_;
    } else {
        writableFolder_ = userFolder.empty() ? UserConfigFolder() : WithTrailingSlash(userFolder);
    }
}

std::string ProgramPaths::Resolve(const std::string& path) const {
    std::string normal = NormalisedPath(path);
    if (normal.empty() || FileExists(normal) || normal.front() == '/') return normal;
    std::string own = appPath_ + normal;
    return FileExists(own) ? own : normal;
}

}  // namespace corvantis::files
