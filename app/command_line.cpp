#include "app/command_line.h"

#include <ostream>
#include <string_view>

namespace corvantis::app {

namespace {

constexpr char kUsage[] =
    "Usage: corvantis [OPTIONS]\n"
    "\n"
    "Corvantis, a strategy board game: the King and his defenders try to reach a corner while a\n"
    "ring of attackers closes in. You play the defenders with the mouse; press F1 in the game\n"
    "for its help page.\n"
    "\n"
    "Options:\n"
    "  --help               print this text and exit\n"
    "  --version            print the version and exit\n"
    "  --screenshot FILE    save the window as it first appears to FILE (PNG) and exit\n"
    "  --quit-after-paint   exit as soon as the window has been painted\n"
    "  -platform NAME       the window system to use, e.g. offscreen (Qt's other options too)\n"
    "\n"
    "corvantis-cli plays the game without a window: see corvantis-cli --help.\n";

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, const char* const* argv, std::ostream& out) {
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

}  // namespace corvantis::app
