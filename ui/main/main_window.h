// The main window `Form1`: the board, the piece counters, the top row of tool buttons, the event
// log, the menus and, to the right, the analysis panel of the computer players. It owns the one
// Game and the settings, shows what the game reports (the game's host is its `WindowHost`) and
// runs every command through one table (`main_window_commands.cpp`); no rule of the game lives
// here.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "engine/notation/game_record.h"
#include "files/colour_scheme.h"
#include "files/layout_editor.h"
#include "files/moves_log.h"
#include "files/play_choices.h"
#include "files/program_paths.h"
#include "files/settings.h"
#include "ui/controls/prompter.h"
#include "ui/main/board_view.h"
#include "ui/main/command.h"
#include "ui/main/computer_thinker.h"
#include "ui/main/window_host.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace corvantis::ui {

class AboutForm;
class AnalysisPanel;
class OptionsDialog;
struct OptionsContext;
class BoxControl;
class EditorSurface;
class GameOverBanner;
class EventLogMirror;
class ColourList;

class MainWindow : public QMainWindow, private GameView {
    Q_OBJECT

public:
    // `appPath` holds "all.col" and the shipped files; `userFolder` is where the program writes
    // when `appPath` is read-only (empty: the user's configuration folder).
    explicit MainWindow(const QString& appPath, Prompter* prompter = nullptr,
                        const QString& userFolder = {}, bool installed = false,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: false when the program cannot run (the scheme collection is missing).
    bool Startup();

    Game& game() { return game_; }
    classic::Players& classic() { return classic_; }
    files::Settings& settings() { return settings_; }
    const files::ProgramPaths& paths() const { return paths_; }
    BoardView* boardView() const { return board_; }
    files::SchemeColours& schemeColours() { return schemeColours_; }
    // Pauses take this share of their time (tests shorten them).
    void setPauseScale(double scale) { host_.setPauseScale(scale); }
    // Runs inside every pause, as the person's clicks would while a move is shown (for tests).
    void setPauseHook(std::function<void()> hook) { host_.setPauseHook(std::move(hook)); }
    // A computer move, a capture, a question, the automatic game, a replay or the end of the
    // program is under way: nothing may change the board.
    bool BoardLocked() const;

    // Runs a command as its menu item or button does; one the moment does not allow does
    // nothing (or, for a few, puts its control back).
    void Run(Command command);
    // A click on line `line` of the history list.
    void RestoreHistoryCommand(int line);
    // Draws the board's symbols and the counters' pictures as the settings name them.
    void BuildSymbols();

    // The Level menu's choices, kept in their own file at once (main_window_play.cpp). A new
    // side may leave the computer to move: it does, once the moment allows.
    void ChooseLevel(search::Level level);
    void ChooseComputerSide(ComputerSide side);
    const files::PlayChoices& playChoices() const { return choices_; }
    ComputerThinker& thinker() { return *thinker_; }
    // Limits every search takes instead of its level's (for tests: a search that ends only when
    // told, or one that always finds the same move).
    void setSearchLimits(std::optional<search::Limits> limits) { searchLimits_ = limits; }

    // The widgets, for tests and for the other windows.
    QCheckBox* autoReplyBox() const;
    QCheckBox* recordBox() const { return check2_; }
    QLabel* layoutNameLabel() const { return layoutName_; }
    QLabel* readOut(int label) const;
    // An analysis list by name (`List1A`, `Undo`, ...).
    QListWidget* list(const QString& name) const;
    ColourList* eventLog() const { return eventLog_; }
    BoxControl* toolButton(const QString& name) const;
    QPushButton* analysisButton(const QString& caption) const;
    AnalysisPanel* analysisPanel() const { return analysisPanel_; }
    EditorSurface* editor() const { return editor_; }
    // The line over the board that says the game is over.
    QLabel* gameOverLine() const;
    QMenu* levelMenu() const { return levelMenu_; }
    bool closing() const { return host_.closing(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // When a command may run.
    enum class When {
        Always,
        Unlocked,          // not while the board is locked
        UnlockedNoEditor,  // nor while the layout editor covers the board
        // Not while locked, and only under the game's own rules: the rule-based players and
        // random movers play no other.
        UnlockedOwnRules,
    };
    struct CommandRow {
        Command command;
        When when;
        void (*run)(MainWindow&);
        // Runs instead when the moment does not allow the command; may be nullptr.
        void (*refused)(MainWindow&);
    };
    static const CommandRow& RowOf(Command command);
    bool Allows(When when) const;

    // The commands that are more than a call of the game's (main_window_commands.cpp).
    // File > New game...: a rule set, a layout, the computer's side and level, and a fresh game.
    void NewGame();
    void ResetLayout();
    void LoadLayoutFromFile();
    void SaveLayoutToFile();
    void ReplayMovesLog();
    // OpenTafl game records (main_window_records.cpp).
    void OpenGameRecord();
    void SaveGameRecord();
    void ToggleEditor();
    void ToggleRecording();
    void ShowRecordingState();
    void ExitProgram();
    // Writes "corvantis.cfg"; a failure is told only when `sayWhenNot`.
    bool WriteSettings(bool sayWhenNot);
    // "Exit?": true when the player means it.
    bool ConfirmExit();
    void OpenOptions();
    void OpenHelp();
    void OpenAbout();
    void ApplySettings();
    void ShowRankedMove(Move move);
    void SuggestMove();
    void MoveNow();
    // Whether it is the computer's turn and nothing stops it from moving when asked.
    bool ComputerMayMoveNow() const;
    // A word over the board for a few seconds, while the computer thinks.
    void ShowNotice(const QString& notice);
    // A command refused while the computer thinks says why.
    void SayWhyRefused();

    // The computer's thinking (main_window_play.cpp).
    void BuildLevelMenu();
    void ReadPlayChoices();
    void ApplyPlayChoices();
    // The choices' rule set; the game's own rules when they name none that is known.
    const rules::RuleSet& ChosenRules() const;
    void SavePlayChoices();
    // Starts the searcher for the side to move of the game's position.
    void StartThinking(ComputerThinker::Purpose purpose, CellCode side);
    void ThinkingDone(const search::Result& result);
    // The positions the game has passed through since its last capture, for repetitions.
    std::vector<std::uint64_t> SearchHistory() const;
    // The computer moves when it is its turn and the moment allows it.
    void PlayDueMoveLater();
    void RefreshStatusLine();

    // Building (main_window_layout.cpp).
    void BuildWindow();
    void BuildMenus();
    void BuildTopRow(QWidget* form);
    void BuildAnalysisPanel(QWidget* form);
    // Places the board, the event log, the top row and the analysis panel for the window's size.
    void LayOutForm();

    // Start-up, the scheme, the symbols and the layout name (main_window.cpp).
    void ApplyColourScheme();
    // `LoadColourScheme` of the scheme the settings name.
    bool LoadColourScheme();
    // The symbol of the shipped file, or a drawn stand-in when it cannot be read; read when
    // first needed.
    const QImage& BuiltInSymbol(int index);
    void ShowLayoutName();
    // The name as wide as its room lets it be, shortened in the middle where it must be.
    void FitLayoutName();
    // The name the layout label shows: the file's, or for one of the program's own files the
    // name of the layout it stands for.
    std::string ShownLayoutName() const;
    // Keeps `name` for the current layout when it is one of the program's own files.
    void KeepShownLayoutName(const std::string& name);
    // The menu bar and its drop-down menus in one colour.
    void ColourMenus(const QColor& colour);
    void OnBoardPressed(Qt::MouseButton button, int row, int col);
    void OnBoardMoved(int row, int col);
    void OnBoardReleased(Qt::MouseButton button);
    bool LoadLayout(const std::string& path);
    std::string ConfigPath() const;
    // A name with a line break is refused with a notice (true): the configuration holds one
    // name a line.
    bool RefuseLineBreak(const QString& path);
    QString ToQ(const std::string& text) const;

    // ---- GameView ----------------------------------------------------------------------
    void BoardChanged() override;
    void CellChanged(int row, int col) override;
    void OverlayChanged() override;
    void MarkCaptured(int row, int col) override;
    void EventLogChanged() override;
    void AnalysisChanged() override;
    void PieceCountsChanged(int defenders, int attackers) override;
    void HistoryChanged() override;
    void LayoutLoaded(const std::string& path) override;
    void BoardEnabledChanged(bool enabled) override;
    void GameOverChanged() override;
    void RecordingStopped() override;
    void TurnChanged() override;
    bool AnswerMove(CellCode side) override;

    files::ProgramPaths paths_;
    files::Settings settings_;
    files::SchemeColours schemeColours_{};
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    // The record the game was opened from: its start, and the tags a saved record keeps.
    struct OpenedRecord {
        std::string layout;
        std::vector<notation::GameTag> tags;
    };
    OpenedRecord openedRecord_;
    WindowHost host_;
    Game game_;
    classic::Players classic_;
    std::unique_ptr<files::MovesLogFile> movesLog_;
    files::LayoutEditor layoutEditor_;
    std::array<QImage, 4> builtInSymbols_;
    QStringList schemeNames_;
    QString symbolFolder_;
    files::PlayChoices choices_;
    std::unique_ptr<ComputerThinker> thinker_;
    // The position the thinker started from: a move found for another is not played.
    std::string thinkingFrom_;
    QString hintText_;
    QString notice_;
    QTimer* noticeTimer_ = nullptr;
    std::optional<search::Limits> searchLimits_;
    bool showingListedMove_ = false;
    // Start-up read the settings: from then on they are the player's to keep.
    bool started_ = false;
    bool settingsWritten_ = false;
    bool exitConfirmed_ = false;
    bool replaying_ = false;

    BoardView* board_ = nullptr;
    EditorSurface* editor_ = nullptr;
    AnalysisPanel* analysisPanel_ = nullptr;
    // The top row's right-hand group with each one's designed left edge.
    std::vector<std::pair<QWidget*, int>> rightGroup_;
    GameOverBanner* gameOverBanner_ = nullptr;
    ColourList* eventLog_ = nullptr;
    std::unique_ptr<EventLogMirror> eventLogMirror_;
    AboutForm* aboutForm_ = nullptr;
    std::unique_ptr<OptionsContext> optionsContext_;
    OptionsDialog* options_ = nullptr;
    QLabel* p0count_ = nullptr;
    QLabel* p1count_ = nullptr;
    std::array<QLabel*, 2> ptot_{};
    QLabel* layoutName_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* layoutMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* levelMenu_ = nullptr;
    std::array<QAction*, search::kLevels.size()> levelActions_{};
    std::array<QAction*, 3> sideActions_{};
    QAction* moveNowAction_ = nullptr;
    QPointer<QWidget> helpWindow_;
    QPointer<QWidget> optionsDialog_;
};

}  // namespace corvantis::ui
