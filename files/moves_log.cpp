#include "files/moves_log.h"

#include "files/program_paths.h"
#include "files/text_file.h"

namespace corvantis::files {

std::string MovesLogFileName(const std::tm& when) {
    return "moveslogfile" + TwoDigits(when.tm_mon + 1) + TwoDigits(when.tm_mday) +
           TwoDigits(when.tm_hour) + TwoDigits(when.tm_min) + ".txt";
}

std::unique_ptr<MovesLogFile> MovesLogFile::Start(const std::string& folder, const std::tm& when,
                                                  std::string& name) {
    const std::string own = folder.empty() ? std::string() : WithTrailingSlash(folder);
    name = own + MovesLogFileName(when);
    if (!own.empty() && !MakeFolders(own)) return nullptr;
    // Made at once and only here: two recordings never share a file, and a later recording
    // never continues a line an earlier one left cut.
    const std::string made = CreateNewFile(name);
    if (made.empty()) return nullptr;
    name = made;
    return std::make_unique<MovesLogFile>(made);
}

bool MovesLogFile::AppendLine(const std::string& layoutLine) {
    return files::AppendLine(path_, layoutLine);
}

}  // namespace corvantis::files
