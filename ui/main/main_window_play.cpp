// The Level menu: the computer's strength and side, the hint and "Move now", and the searching
// levels' thinking on the worker thread, played through the game's own operations when done.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "engine/search/computer_player.h"
#include "files/text_file.h"
#include "ui/main/analysis_panel.h"
#include "ui/main/game_over_banner.h"
#include "ui/main/main_window.h"

namespace corvantis::ui {

namespace {

using search::Level;

// The position in this array is also the position in sideActions_ and the digit in the item's
// object name, so reordering it changes the names as well as the menu.
constexpr ComputerSide kSides[] = {ComputerSide::Attackers, ComputerSide::Defenders,
                                   ComputerSide::Nobody};

rules::Side SearchSide(CellCode side) {
    return side == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders;
}

// As the event log names a move: "D6 > C6".
QString MoveName(rules::Move move) {
    const int from = rules::FromOf(move), to = rules::ToOf(move);
    return QString::fromStdString(CellName(rules::RowOf(from), rules::ColOf(from)) + " > " +
                                  CellName(rules::RowOf(to), rules::ColOf(to)));
}

}  // namespace

void MainWindow::BuildLevelMenu() {
    levelMenu_ = menuBar()->addMenu(QStringLiteral("Level"));
    levelMenu_->setObjectName(QStringLiteral("mnulevel"));
    // One checkable choice of a group, named after the group and its place in it.
    auto addChoice = [this](QMenu* menu, QActionGroup* group, const std::string& caption,
                            const QString& name, auto choose) {
        QAction* action = menu->addAction(QString::fromStdString(caption));
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
        // triggered fires on a user's choice and not on setChecked, so ApplyPlayChoices can set
        // the marks without calling the choosing methods again.
        connect(action, &QAction::triggered, this, choose);
        return action;
    };
    auto* levels = new QActionGroup(levelMenu_);
    // ApplyPlayChoices enables and disables entry 0 as the rule-based level, so that level has to
    // come first in kLevels.
    for (std::size_t i = 0; i < search::kLevels.size(); ++i) {
        const Level level = search::kLevels[i].level;
        levelActions_[i] =
            addChoice(levelMenu_, levels, search::LevelName(level),
                      QStringLiteral("mnulevel%1").arg(i), [this, level] { ChooseLevel(level); });
    }
    levelMenu_->addSeparator();
    QMenu* sides = levelMenu_->addMenu(QStringLiteral("Computer plays"));
    sides->setObjectName(QStringLiteral("mnucomputerplays"));
    auto* sideGroup = new QActionGroup(sides);
    for (std::size_t i = 0; i < std::size(kSides); ++i) {
        const ComputerSide side = kSides[i];
        sideActions_[i] = addChoice(sides, sideGroup, files::ComputerSideName(side),
                                    QStringLiteral("mnucomputer%1").arg(i),
                                    [this, side] { ChooseComputerSide(side); });
    }
    levelMenu_->addSeparator();
    QAction* hint = levelMenu_->addAction(QStringLiteral("Suggest a move"));
    hint->setObjectName(QStringLiteral("mnusuggest"));
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(hint, &QAction::triggered, this, [this] { Run(Command::SuggestMove); });
    moveNowAction_ = levelMenu_->addAction(QStringLiteral("Move now"));
    moveNowAction_->setObjectName(QStringLiteral("mnumovenow"));
    // RefreshStatusLine spells this key out in its text, so the two have to change together.
    moveNowAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    moveNowAction_->setEnabled(false);
    connect(moveNowAction_, &QAction::triggered, this, [this] { Run(Command::MoveNow); });
    QAction* resign = levelMenu_->addAction(QStringLiteral("Resign"));
    resign->setObjectName(QStringLiteral("mnuresign"));
    connect(resign, &QAction::triggered, this, [this] { Run(Command::Resign); });
    // With the window as context, Qt runs these slots in the window's own thread even when the
    // worker emits the signal, so they may touch widgets.
    connect(thinker_.get(), &ComputerThinker::progressed, this, [this] { RefreshStatusLine(); });
    connect(thinker_.get(), &ComputerThinker::finished, this,
            [this](const search::Result& result) { ThinkingDone(result); });
    ApplyPlayChoices();
}

// ---- The choices -------------------------------------------------------------------------------

void MainWindow::ReadPlayChoices() {
    choices_ = files::ReadPlayChoices(paths_.PrepareWritablePath(files::kPlayChoicesFileName));
    // Classic plays only the game's own rules: a file that says otherwise plays at Good.
    if (!ChosenRules().house && choices_.level == Level::Classic) choices_.level = Level::Good;
    // The game gets the rules before ApplyPlayChoices, because the status line it refreshes names
    // the game's rule set.
    game_.SetRules(ChosenRules());
    ApplyPlayChoices();
}

const rules::RuleSet& MainWindow::ChosenRules() const {
    const rules::RuleSet* set = rules::FindRuleSet(choices_.rules);
    return set ? *set : rules::kCorvantisRules;
}

// Brings the menus, the panel, the game and the status line in line with choices_. It changes none
// of the choices, so it can be called again at any time once the menus exist.
void MainWindow::ApplyPlayChoices() {
    const bool ownRules = ChosenRules().house;
    // The rule-based players and their buttons play only the game's own rules.
    levelActions_[0]->setEnabled(ownRules);
    if (analysisPanel_ != nullptr) analysisPanel_->SetStepsEnabled(ownRules);
    for (std::size_t i = 0; i < search::kLevels.size(); ++i)
        levelActions_[i]->setChecked(search::kLevels[i].level == choices_.level);
    for (std::size_t i = 0; i < std::size(kSides); ++i)
        sideActions_[i]->setChecked(kSides[i] == choices_.computer);
    game_.SetComputerSide(choices_.computer);
    RefreshStatusLine();
}

// Callers change choices_ first, as it is written as it stands. A failed write brings up a message
// and nothing more, so the callers go on and apply the choice.
void MainWindow::SavePlayChoices() {
    const std::string path = paths_.PrepareWritablePath(files::kPlayChoicesFileName);
    if (!files::WritePlayChoices(path, choices_)) {
        host_.MsgboxA(
            "Level file:\n" + path + "\ncould not be written, the choice holds until exit",
            "vbok+vbexclamation");
    }
}

void MainWindow::ChooseLevel(Level level) {
    if (choices_.level == level) return;
    if (level == Level::Classic && !ChosenRules().house) return;
    choices_.level = level;
    SavePlayChoices();
    ApplyPlayChoices();
    // A search under way starts again with the new level's budget.
    if (thinker_->thinking()) {
        // Purpose and side are read before Abandon, for the new search. Abandon has to come before
        // StartThinking, which does nothing while a search is under way.
        const ComputerThinker::Purpose purpose = thinker_->purpose();
        const CellCode side =
            thinker_->side() == search::Side::Attackers ? CellAttacker : CellDefender;
        thinker_->Abandon();
        host_.SetBusy(false);
        moveNowAction_->setEnabled(false);
        // Going to Classic during a hint searches again at Strong's level; going there during a
        // move hands it to the game.
        if (purpose == ComputerThinker::Purpose::Hint || search::IsSearching(level)) {
            StartThinking(purpose, side);
        } else {
            // Classic answers at once, as it always does.
            game_.AnswerMove(side);
        }
    }
}

void MainWindow::ChooseComputerSide(ComputerSide side) {
    // Choosing the side already set leaves a running search alone and writes no file, but still
    // checks whether a move is due.
    if (choices_.computer != side) {
        // The side it was thinking for may be the person's now.
        if (thinker_->thinking()) {
            // Not started again from here: PlayDueMoveLater below does that if the computer is
            // still to move.
            thinker_->Abandon();
            host_.SetBusy(false);
            moveNowAction_->setEnabled(false);
        }
        choices_.computer = side;
        SavePlayChoices();
    }
    ApplyPlayChoices();
    PlayDueMoveLater();
}

// ---- Thinking ----------------------------------------------------------------------------------

bool MainWindow::AnswerMove(CellCode side) {
    // False leaves the move to the caller. True means it is taken over here and comes later,
    // through ThinkingDone.
    if (!search::IsSearching(choices_.level)) return false;
    StartThinking(ComputerThinker::Purpose::Move, side);
    return true;
}

void MainWindow::PlayDueMoveLater() {
    // After the load or the click that made it due has finished.
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires and not when it is set, as the turn or the lock may have
        // changed in between.
        if (BoardLocked() || !game_.ComputerIsDue()) return;
        game_.AnswerMove(game_.SideToMove());
    });
}

