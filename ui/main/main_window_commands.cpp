// The main window's commands: one table says when each may run and what it does, and `Run` is
// the one place that holds a command back while the board is locked.
#include <QCheckBox>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>

#include "engine/message_style.h"
#include "files/layout_file.h"
#include "files/replay.h"
#include "ui/controls/about_form.h"
#include "ui/controls/help_window.h"
#include "ui/controls/units.h"
#include "ui/main/analysis_panel.h"
#include "ui/main/editor_surface.h"
#include "ui/main/main_window.h"
#include "ui/options/options_context.h"
#include "ui/options/options_dialog.h"

namespace corvantis::ui {

// The table is built at the first call and lives until the program ends, so the reference returned
// stays valid. Each row gives the command, when it may run, what it does and, if wanted, what to
// do when it is refused. The lambdas capture nothing, since the columns are plain function
// pointers; they take the window as their argument and can reach its private members because they
// are written inside a member function.
const MainWindow::CommandRow& MainWindow::RowOf(Command command) {
    using W = MainWindow;
    static const CommandRow kRows[] = {
        {Command::NewGame, When::UnlockedNoEditor, [](W& w) { w.NewGame(); }, nullptr},
        {Command::OpenGameRecord, When::UnlockedNoEditor, [](W& w) { w.OpenGameRecord(); },
         nullptr},
        {Command::SaveGameRecord, When::UnlockedNoEditor, [](W& w) { w.SaveGameRecord(); },
         nullptr},
        {Command::ReplayMovesLog, When::Unlocked, [](W& w) { w.ReplayMovesLog(); }, nullptr},
        // "Apply" redraws the board: not while a move is on its way.
        {Command::OpenOptions, When::Unlocked, [](W& w) { w.OpenOptions(); }, nullptr},
        {Command::OpenHelp, When::Always, [](W& w) { w.OpenHelp(); }, nullptr},
        {Command::OpenAbout, When::Always, [](W& w) { w.OpenAbout(); }, nullptr},
        {Command::Exit, When::Always, [](W& w) { w.ExitProgram(); }, nullptr},
        {Command::LoadLayout, When::UnlockedNoEditor, [](W& w) { w.LoadLayoutFromFile(); },
         nullptr},
        {Command::SaveLayout, When::UnlockedNoEditor, [](W& w) { w.SaveLayoutToFile(); }, nullptr},
        {Command::ResetLayout, When::UnlockedNoEditor, [](W& w) { w.ResetLayout(); }, nullptr},
        {Command::StartEditor, When::Unlocked,
         [](W& w) {
             // This command only opens the editor. With the editor already showing it does
             // nothing, whereas ToggleEditor would finish the edit.
             if (!w.game_.editorShowing) w.ToggleEditor();
         },
         nullptr},
        {Command::ToggleEditor, When::Unlocked, [](W& w) { w.ToggleEditor(); }, nullptr},
        // Against the computer, back and forth by the person's turns.
        {Command::Undo, When::Unlocked, [](W& w) { w.game_.UndoTurn(); }, nullptr},
        {Command::Redo, When::Unlocked, [](W& w) { w.game_.RedoTurn(); }, nullptr},
        // A click refused puts the box back as the recording stands.
        {Command::ToggleRecording, When::UnlockedNoEditor, [](W& w) { w.ToggleRecording(); },
         [](W& w) { w.ShowRecordingState(); }},
        {Command::RedGreenRandom, When::UnlockedOwnRules,
         [](W& w) { w.classic_.randomMover().RedGreenRandom(); }, nullptr},
        {Command::GetAttackerRank, When::UnlockedOwnRules,
         [](W& w) { w.classic_.attacker().GetAttackerRank(); }, nullptr},
        {Command::GetDefenderRank, When::UnlockedOwnRules,
         [](W& w) { w.classic_.defender().GetDefenderRank(); }, nullptr},
        {Command::RankOfGreen, When::UnlockedOwnRules,
         [](W& w) { w.analysisPanel_->ShowRankOfGreen(w.classic_.RankOfGreen()); }, nullptr},
        {Command::PathAroundKing, When::UnlockedOwnRules,
         [](W& w) { w.classic_.attacker().PathAroundKingButton(); }, nullptr},
        {Command::CheckKingCapture, When::UnlockedOwnRules,
         [](W& w) { w.classic_.attacker().CheckKingCaptureButton(); }, nullptr},
        {Command::RouteFromKing, When::UnlockedOwnRules,
         [](W& w) { w.classic_.attacker().RouteFromKingButton(); }, nullptr},
        // The button of this name moves an attacker, and "RedRandom" a defender.
        {Command::GreenRandom, When::UnlockedOwnRules,
         [](W& w) { w.classic_.randomMover().RandomMove(CellAttacker); }, nullptr},
        {Command::RedRandom, When::UnlockedOwnRules,
         [](W& w) { w.classic_.randomMover().RandomMove(CellDefender); }, nullptr},
        {Command::MakeRedAutoMove, When::UnlockedOwnRules,
         [](W& w) { w.classic_.attacker().MakeRedAutoMove(); }, nullptr},
        {Command::MakeGreenAutoMove, When::UnlockedOwnRules,
         [](W& w) { w.classic_.defender().MakeGreenAutoMove(); }, nullptr},
        // A second press while the automatic game runs stops it.
        {Command::AutoGame, When::UnlockedOwnRules, [](W& w) { w.classic_.autoGame().Play(); },
         [](W& w) {
             // A running automatic game itself locks the board, so the second press arrives here
             // and not at Play. The test is needed because the command is refused for other
             // reasons too, such as a thinking computer or foreign rules.
             if (w.classic_.autoGame().Running()) w.classic_.autoGame().Stop();
         }},
        {Command::SuggestMove, When::UnlockedNoEditor, [](W& w) { w.SuggestMove(); }, nullptr},
        {Command::MoveNow, When::Always, [](W& w) { w.MoveNow(); }, nullptr},
        {Command::Resign, When::UnlockedNoEditor, [](W& w) { w.game_.Resign(); }, nullptr},
        {Command::ApplySettings, When::Always, [](W& w) { w.ApplySettings(); }, nullptr},
    };
    for (const CommandRow& row : kRows) {
        if (row.command == command) return row;
    }
    // Every command has its row; the window tests run each of them.
    std::abort();
}

bool MainWindow::BoardLocked() const {
    // Each part covers work that can still be under way while events are handled. A new kind of
    // long-running work has to be added here, because the mouse handlers, the Escape key and
    // Allows all rely on this one answer.
    return game_.Busy() || classic_.autoGame().Running() || replaying_ || showingListedMove_ ||
           thinker_->thinking() || host_.closing();
}

bool MainWindow::Allows(When when) const {
    // UnlockedOwnRules does not look at the editor, unlike UnlockedNoEditor, so a command that
    // must wait for the editor needs the latter. MoveNow has to be Always: the search it cuts
    // short is one of the things that lock the board.
    switch (when) {
        case When::Always:
            return true;
        case When::Unlocked:
            return !BoardLocked();
        case When::UnlockedNoEditor:
            return !BoardLocked() && !game_.editorShowing;
        case When::UnlockedOwnRules:
            return !BoardLocked() && game_.rules().house;
    }
    return false;
}

void MainWindow::Run(Command command) {
    const CommandRow& row = RowOf(command);
    // The test is made once, just before the command starts; a command that opens a dialog or
    // pauses must guard its own later steps.
    if (Allows(row.when)) {
        row.run(*this);
        return;
    }
    // The row's own handler comes first, so a control is put back in its true state before any
    // notice appears. Most rows have none.
    if (row.refused) row.refused(*this);
    SayWhyRefused();
}

void MainWindow::RestoreHistoryCommand(int line) {
    // Kept outside the table because it needs a line number, which the table's functions cannot
    // take. It follows the same condition as the commands that change the board.
    if (Allows(When::UnlockedNoEditor)) {
        game_.RestoreHistoryLine(line);
    } else {
        SayWhyRefused();
    }
}

void MainWindow::ShowRankedMove(Move move) {
    if (!Allows(When::Unlocked)) return;
    // Both ends must be playing cells. A listed entry that holds no real move is dropped here
    // without a message.
    if (!game_.board().IsPlayingCell(move.from.row, move.from.col) ||
        !game_.board().IsPlayingCell(move.to.row, move.to.col))
        return;
    // Locks the board for as long as the arrow is shown, so a click handled during that time
    // starts no other move or command.
    showingListedMove_ = true;
    game_.ShowMoveArrow(move.from.row, move.from.col, move.to.row, move.to.col);
    showingListedMove_ = false;
}

// ---- The menus and the top row ---------------------------------------------------------------

void MainWindow::NewGame() {
    // The dialog opens with the choices now in force and an empty layout name. An empty name
    // coming back means the set's standard layout, a cancelled dialog gives no choice at all, and
    // either a cancel or an unknown rule set leaves the running game untouched.
    const rules::RuleSet& current = ChosenRules();
    // A new game starts from the set's own layout unless the player picks a file.
    const files::NewGameChoice asked{current.name, {}, choices_.computer, choices_.level};
    const auto chosen = prompter_->ChooseNewGame(asked, ToQ(paths_.AppPath()));
    if (!chosen) return;
    const rules::RuleSet* set = rules::FindRuleSet(chosen->rules);
    if (set == nullptr) return;
    const std::string path = chosen->layout.empty() ? files::StandardLayout(*set) : chosen->layout;
    if (RefuseLineBreak(ToQ(path))) return;
    // The layout is tried under the chosen rules first: one they cannot play leaves the game
    // going on as it was.
    Game trial;
    // The trial game has no host, so nothing on the screen changes while the file is tested. It
    // takes the chosen rules first, because the layout is checked under the rules it holds.
    trial.SetRules(*set);
    std::string problem;
    // Zero means the layout was read. The resolved name is the one opened, while the name as
    // chosen is passed along beside it.
    if (files::LoadLayoutFile(trial, paths_.Resolve(path), path, &problem) != 0) {
        host_.MsgboxA(
            "Error reading Layout File:\n" + path + "\n" + files::CapitalisedProblem(problem),
            "vbcritical+vbok");
        return;
    }
    // From here on the choice is final. A level of Classic together with a set whose house flag is
    // false is stored as Good; with the house rules Classic stays Classic.
    choices_.rules = set->name;
    choices_.computer = chosen->computer;
    // Classic plays only the game's own rules.
    choices_.level = !set->house && chosen->level == search::Level::Classic ? search::Level::Good
                                                                            : chosen->level;
    SavePlayChoices();
    // The rules must change before LoadLayout below, which reads the file into this game; with the
    // old rules still set, the layout would be read under the wrong ones.
    game_.SetRules(*set);
    ApplyPlayChoices();
    // The layout is kept at once beside the set: a program that ends without its Exit starts
    // again on the set's board, never on the last game's layout under the new rules.
    if (LoadLayout(path) && started_) WriteSettings(false);
}

void MainWindow::ResetLayout() {
    // Reads the current layout's file again, so the board returns to what that file holds now.
    if (host_.MsgboxA("Reset layout?", "vbquestion+vbyesno") == kAnswerYes)
        LoadLayout(settings_.CurrentLayoutPath);
}

void MainWindow::LoadLayoutFromFile() {
    const QString path = prompter_->GetFileName(
        QStringLiteral("Select an input file to load"), QStringLiteral("*.txt"),
        QStringLiteral("Game Files"), ToQ(paths_.AppPath()), QStringLiteral("OPEN"));
    // An empty path means the player cancelled. It is tested first, so a cancel brings up no
    // notice.
    if (path.isEmpty() || RefuseLineBreak(path)) return;
    // Only success is announced here. On failure LoadLayout returns false and the message is left
    // out.
    if (LoadLayout(path.toStdString())) {
        host_.MsgboxA("Layout loaded from file:\n" + path.toStdString(), "vbinformation+vbok");
    }
}

void MainWindow::SaveLayoutToFile() {
    const QString chosen = prompter_->GetFileName(
        QStringLiteral("Select an output file to save"), QStringLiteral("*.txt"),
        QStringLiteral("Game Files"), ToQ(paths_.AppPath()), QStringLiteral("SAVE"));
    if (chosen.isEmpty()) return;
    std::string path = chosen.toStdString();
    // The extension is settled before the overwrite question, so the file asked about is the very
    // one that is written.
    files::AddExtension(path, "txt");
    // A refusal ends the command with nothing written and no further message.
    if (!files::ConfirmOverwrite(game_, path)) return;
    if (files::SaveLayoutFile(game_, path)) {
        host_.MsgboxA("Game saved to file:\n" + path, "vbinformation+vbok");
    } else {
        host_.MsgboxA("Game could not be saved to file:\n" + path, "vbcritical+vbok");
    }
}

void MainWindow::ReplayMovesLog() {
    const QString path = prompter_->GetFileName(
        QStringLiteral("Select a MovesLog file to load"), QStringLiteral("*.txt"),
        QStringLiteral("Game Files"), ToQ(paths_.AppPath()), QStringLiteral("OPEN"));
    // Stopping at a step makes the log the current layout.
    if (path.isEmpty() || RefuseLineBreak(path)) return;
    // Taken before the replay, because each layout loaded on the way can change the current path
    // and with it the name shown.
    const std::string before = ShownLayoutName();
    // Holds back commands and board clicks during the replay, whose steps load layouts into the
    // same game. It must be cleared on the way out, or the board would stay locked.
    replaying_ = true;
    files::ReplayMovesLog(game_, settings_, paths_, path.toStdString(), before);
    replaying_ = false;
    // If the replay ends on one of the program's own files, that file takes over the name from
    // before the replay; for another file this does nothing and the label follows the path.
    KeepShownLayoutName(before);
    ShowLayoutName();
}

namespace {

// The user's data folder as the desktop names it; a relative XDG_DATA_HOME is no setting, as
// the files' own rule has it.
std::string MovesLogFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A relative base would depend on the folder the program was started from, so UserDataFolder
    // decides instead. An absolute base such as "/data" gives "/data/corvantis/".
    if (!QDir::isAbsolutePath(base)) return files::UserDataFolder();
    return files::WithTrailingSlash(base.toStdString()) + "corvantis/";
}

}  // namespace

