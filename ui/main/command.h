// The main window's commands: its menu items, tool buttons and analysis buttons each run one of
// them through `MainWindow::Run`, which refuses those that must wait while the board is locked.
#pragma once

namespace corvantis::ui {

enum class Command {
    // The menus and the top row.
    NewGame,
    OpenGameRecord,
    SaveGameRecord,
    ReplayMovesLog,
    OpenOptions,
    OpenHelp,
    OpenAbout,
    Exit,
    LoadLayout,
    SaveLayout,
    ResetLayout,
    StartEditor,   // the menu item only starts the layout editor
    ToggleEditor,  // the tool button starts it and finishes it
    Undo,
    Redo,
    ToggleRecording,
    // The analysis area's buttons.
    RedGreenRandom,
    GetAttackerRank,
    GetDefenderRank,
    RankOfGreen,
    PathAroundKing,
    CheckKingCapture,
    RouteFromKing,
    GreenRandom,
    RedRandom,
    MakeRedAutoMove,
    MakeGreenAutoMove,
    AutoGame,
    // The Level menu.
    SuggestMove,
    MoveNow,
    Resign,
    // The hidden trigger `Command2` of the options dialog: reload the scheme, redraw everything.
    ApplySettings,
};

}  // namespace corvantis::ui
