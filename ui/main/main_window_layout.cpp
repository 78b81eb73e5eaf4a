// The main window's controls, placed as the window is designed (twips, converted to pixels).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "ui/controls/box_control.h"
#include "ui/controls/colour_list.h"
#include "ui/controls/program_fonts.h"
#include "ui/controls/units.h"
#include "ui/main/analysis_panel.h"
#include "ui/main/editor_surface.h"
#include "ui/main/game_over_banner.h"
#include "ui/main/list_mirror.h"
#include "ui/main/main_window.h"
#include "ui/main/painted_icon.h"
#include "ui/main/tool_icons.h"
#include "ui/main/window_design.h"
#include "ui/main/window_geometry.h"

namespace corvantis::ui {

namespace {

// Calls a handler whenever the watched widget changes its size.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> onResize)
        : QObject(parent), onResize_(std::move(onResize)) {}

protected:
    // False lets the event go on to the widget, so the watcher listens without taking anything
    // away. Qt changes the widget's size before it sends the event, so the handler already reads
    // the new size.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) onResize_();
        return false;
    }

private:
    std::function<void()> onResize_;
};

}  // namespace

// Creates the controls first and places them last, because LayOutForm uses the board, the editor,
// the banner, the event log, the layout name and the analysis panel without testing for null.
// thinker_ has to exist before this runs: BuildLevelMenu, reached through BuildMenus, connects to
// its signals.
void MainWindow::BuildWindow() {
    setWindowTitle(QStringLiteral("  Corvantis"));
    // The form is the whole client area; its parts are laid out again whenever it is resized.
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("Form1"));
    setCentralWidget(form);

    // The menus come before the banner and the analysis panel, so ApplyPlayChoices, which runs at
    // the end of building them, tests for a missing panel, and RefreshStatusLine for a missing
    // banner.
    BuildMenus();
    BuildTopRow(form);

    board_ = new BoardView(game_, form);
    board_->setObjectName(QStringLiteral("Picture1"));
    connect(board_, &BoardView::pressed, this, &MainWindow::OnBoardPressed);
    connect(board_, &BoardView::pointerMoved, this, &MainWindow::OnBoardMoved);
    connect(board_, &BoardView::released, this, &MainWindow::OnBoardReleased);
    SetWindowIconAfterFirstPaint(*this, *board_, ApplicationIcon());
    gameOverBanner_ = new GameOverBanner(board_);

    editor_ = new EditorSurface(layoutEditor_, game_.board(), form);
    editor_->setObjectName(QStringLiteral("Picture2"));
    // Starts hidden because LayOutForm gives it the same rectangle as the board: as the later
    // sibling it would lie on top of it.
    editor_->hide();
    connect(editor_, &EditorSurface::clicked, this, [this](bool right, int row, int col) {
        layoutEditor_.Click(right, row, col, game_.board());
    });

    eventLog_ = new ColourList(form);
    eventLog_->setObjectName(QStringLiteral("EventLog"));
    eventLogMirror_ = std::make_unique<EventLogMirror>(eventLog_);

    BuildAnalysisPanel(form);

    // Installed once the controls exist, since a resize reaching LayOutForm earlier would use
    // pointers not yet set.
    form->installEventFilter(new ResizeWatcher(form, [this] { LayOutForm(); }));
    // The menu bar takes height from the window but no width, hence the 0. It is added to a form
    // size to get a window size: with a menu of 22 pixels, a form 500 high needs a window 522
    // high.
    const QSize menu(0, menuBar()->sizeHint().height());
    setMinimumSize(MinimumClientSize() + menu);
    // The designed size where the screen has room for it, else as much as the screen has.
    QSize room = DesignedClientSize();
    if (const QScreen* where = screen(); where != nullptr) {
        room = where->availableGeometry().size() -
               PxSize(design::kFrameWidth, design::kFrameHeight) - menu;
    }
    resize(FirstClientSize(room) + menu);
    // Qt holds back the resize events of a widget that is not shown yet, so the watcher may not
    // have run. This call places the controls once in any case.
    LayOutForm();
}

