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
#include "ui/controls/c_list.h"
#include "ui/controls/units.h"
#include "ui/main/editor_surface.h"
#include "ui/main/game_over_banner.h"
#include "ui/main/list_mirror.h"
#include "ui/main/main_window.h"
#include "ui/main/painted_icon.h"
#include "ui/main/tool_icons.h"
#include "ui/main/window_geometry.h"

namespace corvantis::ui {

namespace {

constexpr int kWindowHeight = 10095;
// The frame and title bar take this much of the designed outer size.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 500;
// The analysis area runs from here this far to the right.
constexpr int kAnalysisLeft = 7500;
constexpr int kFormWidth = 19500;
// The top row: the layout name ends here, the right-hand group starts here.
constexpr int kNameRight = 2025 + 2355;
constexpr int kRightGroupLeft = 4500;

// A place in the analysis area, given as designed on the whole form.
QRect AreaRect(double left, double top, double width, double height) {
    return PxRect(left - kAnalysisLeft, top, width, height);
}

const QColor kDefenderListColour(128, 255, 128);
const QColor kAttackerListColour(255, 192, 192);

QFont CourierFont(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(points);
    return font;
}

QLabel* AddLabel(QWidget* form, const QString& name, QRect place, double points = 8.25) {
    auto* label = new QLabel(form);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(CourierFont(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Calls a handler with the mouse button when a button is released over a widget.
class ReleaseFilter : public QObject {
public:
    ReleaseFilter(QObject* parent, std::function<void(QMouseEvent*)> onRelease,
                  std::function<void(QMouseEvent*)> onPress = {})
        : QObject(parent), onRelease_(std::move(onRelease)), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && onRelease_) {
            onRelease_(static_cast<QMouseEvent*>(event));
        } else if (event->type() == QEvent::MouseButtonPress && onPress_) {
            // The line under the pointer is the one shown, so select it first.
            auto* list = qobject_cast<QListWidget*>(watched->parent());
            if (list) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                list->setCurrentItem(list->itemAt(mouse->position().toPoint()));
            }
            onPress_(static_cast<QMouseEvent*>(event));
        }
        return false;
    }

private:
    std::function<void(QMouseEvent*)> onRelease_;
    std::function<void(QMouseEvent*)> onPress_;
};

// Calls a handler whenever the watched widget changes its size.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> onResize)
        : QObject(parent), onResize_(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) onResize_();
        return false;
    }

private:
    std::function<void()> onResize_;
};

}  // namespace

void MainWindow::BuildWindow() {
    setWindowTitle(QStringLiteral("  Corvantis"));
    // The form is the whole client area; its parts are laid out again whenever it is resized.
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("Form1"));
    setCentralWidget(form);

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
    editor_->hide();
    connect(editor_, &EditorSurface::clicked, this, [this](bool right, int row, int col) {
        layoutEditor_.Click(right, row, col, game_.board());
    });

    eventLog_ = new cList(form);
    eventLog_->setObjectName(QStringLiteral("EventLog"));
    eventLogMirror_ = std::make_unique<EventLogMirror>(eventLog_);

    // The analysis area, beyond the right edge of the window as it opens.
    analysisArea_ = new QWidget(form);
    analysisArea_->setObjectName(QStringLiteral("AnalysisArea"));
    analysisArea_->resize(PxSize(kFormWidth - kAnalysisLeft, kWindowHeight - kFrameHeight));
    BuildAnalysisArea(analysisArea_);

    form->installEventFilter(new ResizeWatcher(form, [this] { LayOutForm(); }));
    const QSize menu(0, menuBar()->sizeHint().height());
    setMinimumSize(MinimumClientSize() + menu);
    // The designed size where the screen has room for it, else as much as the screen has.
    QSize room = DesignedClientSize();
    if (const QScreen* where = screen(); where != nullptr) {
        room = where->availableGeometry().size() - PxSize(kFrameWidth, kFrameHeight) - menu;
    }
    resize(FirstClientSize(room) + menu);
    LayOutForm();
}