// Replays the undo lines into a record of positions with the side to move in each. With lines A, B
// and C and the board now at D, it calls Reset(A), Add(B), Add(C) and Add(D).
std::vector<std::uint64_t> MainWindow::SearchHistory() const {
    const auto lines = game_.Undo().OldestFirst();
    search::GameRecord record;
    Board board = game_.board();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        board.DecodeBoardState(lines[i].position);
        const rules::Side side = SearchSide(lines[i].toMove);
        if (i == 0) {
            record.Reset(board, side);
        } else {
            record.Add(board, side);
        }
    }
    // Without lines Reset was never called, so there is no record to add the present position to.
    if (lines.empty()) return {};
    record.Add(game_.board(), SearchSide(game_.SideToMove()));
    return record.Before();
}

void MainWindow::StartThinking(ComputerThinker::Purpose purpose, CellCode side) {
    // One search at a time: a second request is dropped, not queued.
    if (thinker_->thinking() || game_.GameOver()) return;
    // A hint at Classic thinks as long as Strong does.
    const Level level = search::IsSearching(choices_.level) ? choices_.level : Level::Strong;
    // ThinkingDone compares this with the layout at the end and drops the result if they differ.
    thinkingFrom_ = game_.LayoutLine();
    const rules::Position root = game_.RulesPosition(SearchSide(side));
    thinker_->Start(purpose, root, SearchHistory(),
                    searchLimits_ ? *searchLimits_ : search::LimitsOf(level));
    moveNowAction_->setEnabled(purpose == ComputerThinker::Purpose::Move);
    // The pointer says the computer is at work; the window goes on answering.
    host_.SetBusy(true);
    RefreshStatusLine();
}