// Places the controls for the form's present size. Running it again at the same size changes
// nothing, because it works from the designed positions and not from where the controls stand now.
void MainWindow::LayOutForm() {
    QWidget* form = centralWidget();
    const FormLayout layout = corvantis::ui::LayOutForm(form->size());
    board_->setGeometry(layout.board);
    editor_->setGeometry(layout.board);
    gameOverBanner_->FitToBoard();
    eventLog_->setGeometry(layout.eventLog);
    // How far the right edge lies from its designed place, negative in a narrower form. Added to
    // the recorded designed left, it does not build up over resizes: a control designed at 300
    // stands at 340 for a shift of 40, and at 310, not 350, when the shift falls to 10.
    const int shift = layout.rightEdge - DesignedRightEdge();
    for (const auto& [widget, designedLeft] : rightGroup_)
        widget->move(designedLeft + shift, widget->y());
    // The layout name takes what the two groups leave between them.
    const int nameRight = Px(design::kNameLeft + design::kNameWidth) + shift;
    // The left edge stays and the width takes up the shift: a name 200 pixels wide becomes 150 at
    // a shift of -50. At -250 the difference would be negative, so it stops at 0.
    layoutName_->resize(std::max(0, nameRight - layoutName_->x()), layoutName_->height());
    FitLayoutName();
    // Moved before the test, which reads the panel's geometry. Its size is not changed here, so a
    // form too narrow or too low by one pixel already hides it.
    analysisPanel_->move(layout.analysisLeft, 0);
    // Shown whole or not at all: a strip of it cut at the window's edge is of no use.
    const bool whole = form->rect().contains(analysisPanel_->geometry());
    analysisPanel_->setVisible(whole);
    analysisPanel_->SetInView(whole);
}

void MainWindow::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu_->setObjectName(QStringLiteral("mnufile"));
    // The slot keeps its own copy of command, because the parameter is gone by the time the item
    // is chosen. The default QKeySequence is empty, which means no shortcut.
    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, Command command,
                          const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        return action;
    };
    addItem(fileMenu_, QStringLiteral("mnunewgame"), QStringLiteral("New game..."),
            Command::NewGame, QKeySequence::New);
    addItem(fileMenu_, QStringLiteral("mnuopengame"), QStringLiteral("Open game..."),
            Command::OpenGameRecord);
    addItem(fileMenu_, QStringLiteral("mnusavegamerecord"), QStringLiteral("Save game..."),
            Command::SaveGameRecord);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("mnuloadmoveslog"), QStringLiteral("Load a game Moves Log"),
            Command::ReplayMovesLog);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("mnuoptions"), QStringLiteral("Options"),
            Command::OpenOptions);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("mnuhelp"), QStringLiteral("Help"), Command::OpenHelp,
            QKeySequence::HelpContents);
    addItem(fileMenu_, QStringLiteral("mnuabout"), QStringLiteral("About"), Command::OpenAbout);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("cmdexit"), QStringLiteral("Exit"), Command::Exit,
            QKeySequence::Quit);

    layoutMenu_ = menuBar()->addMenu(QStringLiteral("Layout"));
    layoutMenu_->setObjectName(QStringLiteral("mnulayout"));
    addItem(layoutMenu_, QStringLiteral("mnuloadgame"), QStringLiteral("Load Saved"),
            Command::LoadLayout, QKeySequence::Open);
    addItem(layoutMenu_, QStringLiteral("mnusavegame"), QStringLiteral("Save Current"),
            Command::SaveLayout, QKeySequence::Save);
    layoutMenu_->addSeparator();
    addItem(layoutMenu_, QStringLiteral("mnuresetgame"), QStringLiteral("Reset"),
            Command::ResetLayout);
    // The menu item only starts the editor; the button finishes it.
    addItem(layoutMenu_, QStringLiteral("mnueditpattern"), QStringLiteral("Edit"),
            Command::StartEditor);
    layoutMenu_->addSeparator();
    undoAction_ = addItem(layoutMenu_, QStringLiteral("mnuundo"), QStringLiteral("Undo"),
                          Command::Undo, QKeySequence::Undo);
    redoAction_ = addItem(layoutMenu_, QStringLiteral("mnuredo"), QStringLiteral("Redo"),
                          Command::Redo, QKeySequence::Redo);
    // Every key the desktop knows for them, and Ctrl+Y and Ctrl+Shift+Z whatever it knows: the
    // help page names both.
    undoAction_->setShortcuts(QKeySequence::Undo);
    // On a desktop that knows just Ctrl+Shift+Z for redo, the loop adds Ctrl+Y; where both are
    // known already it adds nothing, so no key is listed twice.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!redoKeys.contains(key)) redoKeys << key;
    }
    redoAction_->setShortcuts(redoKeys);
    // Nothing to take back or to redo before the first move.
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
    layoutMenu_->addSeparator();
    QAction* cancel = layoutMenu_->addAction(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("can4"));

    BuildLevelMenu();
}

