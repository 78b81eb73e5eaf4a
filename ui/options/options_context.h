// What the options dialog works on: the program's settings and scheme table, and the main window
// services it calls (its apply trigger, its menu bar colour, its drawing lock).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "engine/game_host.h"
#include "files/colour_scheme.h"
#include "files/program_paths.h"
#include "files/settings.h"

namespace corvantis::ui {

class Prompter;

struct OptionsContext {
    files::Settings& settings;
    files::SchemeColours& schemeColours;
    const files::ProgramPaths& paths;
    // The schemes of "all.col", without ".col" (filled at start-up).
    QStringList schemeNames;
    // Messages of the scheme loaders ("Colour Scheme: … not found").
    GameHost& host;
    // Questions, notices and file choices of the dialog.
    Prompter& prompter;
    // The folder the symbol file list shows; empty until the dialog first opens.
    QString& symbolFolder;
    // The built-in pictures that stand for a symbol file that is missing.
    std::array<QImage, 4> builtInSymbols;
    // Presses the main window's hidden trigger `Command2` (reload the scheme, redraw everything).
    std::function<void()> applyTrigger;
    // Colours the main window's menu bar and its drop-down menus.
    std::function<void(const QColor&)> colourMainMenuBar;
    // Locks (true) or unlocks (false) the drawing of the main window.
    std::function<void(bool)> lockMainWindowDrawing;
};

}  // namespace corvantis::ui