void MainWindow::LayOutForm() {
    QWidget* form = centralWidget();
    const FormLayout layout = corvantis::ui::LayOutForm(form->size());
    board_->setGeometry(layout.board);
    editor_->setGeometry(layout.board);
    gameOverBanner_->FitToBoard();
    eventLog_->setGeometry(layout.eventLog);
    const int shift = layout.rightEdge - DesignedRightEdge();
    for (const auto& [widget, designedLeft] : rightGroup_)
        widget->move(designedLeft + shift, widget->y());
    // The layout name takes what the two groups leave between them.
    const int nameRight = Px(kNameRight) + shift;
    layoutName_->resize(std::max(0, nameRight - layoutName_->x()), layoutName_->height());
    analysisArea_->move(layout.analysisLeft, 0);
}

void MainWindow::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu_->setObjectName(QStringLiteral("mnufile"));
    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption,
                          void (MainWindow::*command)(), QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    addItem(fileMenu_, QStringLiteral("mnuloadmoveslog"), QStringLiteral("Load a game Moves Log"),
            &MainWindow::ReplayMovesLog);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("mnuoptions"), QStringLiteral("Options"),
            &MainWindow::OpenOptions);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("mnuhelp"), QStringLiteral("Help"), &MainWindow::OpenHelp,
            QKeySequence::HelpContents);
    addItem(fileMenu_, QStringLiteral("mnuabout"), QStringLiteral("About"), &MainWindow::OpenAbout);
    fileMenu_->addSeparator();
    addItem(fileMenu_, QStringLiteral("cmdexit"), QStringLiteral("Exit"), &MainWindow::ExitProgram,
            QKeySequence::Quit);

    layoutMenu_ = menuBar()->addMenu(QStringLiteral("Layout"));
    layoutMenu_->setObjectName(QStringLiteral("mnulayout"));
    addItem(layoutMenu_, QStringLiteral("mnuloadgame"), QStringLiteral("Load Saved"),
            &MainWindow::LoadLayoutCommand, QKeySequence::Open);
    addItem(layoutMenu_, QStringLiteral("mnusavegame"), QStringLiteral("Save Current"),
            &MainWindow::SaveLayoutCommand, QKeySequence::Save);
    layoutMenu_->addSeparator();
    addItem(layoutMenu_, QStringLiteral("mnuresetgame"), QStringLiteral("Reset"),
            &MainWindow::ResetLayoutCommand);
    QAction* edit = layoutMenu_->addAction(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mnueditpattern"));
    // The menu item only starts the editor; the button finishes it.
    connect(edit, &QAction::triggered, this, [this] {
        if (!game_.editorShowing) ToggleEditor();
    });
    layoutMenu_->addSeparator();
    undoAction_ = addItem(layoutMenu_, QStringLiteral("mnuundo"), QStringLiteral("Undo"),
                          &MainWindow::UndoCommand, QKeySequence::Undo);
    redoAction_ = addItem(layoutMenu_, QStringLiteral("mnuredo"), QStringLiteral("Redo"),
                          &MainWindow::RedoCommand, QKeySequence::Redo);
    // Every key the desktop knows for them (Ctrl+Shift+Z and Ctrl+Y both redo).
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_->setShortcuts(QKeySequence::Redo);
    // Nothing to take back or to redo before the first move.
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
    layoutMenu_->addSeparator();
    QAction* cancel = layoutMenu_->addAction(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("can4"));
}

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
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        font.setBold(true);
        ptot_[side]->setFont(font);
        if (side == 1) rightGroup_.emplace_back(ptot_[side], ptot_[side]->x());
    }

    struct Tool {
        const char* name;
        int left, top;
        const char* tip;
        ToolIcon icon;
        void (MainWindow::*command)();
    };
    const Tool tools[] = {
        {"cmdloadlog", 855, 60, "Load a game Moves Log", ToolIcon::ReplayMovesLog,
         &MainWindow::ReplayMovesLog},
        {"cmdedit", 4500, 45, "Create a new layout of player locations", ToolIcon::EditLayout,
         &MainWindow::ToggleEditor},
        {"cmdload", 4875, 45, "Load a saved layout", ToolIcon::LoadLayout,
         &MainWindow::LoadLayoutCommand},
        {"cmdsave", 5250, 45, "Save current layout", ToolIcon::SaveLayout,
         &MainWindow::SaveLayoutCommand},
        {"cmdreset", 5625, 45, "Reset board", ToolIcon::ResetBoard,
         &MainWindow::ResetLayoutCommand},
        {"cmdundo", 6000, 45, "Undo last move", ToolIcon::Undo, &MainWindow::UndoCommand},
    };
    for (const Tool& tool : tools) {
        auto* button = new BoxControl(form);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setGeometry(PxRect(tool.left, tool.top, 375, 345));
        if (tool.left >= kRightGroupLeft) rightGroup_.emplace_back(button, button->x());
        button->setToolTip(QString::fromLatin1(tool.tip));
        button->SetPicture(ToolIconOf(tool.icon));
        button->SetPictureSize(QSize(16, 16));
        // The owner acts on the release, whichever button it was.
        connect(button, &BoxControl::MouseUp, this,
                [this, command = tool.command] { (this->*command)(); });
    }

    check2_ = new QCheckBox(QStringLiteral("Rec"), form);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(PxRect(1260, 45, 615, 345));
    check2_->setToolTip(QStringLiteral("Start/Stop recording moves for replay later"));
    connect(check2_, &QCheckBox::toggled, this, &MainWindow::ToggleRecording);

    layoutName_ = new QLabel(form);
    layoutName_->setObjectName(QStringLiteral("LayoutName"));
    layoutName_->setGeometry(PxRect(2025, 45, 2355, 330));
    layoutName_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSize(9);
    layoutName_->setFont(nameFont);
}

