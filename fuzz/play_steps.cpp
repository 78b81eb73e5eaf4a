// The console's play steps: a fuzz target of its own, so that the other targets' binaries hold
// none of the console.
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "fuzz/inputs.h"
#include "fuzz/targets.h"

namespace corvantis::fuzz {

int PlaySteps(const std::uint8_t* data, std::size_t size) {
    // The position as the other targets make it, in a layout file of its own.
    std::string line;
    const std::string_view words = PositionOf(Text(data, size), line);
    const std::string layout =
        WriteInput("play.txt", reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
    std::vector<std::string> args = {"--app-path", Folder(), "--seed", "1", "play", layout};
    std::size_t at = 0;
    while (at < words.size() && args.size() < 6 + kMostPlaySteps) {
        const std::size_t end = std::min(words.size(), words.find_first_of(" \n", at));
        const std::string_view word = words.substr(at, end - at);
        // The searching levels would think for seconds a step, and the other options name
        // files or print the usage: the steps are what is fuzzed.
        if (!word.empty() && (word.rfind("--", 0) != 0 || word == "--auto-reply"))
            args.emplace_back(word);
        at = end + 1;
    }
    std::ostringstream out, err;
    const int status = cli::RunCli(args, out, err);
    // The console's contract: success prints no error; an error is one line and nothing else.
    const std::string error = err.str();
    if (status == 0 && !error.empty()) __builtin_trap();
    if (status == 2 && (!out.str().empty() || error.rfind("corvantis-cli: ", 0) != 0 ||
                        error.find('\n') != error.size() - 1)) {
        __builtin_trap();
    }
    if (status != 0 && status != 2) __builtin_trap();
    return 0;
}

}  // namespace corvantis::fuzz
