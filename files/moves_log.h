// The moves log: while recording, every position before a move is appended as a layout line to
// "moveslogfile" + month, day, hour, minute + ".txt" in the user's data folder.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "engine/game.h"

namespace corvantis::files {

// "moveslogfile12171405.txt" for 17 December, 14:05.
std::string MovesLogFileName(const std::tm& when);

class MovesLogFile final : public MovesRecorder {
public:
    // A recording of its own: a new file in `folder` (made when missing) named for `when`, with
    // "-2", "-3", ... added when a recording of the same minute holds the name; `name` is set to
    // the file's path. Null when no file could be made; `name` then says which could not be.
    static std::unique_ptr<MovesLogFile> Start(const std::string& folder, const std::tm& when,
                                               std::string& name);
    // Appends to a log that exists.
    explicit MovesLogFile(std::string path) : path_(std::move(path)) {}
    bool AppendLine(const std::string& layoutLine) override;
    std::string FileName() const override { return path_; }

private:
    std::string path_;
};

}  // namespace corvantis::files