void MainWindow::ThinkingDone(const search::Result& result) {
    // Done before any of the returns below, so each way out leaves the pointer back to normal.
    host_.SetBusy(false);
    moveNowAction_->setEnabled(false);
    const rules::Side side = thinker_->side();
    // Nothing may have moved meanwhile; should anything have, the move belongs to another game.
    if (game_.LayoutLine() != thinkingFrom_ || game_.GameOver()) {
        RefreshStatusLine();
        return;
    }
    if (thinker_->purpose() == ComputerThinker::Purpose::Hint) {
        // Without a best move no hint is shown and hintText_ keeps its old text, which
        // RefreshStatusLine shows only while a hint is visible.
        if (result.best != rules::kNoMove) {
            const rules::Move m = result.best;
            game_.ShowHint(rules::RowOf(rules::FromOf(m)), rules::ColOf(rules::FromOf(m)),
                           rules::RowOf(rules::ToOf(m)), rules::ColOf(rules::ToOf(m)));
            hintText_ = QStringLiteral("Suggested move: %1").arg(MoveName(m));
        }
        RefreshStatusLine();
        return;
    }
    RefreshStatusLine();
    if (result.best == rules::kNoMove) {
        // As the rule-based attacker tells it; the rule-based defender says nothing either.
        if (side == rules::Side::Attackers) {
            host_.MsgboxA("No move for the Attacker\nClick Reset to start another Game",
                          "Vbcritical+vbok");
        }
        return;
    }
    search::PlaySearchedMove(game_, side, result.best);
}

void MainWindow::SuggestMove() {
    if (game_.GameOver()) return;
    game_.HideHint();
    // The King that can step into a corner should: no search needed to say so.
    if (game_.PersonSide() == CellDefender) {
        if (const auto entry = game_.KingCornerEntry()) {
            game_.ShowHint(entry->from.row, entry->from.col, entry->to.row, entry->to.col);
            hintText_ = QStringLiteral("Suggested move: %1")
                            .arg(ToQ(CellName(entry->from.row, entry->from.col) + " > " +
                                     CellName(entry->to.row, entry->to.col)));
            RefreshStatusLine();
            return;
        }
    }
    // Reached when no such step exists or the person's side is not the defenders.
    StartThinking(ComputerThinker::Purpose::Hint, game_.PersonSide());
}

