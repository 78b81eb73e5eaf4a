#include "files/moves_log.h"

#include "files/text_file.h"

namespace corvantis::files {

std::string MovesLogFileName(const std::tm& when) {
    return "moveslogfile" + TwoDigits(when.tm_mon + 1) + TwoDigits(when.tm_mday) +
           TwoDigits(when.tm_hour) + TwoDigits(when.tm_min) + ".txt";
}

bool MovesLogFile::AppendLine(const std::string& layoutLine) {
    return files::AppendLine(path_, layoutLine);
}

}  // namespace corvantis::files
