#include "fuzz/targets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>

#include "engine/game.h"
#include "engine/message_style.h"
#include "files/colour_scheme.h"
#include "files/layout_file.h"
#include "files/program_paths.h"
#include "files/replay.h"
#include "files/settings.h"

namespace corvantis::fuzz {

namespace {

// Questions are answered No, so a replay walks every step.
class SilentHost final : public GameHost {
public:
    int MsgboxA(const std::string&, const std::string&) override { return 7; }
};

// A private folder for the files a reader is given, removed when the run ends. The name lives
// on the heap for good: the exit handler must not outlive it.
const std::string& Folder() {
    static const std::string* folder = [] {
        char pattern[] = "/tmp/corvantis-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) return new std::string("/tmp/");
        auto* name = new std::string(std::string(made) + "/");
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        });
        return name;
    }();
    return *folder;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + name;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

int LayoutFile(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    Game game(&host);
    files::Settings settings;
    files::ProgramPaths paths(Folder());
    files::LoadLayout(game, settings, paths, WriteInput("layout.txt", data, size));
    game.GetAttackerRank();
    return 0;
}

int BoardState(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    Game game(&host);
    game.StartLayout(files::kBuiltInLayout, files::kDefaultLayout);
    game.DecodeBoardState(Text(data, size));
    return 0;
}

int ConfigFile(const std::uint8_t* data, std::size_t size) {
    files::Settings settings;
    files::ReadConfig(WriteInput("corvantis.cfg", data, size), settings,
                      [](const std::string&) { return true; });
    return 0;
}

int MovesLog(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    SilentHost host;
    Game game(&host);
    files::Settings settings;
    files::ProgramPaths paths(Folder());
    game.StartLayout(files::kBuiltInLayout, files::kDefaultLayout);
    files::ReplayMovesLog(game, settings, paths, WriteInput("moveslog.txt", data, size));
    return 0;
}

int MessageStyle(const std::uint8_t* data, std::size_t size) {
    const corvantis::MessageStyle style = ParseMessageStyle(Text(data, size));
    if (style.buttons.empty() || style.buttons.size() > 3) __builtin_trap();
    return 0;
}

int SchemeFile(const std::uint8_t* data, std::size_t size) {
    SilentHost host;
    const std::string path = WriteInput("all.col", data, size);
    files::SchemeColours table{};
    for (const std::string& name : files::SchemeNames(path)) {
        std::string scheme = name + ".col";
        files::LoadColourScheme(path, name + ".col", table, scheme, host);
        files::PreviewColourScheme(path, name + ".col", table, scheme, host);
    }
    std::string scheme = "xp.col";
    files::LoadColourScheme(path, "xp.col", table, scheme, host);
    for (const std::int32_t colour : table) {
        if (colour < 0 || colour > 0xFFFFFF) __builtin_trap();
    }
    return 0;
}

const std::vector<NamedTarget>& AllTargets() {
    static const std::vector<NamedTarget> targets = {
        {"layout_file", LayoutFile}, {"board_state", BoardState},     {"config_file", ConfigFile},
        {"moves_log", MovesLog},     {"message_style", MessageStyle}, {"scheme_file", SchemeFile},
    };
    return targets;
}

}  // namespace corvantis::fuzz