// Nobody matches neither comparison, so with no computer side the answer is false. Used both to
// enable "Move now" and to carry it out, so the two agree.
bool MainWindow::ComputerMayMoveNow() const {
    if (game_.GameOver() || game_.editorShowing || BoardLocked()) return false;
    const ComputerSide computer = game_.computerSide();
    return (computer == ComputerSide::Attackers && game_.SideToMove() == CellAttacker) ||
           (computer == ComputerSide::Defenders && game_.SideToMove() == CellDefender);
}

void MainWindow::MoveNow() {
    // A search for a move is told to finish; otherwise, if its turn has come, the computer is
    // asked to play.
    if (thinker_->thinking() && thinker_->purpose() == ComputerThinker::Purpose::Move) {
        thinker_->MoveNow();
    } else if (ComputerMayMoveNow()) {
        // The computer's turn came back with the history: it plays when asked.
        game_.AnswerMove(game_.SideToMove());
    }
}

void MainWindow::ShowNotice(const QString& notice) {
    // Stored before the refresh, which shows it while a search is running. Starting a running
    // QTimer restarts it, so a second notice gets its full time.
    notice_ = notice;
    RefreshStatusLine();
    noticeTimer_->start();
}

void MainWindow::TurnChanged() {
    RefreshStatusLine();
}

void MainWindow::RefreshStatusLine() {
    if (gameOverBanner_ == nullptr || thinker_ == nullptr) return;
    const bool thinkingMove =
        thinker_->thinking() && thinker_->purpose() == ComputerThinker::Purpose::Move;
    // Worked out afresh here, so this overrides what the callers set on the item just before.
    moveNowAction_->setEnabled(thinkingMove || ComputerMayMoveNow());
    const QString green = QStringLiteral("Green"), red = QStringLiteral("Red");
    const QString toMove = game_.SideToMove() == CellAttacker ? red : green;
    // The line names the rules played first, then what the player should know now.
    const QString rulesName =
        QString::fromLatin1(game_.ruleSet().name) + QStringLiteral(" \u2013 ");
    QString status;
    // The first case that holds wins: a running search hides a hint, and a hint hides whose turn
    // it is.
    if (!notice_.isEmpty() && thinker_->thinking()) {
        status = notice_;
    } else if (thinker_->thinking()) {
        const search::Progress& p = thinker_->progress();
        const bool hint = thinker_->purpose() == ComputerThinker::Purpose::Hint;
        const QString who =
            hint ? QStringLiteral("Looking for a move for you")
                 : QStringLiteral("%1 is thinking")
                       .arg(QString::fromStdString(search::LevelName(choices_.level)));
        // Depth 0 has no best move to name yet. For a hint at depth 7 the line reads "Looking for
        // a move for you: depth 7, best D6 > C6".
        status = p.depth == 0 ? who + QStringLiteral(" ...")
                              : QStringLiteral("%1: depth %2, best %3")
                                    .arg(who)
                                    .arg(p.depth)
                                    .arg(MoveName(p.best));
        if (!hint) status += QStringLiteral("   (Ctrl+M: Move now)");
    } else if (game_.overlay().hintVisible) {
        status = hintText_;
    } else if (game_.computerSide() == ComputerSide::Nobody) {
        status = toMove + QStringLiteral(" to move");
    } else if (game_.SideToMove() == game_.PersonSide()) {
        status = QStringLiteral("Your move (%1)").arg(toMove);
    } else if (ComputerMayMoveNow()) {
        status = QStringLiteral("%1 to move: Ctrl+M (Move now) lets the computer play").arg(toMove);
    } else {
        // Left for the computer's turn when it may not play now: the game is over, the editor is
        // showing or the board is locked.
        status = QStringLiteral("The computer's move (%1)").arg(toMove);
    }
    gameOverBanner_->ShowStatus(rulesName + status);
}

}  // namespace corvantis::ui
