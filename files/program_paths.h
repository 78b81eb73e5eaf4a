// Where the program finds its shipped files (`AppPath`) and where it writes its own: the program
// folder when it can be written, otherwise the user's configuration folder.
#pragma once

#include <string>

namespace corvantis::files {

class ProgramPaths {
public:
    ProgramPaths() = default;
    // `appPath` is the folder of the shipped files; `userFolder` the folder to write in when the
    // program folder is read-only (empty: the XDG configuration folder). An installed program
    // folder belongs to the package manager and is never written, whoever runs the game.
    explicit ProgramPaths(std::string appPath, const std::string& userFolder = {},
                          bool installed = false);

    // Always ends in "/".
    const std::string& AppPath() const { return appPath_; }
    // The folder for "corvantis.cfg", "templayout.txt" and "temporarylayout.txt"; ends in "/".
    const std::string& WritableFolder() const { return writableFolder_; }
    std::string WritablePath(const std::string& name) const { return writableFolder_ + name; }
    std::string AppFile(const std::string& name) const { return appPath_ + name; }

    // A file named by the user or a setting: as given when it exists (relative names from the
    // current folder), otherwise the program folder's file of that name when there is one.
    std::string Resolve(const std::string& path) const;

private:
    std::string appPath_;
    std::string writableFolder_;
};

// Where the shipped files are: beside the executable in a build, or in the installed data folder
// `../share/corvantis` beside it; when neither holds "all.col", beside the executable.
struct ProgramFolder {
    std::string path;  // ends in "/"
    bool installed = false;
};
ProgramFolder FindProgramFolder(const std::string& executableFolder);
// The folder of the running executable, ending in "/".
std::string ExecutableFolder();

// The user's configuration folder for the game ($XDG_CONFIG_HOME/corvantis or ~/.config/corvantis),
// created when missing.
std::string UserConfigFolder();
// The folder of a path, up to and including its last "/" ("" when it has none).
std::string FolderOf(const std::string& path);
std::string WithTrailingSlash(std::string folder);

}  // namespace corvantis::files
