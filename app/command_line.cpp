/*
 * Answers the two questions that need no window, then turns the arguments Qt leaves over into
 * GameOptions. The two readers differ in strictness: AnswerWithoutWindow looks for the words it
 * knows and passes over the rest, while ReadGameOptions refuses at the first argument it does not
 * recognise. A refusal comes back as an empty optional, with the fault and the usage already
 * written.
 */
#include "app/command_line.h"

#include <ostream>
#include <string_view>

namespace corvantis::app {

namespace {

constexpr char kUsage[] =
    "Usage: corvantis [OPTIONS]\n"
    "\n"
    "Corvantis, a strategy board game: the King and his defenders try to reach a corner while a\n"
    "ring of attackers closes in. You play with the mouse, the defenders unless the Level menu\n"
    "gives you the attackers; press F1 in the game for its help page.\n"
    "\n"
    "Options:\n"
    "  -h, --help           print this text and exit\n"
    "  --version            print the version and exit\n"
    "  --screenshot FILE    save the window as it first appears to FILE (PNG) and exit\n"
    "  --quit-after-paint   exit as soon as the window has been painted\n"
    "  -platform NAME       the window system to use, e.g. offscreen (Qt's other options too)\n"
    "\n"
    "corvantis-cli plays the game without a window: see corvantis-cli --help.\n";

// The fault and the usage, as a refused command line shows them.
std::nullopt_t Refuse(std::ostream& err, const std::string& fault) {
    err << "corvantis: " << fault << '\n' << kUsage;
    return std::nullopt;
}

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, const char* const* argv, std::ostream& out) {
    // The scan starts past the program's name and knows nothing of option values, so "--screenshot
    // --help" prints the usage. The first match decides.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--version") {
            out << "corvantis " << CORVANTIS_VERSION << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<GameOptions> ReadGameOptions(const std::vector<std::string>& args,
                                           std::ostream& err) {
    GameOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--screenshot") {
            if (i + 1 >= args.size()) return Refuse(err, "missing value for --screenshot");
            // The next argument is the value whatever it looks like, and ++i keeps the loop from
            // reading it again as a stray argument.
            options.screenshot = args[++i];
        } else if (arg == "--quit-after-paint") {
            options.quitAfterPaint = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" fails the size test above and is refused below as an unexpected argument.
            return Refuse(err, "unknown option: " + arg);
        } else {
            return Refuse(err, "unexpected argument: " + arg);
        }
    }
    return options;
}

}  // namespace corvantis::app
