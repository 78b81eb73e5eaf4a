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
    // Empty when there is nowhere of the user's own to write (no home folder).
    const std::string& WritableFolder() const { return writableFolder_; }
    // The path of a file the program writes ("" when there is nowhere to write it). Reading the
    // path creates nothing: a command that only reads leaves no trace.
    std::string WritablePath(const std::string& name) const;
    // The same path, with the user's folder (and its parents) made first when it is missing.
    std::string PrepareWritablePath(const std::string& name) const;
    std::string AppFile(const std::string& name) const { return appPath_ + name; }

    // A file named by the user or a setting: as given when it exists (relative names from the
    // current folder), otherwise the program folder's file of that name when there is one.
    std::string Resolve(const std::string& path) const;

private:
    std::string appPath_;
    std::string writableFolder_;
    bool madeWhenWriting_ = false;  // the user's folder, created on the first write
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

// The user's configuration folder for the game ($XDG_CONFIG_HOME/corvantis when that is an
// absolute path, else ~/.config/corvantis), ending in "/"; "" without a home folder. Nothing is
// created.
std::string UserConfigFolder();
// The user's data folder for the game, where the moves logs go: $XDG_DATA_HOME/corvantis when
// that is an absolute path, else ~/.local/share/corvantis; the same rules otherwise.
std::string UserDataFolder();
// $HOME when it is an absolute path, else the home folder of the user's account; "" when none.
std::string HomeFolder();
// The folder of a path, up to and including its last "/" ("" when it has none).
std::string FolderOf(const std::string& path);
std::string WithTrailingSlash(std::string folder);

}  // namespace corvantis::files
