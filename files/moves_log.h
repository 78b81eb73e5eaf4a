// The moves log: while recording, every position before a move is appended as a layout line to
// "moveslogfile" + month, day, hour, minute + ".txt".
#pragma once

#include <ctime>
#include <string>

#include "engine/game.h"

namespace corvantis::files {

// "moveslogfile12171405.txt" for 17 December, 14:05.
std::string MovesLogFileName(const std::tm& when);

class MovesLogFile final : public MovesRecorder {
public:
    explicit MovesLogFile(std::string path) : path_(std::move(path)) {}
    bool AppendLine(const std::string& layoutLine) override;
    std::string FileName() const override { return path_; }

private:
    std::string path_;
};

}  // namespace corvantis::files