// Records in rightGroup_ the controls that keep their distance from the right edge, for LayOutForm
// to move. Each is recorded after its setGeometry, since x() is the designed left only from then
// on.
void MainWindow::BuildTopRow(QWidget* form) {
    p0count_ = new QLabel(form);
    p0count_->setObjectName(QStringLiteral("p0count"));
    p0count_->setGeometry(PxRect(45, 45, 330, 330));
    p1count_ = new QLabel(form);
    p1count_->setObjectName(QStringLiteral("p1count"));
    p1count_->setGeometry(PxRect(6915, 45, 330, 330));
    rightGroup_.emplace_back(p1count_, p1count_->x());
    const QString counterTips[2] = {QStringLiteral("Player 1 remaining pieces"),
                                    QStringLiteral("Player 2 remaining pieces")};
    const int counterLeft[2] = {390, 6555};
    for (int side = 0; side < 2; ++side) {
        ptot_[side] = new QLabel(form);
        ptot_[side]->setObjectName(QStringLiteral("ptot%1").arg(side));
        ptot_[side]->setGeometry(PxRect(counterLeft[side], 45, 330, 330));
        ptot_[side]->setToolTip(counterTips[side]);
        ptot_[side]->setAlignment(Qt::AlignCenter);
        ptot_[side]->setFont(ProgramFont(10, true));
        if (side == 1) rightGroup_.emplace_back(ptot_[side], ptot_[side]->x());
    }

    struct Tool {
        const char* name;
        int left, top;
        const char* tip;
        ToolIcon icon;
        Command command;
    };
    const Tool tools[] = {
        {"cmdloadlog", 855, 60, "Load a game Moves Log", ToolIcon::ReplayMovesLog,
         Command::ReplayMovesLog},
        {"cmdedit", design::kRightGroupLeft, 45, "Create a new layout of player locations",
         ToolIcon::EditLayout, Command::ToggleEditor},
        {"cmdload", 4875, 45, "Load a saved layout", ToolIcon::LoadLayout, Command::LoadLayout},
        {"cmdsave", 5250, 45, "Save current layout", ToolIcon::SaveLayout, Command::SaveLayout},
        {"cmdreset", 5625, 45, "Reset board", ToolIcon::ResetBoard, Command::ResetLayout},
        {"cmdundo", 6000, 45, "Undo last move", ToolIcon::Undo, Command::Undo},
    };
    // The table ends with this function, so the slot copies command instead of referring to tool.
    for (const Tool& tool : tools) {
        auto* button = new BoxControl(form);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setGeometry(PxRect(tool.left, tool.top, 375, 345));
        // Compared in twips, recorded in pixels. cmdedit stands exactly at kRightGroupLeft, so the
        // test has to include equality for it to move with the others.
        if (tool.left >= design::kRightGroupLeft) rightGroup_.emplace_back(button, button->x());
        button->setToolTip(QString::fromLatin1(tool.tip));
        button->SetPicture(ToolIconOf(tool.icon));
        button->SetPictureSize(QSize(16, 16));
        // The owner acts on the release, whichever button it was.
        connect(button, &BoxControl::MouseUp, this,
                [this, command = tool.command] { Run(command); });
    }

    check2_ = new QCheckBox(QStringLiteral("Rec"), form);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(PxRect(1260, 45, 615, 345));
    check2_->setToolTip(QStringLiteral("Start/Stop recording moves for replay later"));
    // toggled also fires when code changes the check mark, not just on a click, so setting it from
    // elsewhere runs the command too.
    connect(check2_, &QCheckBox::toggled, this, [this] { Run(Command::ToggleRecording); });

    layoutName_ = new QLabel(form);
    layoutName_->setObjectName(QStringLiteral("LayoutName"));
    layoutName_->setGeometry(PxRect(design::kNameLeft, 45, design::kNameWidth, 330));
    layoutName_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    layoutName_->setFont(ProgramFont(9));
}

void MainWindow::BuildAnalysisPanel(QWidget* form) {
    analysisPanel_ = new AnalysisPanel(game_, classic_.analysis(), form);
    connect(analysisPanel_, &AnalysisPanel::commandRequested, this, &MainWindow::Run);
    connect(analysisPanel_, &AnalysisPanel::autoReplyToggled, this,
            [this](bool on) { game_.SetAutoReply(on); });
    connect(analysisPanel_, &AnalysisPanel::historyLineClicked, this,
            &MainWindow::RestoreHistoryCommand);
    connect(analysisPanel_, &AnalysisPanel::reasonLineClicked, this,
            [this](int line) { classic_.attacker().ShowAttackerMovesRankLine(line); });
    // Press and release belong together: the overlay is hidden as soon as the button is let go.
    connect(analysisPanel_, &AnalysisPanel::rankedMovePressed, this, &MainWindow::ShowRankedMove);
    connect(analysisPanel_, &AnalysisPanel::rankedMoveReleased, this,
            [this] { game_.HideMoveOverlay(); });
}

}  // namespace corvantis::ui
