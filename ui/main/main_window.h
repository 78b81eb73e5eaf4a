// The main window `Form1`: the board, the piece counters, the top row of tool buttons, the event
// log, the menus and, to the right, the analysis area of the computer players. It owns the one
// Game and the settings, shows what the game asks for (it is the game's host) and routes every
// command to the game or the files; no rule of the game lives here.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "engine/game.h"
#include "files/colour_scheme.h"
#include "files/layout_editor.h"
#include "files/moves_log.h"
#include "files/program_paths.h"
#include "files/settings.h"
#include "ui/controls/prompter.h"
#include "ui/main/board_view.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace corvantis::ui {

class AboutForm;
class Form2;
struct OptionsContext;
class BoxControl;
class EditorSurface;
class GameOverBanner;
class EventLogMirror;
class HistoryMirror;
class cList;

class MainWindow : public QMainWindow, public GameHost {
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
    files::Settings& settings() { return settings_; }
    const files::ProgramPaths& paths() const { return paths_; }
    BoardView* boardView() const { return board_; }
    files::SchemeColours& schemeColours() { return schemeColours_; }
    // Pauses take this share of their time (tests shorten them).
    void setPauseScale(double scale) { pauseScale_ = scale; }
    // Runs inside every pause, as the person's clicks would while a move is shown (for tests).
    void setPauseHook(std::function<void()> hook) { pauseHook_ = std::move(hook); }
    // A computer move, a capture, a question or the automatic game is under way.
    bool BoardLocked() const;

    // ---- Commands ----------------------------------------------------------------------
    void UndoCommand();
    void RedoCommand();
    void RestoreHistoryCommand(int line);
    void ResetLayoutCommand();
    void LoadLayoutCommand();
    void SaveLayoutCommand();
    void ReplayMovesLog();
    void ToggleEditor();
    void ToggleRecording(bool on);
    void ExitProgram();
    void OpenOptions();
    void OpenHelp();
    void OpenAbout();
    // The hidden trigger `Command2`: reload the scheme and redraw everything.
    void ApplySettingsTrigger();
    void ApplyColourScheme();
    // `LoadColourScheme` of the scheme the settings name.
    bool LoadColourScheme();
    void BuildSymbols();
    // The symbol of the shipped file, or a drawn stand-in when it cannot be read; read when
    // first needed.
    const QImage& BuiltInSymbol(int index);
    void ShowLayoutName();
    // The menu bar and its drop-down menus in one colour.
    void ColourMenus(const QColor& colour);

    // The analysis buttons.
    void GetAttackerRankCommand();
    void GetDefenderRankCommand();
    void MakeRedAutoMoveCommand();
    void MakeGreenAutoMoveCommand();
    void RankOfGreenCommand();
    void RandomMoveCommand(CellCode code);
    void RedGreenRandomCommand();
    void AutoGameCommand();
    void PathAroundKingCommand();
    void CheckKingCaptureCommand();
    void RouteFromKingCommand();

    // ---- GameHost ----------------------------------------------------------------------
    void BoardChanged() override;
    void CellChanged(int row, int col) override;
    void OverlayChanged() override;
    void MarkCaptured(int row, int col) override;
    void EventLogChanged() override;
    void AnalysisChanged() override;
    void PieceCountsChanged(int defenders, int attackers) override;
    void HistoryChanged() override;
    void LayoutLoaded(const std::string& path) override;
    void Pause(int milliseconds) override;
    void ProcessEvents() override;
    int MsgboxA(const std::string& prompt, const std::string& style) override;
    void PlainMessage(const std::string& text) override;
    void SetBusy(bool busy) override;
    void BoardEnabledChanged(bool enabled) override;
    void GameOverChanged() override;
    void RecordingStopped() override;

    // The widgets, for tests and for the other windows.
    QCheckBox* autoReplyBox() const { return check1_; }
    QCheckBox* recordBox() const { return check2_; }
    QLabel* layoutNameLabel() const { return layoutName_; }
    QLabel* readOut(int label) const;
    QListWidget* list(const QString& name) const;
    cList* eventLog() const { return eventLog_; }
    BoxControl* toolButton(const QString& name) const;
    QPushButton* analysisButton(const QString& caption) const;
    EditorSurface* editor() const { return editor_; }
    // The line over the board that says the game is over.
    QLabel* gameOverLine() const;
    bool closing() const { return closing_; }

signals:
    // The program is ending: every pause and question returns at once.
    void closingStarted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildWindow();
    void BuildMenus();
    void BuildTopRow(QWidget* form);
    void BuildAnalysisArea(QWidget* form);
    // Places the board, the event log, the top row and the analysis area for the window's size.
    void LayOutForm();
    QListWidget* AddList(QWidget* form, const QString& name, QRect place, bool defender);
    void ShowListedMove(QListWidget* widget, const RankedList<ScoredMove>& list);
    void OnBoardPressed(Qt::MouseButton button, int row, int col);
    void OnBoardMoved(int row, int col);
    void OnBoardReleased(Qt::MouseButton button);
    bool LoadLayout(const std::string& path);
    std::string ConfigPath() const;
    QString ToQ(const std::string& text) const;

    files::ProgramPaths paths_;
    files::Settings settings_;
    files::SchemeColours schemeColours_{};
    Game game_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    std::unique_ptr<files::MovesLogFile> movesLog_;
    files::LayoutEditor layoutEditor_;
    std::array<QImage, 4> builtInSymbols_;
    QStringList schemeNames_;
    QString symbolFolder_;
    double pauseScale_ = 1.0;
    std::function<void()> pauseHook_;
    int busyCursor_ = 0;
    bool closing_ = false;
    bool showingListedMove_ = false;
    bool replaying_ = false;

    BoardView* board_ = nullptr;
    EditorSurface* editor_ = nullptr;
    QWidget* analysisArea_ = nullptr;
    // The top row's right-hand group with each one's designed left edge.
    std::vector<std::pair<QWidget*, int>> rightGroup_;
    GameOverBanner* gameOverBanner_ = nullptr;
    cList* eventLog_ = nullptr;
    std::unique_ptr<EventLogMirror> eventLogMirror_;
    std::unique_ptr<HistoryMirror> historyMirror_;
    AboutForm* aboutForm_ = nullptr;
    std::unique_ptr<OptionsContext> optionsContext_;
    Form2* form2_ = nullptr;
    QLabel* p0count_ = nullptr;
    QLabel* p1count_ = nullptr;
    std::array<QLabel*, 2> ptot_{};
    QLabel* layoutName_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* layoutMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QPointer<QWidget> helpWindow_;
    QPointer<QWidget> optionsDialog_;
};

}  // namespace corvantis::ui