void MainWindow::SayWhyRefused() {
    // A command that waits for the computer would otherwise seem to do nothing at all.
    if (thinker_->thinking() && thinker_->purpose() == ComputerThinker::Purpose::Move)
        ShowNotice(
            QStringLiteral("The computer is thinking: Ctrl+M (Move now) plays its move at once"));
}

void MainWindow::ToggleRecording() {
    // The click has already changed the box, so its state is what the player wants, not what is
    // going on; movesLog_ tells whether a log is open.
    if (check2_->isChecked()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::string name;
        // Start returns null when the log cannot be written. The name is handed over to be filled
        // in, so the message can still say which file it was.
        movesLog_ = files::MovesLogFile::Start(MovesLogFolder(), local, name);
        if (!movesLog_) {
            // The game has no recorder at this point, so this unticks the box before the message
            // is shown.
            ShowRecordingState();
            host_.MsgboxA("Moves log could not be written:\n" + name + "\nRecording stopped",
                          "vbok+vbcritical");
            return;
        }
        // The game gets a bare pointer while movesLog_ keeps ownership, so the log must not be
        // deleted before the game has let go of it.
        game_.SetRecorder(movesLog_.get());
        host_.MsgboxA("Start recording moves to file:\n" + movesLog_->FileName(),
                      "vbinformation+vbok");
        return;
    }
    if (!movesLog_) return;
    // Copied now, because the log object is gone by the time the message needs its name.
    const std::string name = movesLog_->FileName();
    // Must come before the reset, so the game no longer writes to the log when it is deleted.
    // RecordingStopped may already have emptied movesLog_ by then; resetting it again does no
    // harm.
    game_.StopRecording();
    movesLog_.reset();
    host_.MsgboxA("Recoding of moves stopped, log is in file:\n" + name, "vbinformation+vbok");
}