QListWidget* MainWindow::AddList(QWidget* form, const QString& name, QRect place, bool defender) {
    auto* widget = new QListWidget(form);
    widget->setObjectName(name);
    widget->setGeometry(place);
    widget->setFont(CourierFont(8.25));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, defender ? kDefenderListColour : kAttackerListColour);
    widget->setPalette(palette);
    return widget;
}

void MainWindow::BuildAnalysisArea(QWidget* form) {
    label5_ = AddLabel(form, QStringLiteral("Label5"), AreaRect(7560, 30, 3700, 330));
    label1_ = AddLabel(form, QStringLiteral("Label1"), AreaRect(7560, 375, 8000, 780));
    label1_->setWordWrap(true);
    label6_ = AddLabel(form, QStringLiteral("Label6"), AreaRect(11310, 30, 4500, 330));
    label2_ = AddLabel(form, QStringLiteral("Label2"), AreaRect(16350, 1920, 3000, 4000));
    label2_->setWordWrap(true);
    label4_ = AddLabel(form, QStringLiteral("Label4"), AreaRect(7560, 1200, 4000, 330));

    AddList(form, QStringLiteral("DefenderMovesRank"), AreaRect(7560, 1590, 4215, 1410), true);
    QListWidget* attackerReasons =
        AddList(form, QStringLiteral("AttackerMovesRank"), AreaRect(7560, 3030, 4215, 1410), false);
    QListWidget* list1D =
        AddList(form, QStringLiteral("List1D"), AreaRect(11820, 1620, 3495, 1320), true);
    QListWidget* list1A =
        AddList(form, QStringLiteral("List1A"), AreaRect(11850, 3030, 3345, 1320), false);
    AddList(form, QStringLiteral("List2D"), AreaRect(12060, 4470, 2850, 690), true);
    AddList(form, QStringLiteral("List2A"), AreaRect(12090, 5250, 3000, 900), false);
    AddList(form, QStringLiteral("List3"), AreaRect(12690, 6690, 3210, 690), false);
    QListWidget* history =
        AddList(form, QStringLiteral("Undo"), AreaRect(13470, 6330, 1680, 270), false);
    history->setPalette(QApplication::palette());
    // One line high: scroll bars would leave no room for the line itself.
    history->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddList(form, QStringLiteral("List1"), AreaRect(10260, 7560, 2200, 1000), false);
    historyMirror_ = std::make_unique<HistoryMirror>(history);

    // A line of the attacker's reasons is shown whole: lines can be wider than the list.
    connect(attackerReasons, &QListWidget::itemClicked, this,
            [this, attackerReasons](QListWidgetItem* item) {
                game_.ShowAttackerMovesRankLine(attackerReasons->row(item));
            });
    // Pressing a ranked move shows it on the board; releasing hides it.
    const Analysis& analysis = game_.analysis();
    for (const auto& [ranked, scored] : {std::pair{list1D, &analysis.defender.scored},
                                         std::pair{list1A, &analysis.attacker.scored}}) {
        ranked->viewport()->installEventFilter(new ReleaseFilter(
            ranked, [this](QMouseEvent*) { game_.HideMoveOverlay(); },
            [this, ranked = ranked, scored = scored](QMouseEvent*) {
                ShowListedMove(ranked, *scored);
            }));
    }
    history->viewport()->installEventFilter(
        new ReleaseFilter(history, [this, history](QMouseEvent*) {
            if (history->currentRow() >= 0) RestoreHistoryCommand(history->currentRow());
        }));

    // The caption wraps onto two lines beside the box, as it must to fit before the next column.
    const QString autoCaption = QStringLiteral("Computer Moves Auto after User Move");
    check1_ = new QCheckBox(form);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(AreaRect(7590, 5940, 300, 480));
    check1_->setAccessibleName(autoCaption);
    auto* check1Caption = new QLabel(autoCaption, form);
    check1Caption->setWordWrap(true);
    check1Caption->setGeometry(AreaRect(7890, 5940, 2000, 480));
    check1Caption->installEventFilter(
        new ReleaseFilter(check1Caption, [this](QMouseEvent*) { check1_->toggle(); }));
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) { game_.SetAutoReply(on); });

    // The plain buttons of the analysis area, each running its step once per click.
    struct Step {
        const char* caption;
        int left, top, width, height;
        std::function<void()> command;
    };
    const Step steps[] = {
        {"Red/GreenRandom", 7590, 4530, 1965, 405, [this] { RedGreenRandomCommand(); }},
        {"GetAttackerRank", 7590, 4980, 1965, 405, [this] { GetAttackerRankCommand(); }},
        {"GetDefenderRank", 7590, 5400, 1950, 420, [this] { GetDefenderRankCommand(); }},
        {"RankOfGreen", 7590, 6510, 1800, 405, [this] { RankOfGreenCommand(); }},
        {"PathAroundKing", 7590, 6915, 1800, 405, [this] { PathAroundKingCommand(); }},
        {"CheckKingCapture", 7590, 7320, 1800, 405, [this] { CheckKingCaptureCommand(); }},
        {"RouteFromKing", 7590, 7740, 1800, 405, [this] { RouteFromKingCommand(); }},
        {"GreenRandom", 9960, 4560, 1965, 390, [this] { RandomMoveCommand(CellAttacker); }},
        {"RedRandom", 9960, 4950, 1965, 405, [this] { RandomMoveCommand(CellDefender); }},
        {"MakeRedAutoMove", 9960, 5370, 1965, 405, [this] { MakeRedAutoMoveCommand(); }},
        {"MakeGreenAutoMove", 9960, 5790, 1965, 405, [this] { MakeGreenAutoMoveCommand(); }},
        {"AutoGame", 9960, 6990, 1965, 405, [this] { AutoGameCommand(); }},
    };
    for (const Step& step : steps) {
        auto* button = new QPushButton(QString::fromLatin1(step.caption), form);
        button->setGeometry(AreaRect(step.left, step.top, step.width, step.height));
        connect(button, &QPushButton::clicked, this, step.command);
    }
    // The hidden trigger of the options dialog.
    auto* trigger = new QPushButton(QStringLiteral("Command2Trigger SetCol"), form);
    trigger->setGeometry(AreaRect(12480, 1230, 2625, 345));
    connect(trigger, &QPushButton::clicked, this, &MainWindow::ApplySettingsTrigger);
    trigger->setObjectName(QStringLiteral("Command2"));
    trigger->hide();

    label3_ = AddLabel(form, QStringLiteral("Label3"), AreaRect(9540, 6555, 1560, 285));
    label3_->setText(QStringLiteral("Rank of Green"));
}

}  // namespace corvantis::ui