void MainWindow::ShowRecordingState() {
    const QSignalBlocker blocker(check2_);
    // The game's own state decides, not the box. The blocker above keeps this correction from
    // being taken for another click.
    check2_->setChecked(game_.Recording());
}

void MainWindow::ToggleEditor() {
    if (!game_.editorShowing) {
        // The editor starts from the board as it stands, so a game in progress can be edited as
        // well as a fresh layout.
        layoutEditor_.Start(game_.board());
        game_.editorShowing = true;
        // Set at each opening, since the scheme may have changed since the editor was last shown.
        editor_->setColours(ColourOf(files::WindowColour(schemeColours_)),
                            ColourOf(files::ButtonColour(schemeColours_)));
        editor_->show();
        editor_->raise();
        editor_->DrawEditor();
        return;
    }
    std::string edited = ShownLayoutName();
    const std::string mark = " (edited)";
    // Adds the mark only once: "Castle" becomes "Castle (edited)", and a second edit leaves that
    // as it is, because its last 9 characters already match. The length is tested first, as the
    // sizes are unsigned and the subtraction would wrap round for a name shorter than the mark.
    if (edited.size() < mark.size() ||
        edited.compare(edited.size() - mark.size(), mark.size(), mark) != 0)
        edited += mark;
    // The new name is kept only when the edit was finished successfully; otherwise the label stays
    // as it was.
    if (files::FinishEditing(layoutEditor_, game_, settings_, paths_, edited)) {
        KeepShownLayoutName(edited);
        ShowLayoutName();
    }
    // Follows the flag instead of simply hiding, so the editor stays on screen if FinishEditing
    // left the edit open.
    editor_->setVisible(game_.editorShowing);
}

void MainWindow::OpenOptions() {
    if (!options_) {
        // Fills all four entries before the dialog is given the array, because they are otherwise
        // read only when first needed and could still be null.
        for (int i = 0; i < 4; ++i) BuiltInSymbol(i);
        // Made once and kept in a member, because the dialog is built on a reference to it. The
        // callbacks let the dialog apply settings, colour the menus and hold back repainting
        // without knowing this window.
        optionsContext_ = std::make_unique<OptionsContext>(
            OptionsContext{settings_, schemeColours_, paths_, schemeNames_, host_, *prompter_,
                           symbolFolder_, builtInSymbols_, [this] { ApplySettings(); },
                           [this](const QColor& colour) { ColourMenus(colour); },
                           [this](bool lock) { setUpdatesEnabled(!lock); }});
        options_ = new OptionsDialog(*optionsContext_, this);
        // A second, guarded pointer to the same dialog, which closeEvent uses to close it if the
        // program ends while it is open.
        optionsDialog_ = options_;
    }
    options_->Run();
    // The dialog can switch repainting off through its callback; this switches it on again however
    // the dialog was left, or the window would stay frozen.
    setUpdatesEnabled(true);
}

void MainWindow::OpenHelp() {
    // The result is kept in a QPointer, so closeEvent can close the help window if it still
    // exists.
    helpWindow_ = HelpWindow::ShowHelp(ToQ(paths_.AppPath()), this);
}

void MainWindow::OpenAbout() {
    if (!aboutForm_) aboutForm_ = new AboutForm(this);
    // The form is built once but coloured at each opening, so it shows the scheme now in use.
    aboutForm_->SetColours(ColourOf(files::WindowColour(schemeColours_)),
                           ColourOf(files::ButtonColour(schemeColours_)));
    aboutForm_->exec();
}

// Repeats the display steps of start-up in the same order: the table is loaded, then the colours
// are applied, then the symbols are drawn on the new background. Neither the layout nor the game
// is loaded again, so a game in progress keeps its position.
void MainWindow::ApplySettings() {
    LoadColourScheme();
    ApplyColourScheme();
    // Done for each scheme, because ApplyColourScheme leaves the menus alone for those that do not
    // colour the menu bar at start-up.
    ColourMenus(ColourOf(files::MenuColour(schemeColours_)));
    BuildSymbols();
    BoardChanged();
}

}  // namespace corvantis::ui
