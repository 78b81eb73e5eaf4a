// The window's controls and what they run: every menu item, tool button and analysis button runs
// its own command, and the analysis panel, made out of view, shows the game as it stands when it
// comes into view.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/box_control.h"
#include "ui/main/analysis_panel.h"
#include "ui/main/editor_surface.h"

using corvantis::CellDefender;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;

namespace {

using Rows = std::vector<std::string>;

// The pieces that arrived on a cell between two positions: the movers, not what they captured.
std::string MovedPieces(const Rows& before, const Rows& after) {
    // A move leaves '.' on the cell it came from and puts its letter on a new one, so counting
    // changed cells that now hold a letter gives the arrivals. With "a.." turning into "..a",
    // column 0 changed but is '.', column 2 changed and holds 'a', so the result is "a". A
    // captured piece's cell turns to '.' and is skipped too. Both positions must have the same
    // shape, because the sizes of the first one index the second.
    std::string moved;
    for (std::size_t r = 0; r < before.size(); ++r) {
        for (std::size_t c = 0; c < before[r].size(); ++c) {
            if (before[r][c] != after[r][c] && after[r][c] != '.') moved += after[r][c];
        }
    }
    return moved;
}

// Looks the action up by its object name and fires it without opening the menu. The verify macro
// returns from this helper alone, so the caller runs on after a failure and has to ask
// QTest::currentTestFailed() itself.
void TriggerMenuItem(WindowFixture& f, const char* name) {
    auto* item = f.window().findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(item, name);
    item->trigger();
}

// Sends a real press and release to the middle of the control, so the tool's own mouse handling is
// tested along with the command behind it.
void ClickTool(WindowFixture& f, const char* name) {
    corvantis::ui::BoxControl* tool = f.window().toolButton(QString::fromLatin1(name));
    QVERIFY2(tool, name);
    QTest::mouseClick(tool, Qt::LeftButton);
}

// The caption is the lookup key, so a changed caption fails here. click() sends no mouse event and
// needs no position, which lets it reach buttons of a panel that lies beyond the window's edge at
// the designed size.
void ClickStep(WindowFixture& f, const char* caption) {
    QPushButton* button = f.window().analysisButton(QString::fromLatin1(caption));
    QVERIFY2(button, caption);
    button->click();
}

// Closes the next modal window once it is open and keeps its title.
void CloseNextModal(QObject* owner, QString& title) {
    // Must be called before the command that opens the window: that command does not return until
    // the modal window closes, so the timer has to be ticking already and fires from the event
    // loop that runs meanwhile. The title is held by reference and has to outlive the timer, which
    // belongs to the owner.
    auto* poll = new QTimer(owner);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, &title] {
        // Null until the modal window is up; the timer then simply tries again a millisecond
        // later.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Stopped before the close, so that no further tick can catch another window while this
        // one goes away. The timer is deleted later because its own signal is still being
        // delivered here, and the title is read while the window surely still exists.
        poll->stop();
        poll->deleteLater();
        title = modal->windowTitle();
        modal->close();
    });
    poll->start();
}

// A control and what only its command does. Each starts on the default layout after one move of
// the person's, with the computer's answer off.
struct Control {
    // Names the data row, so it is what a failure report shows.
    const char* name;
    // Works the control. It may verify things on the way, when they can be seen only between two
    // presses or while a window is open.
    std::function<void(WindowFixture&)> press;
    // Judges the result. The rows passed in are the position after the person's move and before
    // the press, so a check can tell a command that moved a piece from one that left the board
    // alone.
    std::function<void(WindowFixture&, const Rows& moved)> check;
};

// The recorded question ends in OPEN or SAVE, so this tells loading from saving as well as one
// file kind from another. The list is tested for being empty first because back() on an empty list
// is not allowed.
void AsksForAFile(WindowFixture& f, const char* question) {
    QVERIFY(!f.prompter.fileQuestions.isEmpty());
    QCOMPARE(f.prompter.fileQuestions.back(), QString::fromLatin1(question));
}

// The default layout as the window opens on it (filled before the tests run).
Rows& Start() {
    // One shared object, empty until initTestCase assigns it. The checks call this function when
    // they run, not when the table of controls is built, so they read the filled rows.
    static Rows rows;
    return rows;
}

// The table is built on the first call and stays the same afterwards, which lets the data function
// hand out plain indexes into it. The lambdas capture nothing, so an entry carries no state from
// one test to the next; what they need comes in through the fixture.
const std::vector<Control>& Controls() {
    static const std::vector<Control> controls = {
        {"menu: Open game...", [](WindowFixture& f) { TriggerMenuItem(f, "mnuopengame"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select a game record to open / OPEN");
         }},
        {"menu: Save game...", [](WindowFixture& f) { TriggerMenuItem(f, "mnusavegamerecord"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select a game record to save / SAVE");
         }},
        {"menu: Load a game Moves Log",
         [](WindowFixture& f) { TriggerMenuItem(f, "mnuloadmoveslog"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select a MovesLog file to load / OPEN");
         }},
        {"tool: cmdloadlog", [](WindowFixture& f) { ClickTool(f, "cmdloadlog"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select a MovesLog file to load / OPEN");
         }},
        {"menu: Load Saved", [](WindowFixture& f) { TriggerMenuItem(f, "mnuloadgame"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select an input file to load / OPEN");
         }},
        {"tool: cmdload", [](WindowFixture& f) { ClickTool(f, "cmdload"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select an input file to load / OPEN");
         }},
        {"menu: Save Current", [](WindowFixture& f) { TriggerMenuItem(f, "mnusavegame"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select an output file to save / SAVE");
         }},
        {"tool: cmdsave", [](WindowFixture& f) { ClickTool(f, "cmdsave"); },
         [](WindowFixture& f, const Rows&) {
             AsksForAFile(f, "Select an output file to save / SAVE");
         }},
        {"menu: Reset", [](WindowFixture& f) { TriggerMenuItem(f, "mnuresetgame"); },
         [](WindowFixture& f, const Rows&) {
             QCOMPARE(f.prompter.LastPrompt(), QStringLiteral("Reset layout?"));
             // The person's move has made the board differ from the start, so this shows that the
             // reset was carried out and not just asked about.
             QCOMPARE(RowsOf(f.game()), Start());
         }},
        {"tool: cmdreset", [](WindowFixture& f) { ClickTool(f, "cmdreset"); },
         [](WindowFixture& f, const Rows&) {
             QCOMPARE(f.prompter.LastPrompt(), QStringLiteral("Reset layout?"));
             QCOMPARE(RowsOf(f.game()), Start());
         }},
        {"menu: Edit, twice",
         [](WindowFixture& f) {
             // Triggered twice to tell it from the tool button below: an item that toggled would
             // have closed the editor again by the second trigger.
             TriggerMenuItem(f, "mnueditpattern");
             TriggerMenuItem(f, "mnueditpattern");
         },
         [](WindowFixture& f, const Rows&) {
             // The menu item only starts the editor.
             QVERIFY(f.game().editorShowing);
             QVERIFY(f.window().editor()->isVisible());
         }},
        {"tool: cmdedit, twice",
         [](WindowFixture& f) {
             ClickTool(f, "cmdedit");
             // Looked at between the clicks, because the closed editor at the end would look the
             // same if the first click had not opened it.
             QVERIFY(f.game().editorShowing);
             ClickTool(f, "cmdedit");
         },
         [](WindowFixture& f, const Rows& moved) {
             // The button finishes the edit: the edited position becomes the layout.
             QVERIFY(!f.game().editorShowing);
             QCOMPARE(RowsOf(f.game()), moved);
             // The person's move was in the history before the edit. An empty history shows that
             // finishing the edit starts a new one, with nothing to step back to.
             QVERIFY(f.game().Undo().empty());
         }},
        {"menu: Undo", [](WindowFixture& f) { TriggerMenuItem(f, "mnuundo"); },
         [](WindowFixture& f, const Rows&) {
             QCOMPARE(RowsOf(f.game()), Start());
             QVERIFY(f.game().CanRedo());
         }},
        {"tool: cmdundo", [](WindowFixture& f) { ClickTool(f, "cmdundo"); },
         [](WindowFixture& f, const Rows&) { QCOMPARE(RowsOf(f.game()), Start()); }},
        {"menu: Redo",
         [](WindowFixture& f) {
             // Redo needs a move that was taken back, so one undo goes first. That leaves a single
             // move to bring back, and none to redo after it.
             TriggerMenuItem(f, "mnuundo");
             TriggerMenuItem(f, "mnuredo");
         },
         [](WindowFixture& f, const Rows& moved) {
             QCOMPARE(RowsOf(f.game()), moved);
             QVERIFY(!f.game().CanRedo());
         }},
        {"menu: Help", [](WindowFixture& f) { TriggerMenuItem(f, "mnuhelp"); },
         [](WindowFixture&, const Rows&) {
             QWidget* help = nullptr;
             // Help is not modal, so it is searched for among the top-level windows, and it has to
             // be visible as well as present. It is closed at the end so that it does not stay
             // open into the next row.
             for (QWidget* w : QApplication::topLevelWidgets()) {
                 if (w->isVisible() && w->objectName() == QStringLiteral("Form4")) help = w;
             }
             QVERIFY(help);
             help->close();
         }},
        {"menu: About",
         [](WindowFixture& f) {
             // Static because the timer keeps a reference to it: if no modal window came up, the
             // timer would still be polling after this lambda returned. The title is compared
             // here, right after the trigger, so the check that follows has nothing left to do.
             static QString title;
             CloseNextModal(&f.window(), title);
             TriggerMenuItem(f, "mnuabout");
             QCOMPARE(title, QStringLiteral("About Corvantis"));
         },
         [](WindowFixture&, const Rows&) {}},
        {"menu: Options",
         [](WindowFixture& f) {
             static QString title;
             CloseNextModal(&f.window(), title);
             TriggerMenuItem(f, "mnuoptions");
             QVERIFY2(title.contains(QStringLiteral("Options")), qPrintable(title));
         },
         [](WindowFixture&, const Rows&) {}},
        {"menu: Exit, answered No",
         [](WindowFixture& f) {
             // The answer has to be in place before the trigger, since the question is asked while
             // the command runs. With No the window must still be visible afterwards.
             f.prompter.answers = {corvantis::kAnswerNo};
             TriggerMenuItem(f, "cmdexit");
         },
         [](WindowFixture& f, const Rows&) {
             QCOMPARE(f.prompter.LastPrompt(), QStringLiteral("Exit?"));
             QVERIFY(f.window().isVisible());
         }},
        {"box: Rec", [](WindowFixture& f) { f.window().recordBox()->click(); },
         [](WindowFixture& f, const Rows&) {
             QVERIFY(f.game().Recording());
             QVERIFY(f.prompter.LastPrompt().startsWith(QStringLiteral("Start recording")));
         }},
        {"button: GetAttackerRank", [](WindowFixture& f) { ClickStep(f, "GetAttackerRank"); },
         [](WindowFixture& f, const Rows& moved) {
             // The attacker's list is filled while the defender's is still empty, so the button
             // ran its own side's step and not both. The board is compared as well, because
             // ranking must not make a move.
             QVERIFY(!f.classic().analysis().attacker.scored.empty());
             QVERIFY(f.classic().analysis().defender.moves.empty());
             QCOMPARE(RowsOf(f.game()), moved);
         }},
        {"button: GetDefenderRank", [](WindowFixture& f) { ClickStep(f, "GetDefenderRank"); },
         [](WindowFixture& f, const Rows& moved) {
             QVERIFY(!f.classic().analysis().defender.moves.empty());
             QCOMPARE(RowsOf(f.game()), moved);
         }},
        {"button: MakeRedAutoMove", [](WindowFixture& f) { ClickStep(f, "MakeRedAutoMove"); },
         [](WindowFixture& f, const Rows& moved) {
             // The whole string is compared, so exactly one attacker arrived somewhere: two moves
             // would give two letters, and a move by the other side a 'd' or a 'K'.
             QCOMPARE(MovedPieces(moved, RowsOf(f.game())), std::string("a"));
         }},
        {"button: MakeGreenAutoMove", [](WindowFixture& f) { ClickStep(f, "MakeGreenAutoMove"); },
         [](WindowFixture& f, const Rows& moved) {
             // The King belongs to the defending side, so a move by him counts as well as one by a
             // defender.
             const std::string pieces = MovedPieces(moved, RowsOf(f.game()));
             QVERIFY2(pieces == "d" || pieces == "K", pieces.c_str());
         }},
        {"button: GreenRandom", [](WindowFixture& f) { ClickStep(f, "GreenRandom"); },
         [](WindowFixture& f, const Rows& moved) {
             // The button of this name moves an attacker.
             QCOMPARE(MovedPieces(moved, RowsOf(f.game())), std::string("a"));
         }},
        {"button: RedRandom", [](WindowFixture& f) { ClickStep(f, "RedRandom"); },
         [](WindowFixture& f, const Rows& moved) {
             const std::string pieces = MovedPieces(moved, RowsOf(f.game()));
             QVERIFY2(pieces == "d" || pieces == "K", pieces.c_str());
         }},
        {"button: Red/GreenRandom", [](WindowFixture& f) { ClickStep(f, "Red/GreenRandom"); },
         [](WindowFixture& f, const Rows&) {
             // Ten rounds of two moves on top of the person's.
             QCOMPARE(f.game().Undo().size(), std::size_t{21});
         }},
        {"button: RankOfGreen", [](WindowFixture& f) { ClickStep(f, "RankOfGreen"); },
         [](WindowFixture& f, const Rows&) {
             // The expected number is worked out afresh after the click, on the same position, so
             // the label is compared with what the ranking gives for the board as it stands rather
             // than with a fixed figure.
             auto* label = f.window().findChild<QLabel*>(QStringLiteral("Label3"));
             QVERIFY(label);
             QCOMPARE(label->text(), QString::fromStdString(std::to_string(
                                         f.classic().attacker().AttackerDangerPenalty())));
         }},
        {"button: PathAroundKing", [](WindowFixture& f) { ClickStep(f, "PathAroundKing"); },
         [](WindowFixture& f, const Rows&) {
             QCOMPARE(f.prompter.plainMessages.size(), 1);
             const corvantis::Board& b = f.game().board();
             QCOMPARE(f.prompter.plainMessages.back(),
                      QString::fromStdString(f.classic().attacker().PathAroundKing(
                          CellDefender, b.KingRow, b.KingCol)));
         }},
        {"button: CheckKingCapture", [](WindowFixture& f) { ClickStep(f, "CheckKingCapture"); },
         [](WindowFixture& f, const Rows&) {
             // Comparing the whole list also proves that one message came and no second one.
             QCOMPARE(f.prompter.plainMessages,
                      QStringList{QStringLiteral("Compx= 0\nUserX= 0\n 0 0 0")});
         }},
        {"button: RouteFromKing", [](WindowFixture& f) { ClickStep(f, "RouteFromKing"); },
         [](WindowFixture& f, const Rows& moved) {
             QVERIFY(f.prompter.plainMessages.isEmpty());
             QCOMPARE(RowsOf(f.game()), moved);
         }},
        {"button: AutoGame, pressed again at its first pause",
         [](WindowFixture& f) {
             // The hook runs inside the first click, while the game is paused. At the first pause
             // exchange returns false and sets the flag, so the button is pressed again; at a
             // later pause it returns true and nothing is pressed. The flag is set before that
             // nested click, so a pause within it cannot press once more.
             bool pressed = false;
             f.window().setPauseHook([&f, &pressed] {
                 if (!std::exchange(pressed, true)) ClickStep(f, "AutoGame");
             });
             ClickStep(f, "AutoGame");
             // The hook refers to the local flag, so it has to be taken out before this lambda
             // returns.
             f.window().setPauseHook({});
         },
         [](WindowFixture& f, const Rows&) {
             QVERIFY(!f.classic().autoGame().Running());
             // Stopped after the move it was showing: far short of a whole game.
             QVERIFY(f.game().Undo().size() > 1);
             QVERIFY(f.game().Undo().size() <= 3);
         }},
    };
    return controls;
}

}  // namespace

// Runs the table of controls one by one, then tests what the open editor holds back and how the
// analysis panel follows the game. Qt Test calls initTestCase once before the other slots, and the
// checks against Start() depend on that. The test functions build a WindowFixture of their own, so
// moves, answers and settings made on one window are not carried over by the test itself.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowFixture f;
        Start() = RowsOf(f.game());
    }

    void everyControlRunsItsOwnCommand_data() {
        QTest::addColumn<int>("control");
        for (int i = 0; i < int(Controls().size()); ++i)
            QTest::newRow(Controls()[static_cast<std::size_t>(i)].name) << i;
    }
    void everyControlRunsItsOwnCommand() {
        QFETCH(int, control);
        const Control& c = Controls()[static_cast<std::size_t>(control)];
        WindowFixture f;
        // A fixed seed comes before the press, so that the buttons that choose at random have the
        // same sequence to draw from in each run.
        f.classic().Seed(5);
        // Switched off before the drag: an answer from the computer would add a second move, and
        // the checks count on a history of exactly one line and on the position it left.
        f.window().autoReplyBox()->setChecked(false);
        f.Drag(4, 6, 4, 3);
        const Rows moved = RowsOf(f.game());
        // If the drag had not moved anything, the checks that expect the start position back would
        // prove nothing.
        QVERIFY(moved != Start());
        c.press(f);
        // A failed verify inside the press leaves only that lambda, so the test has to stop itself
        // here before it judges a result that was not reached.
        if (QTest::currentTestFailed()) return;
        c.check(f, moved);
    }

    // While the layout editor covers the board, what would load, save, reset, record or bring
    // back a position waits; the rest of the window goes on.
    void theEditorHoldsBackWhatWouldReplaceItsBoard_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"mnuloadgame", "cmdload", "mnusavegame", "cmdsave", "mnuresetgame",
                                 "cmdreset", "Check2", "history line"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void theEditorHoldsBackWhatWouldReplaceItsBoard() {
        QFETCH(QString, control);
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        f.Drag(4, 6, 4, 3);
        const Rows moved = RowsOf(f.game());
        // Files and a Yes are laid ready so that a command that was not held back would get
        // through its questions and do its work, which the comparisons below would then show.
        f.prompter.files = {f.file(QStringLiteral("patf.txt")),
                            f.file(QStringLiteral("saved.txt"))};
        f.prompter.answers = {corvantis::kAnswerYes};
        f.window().Run(corvantis::ui::Command::StartEditor);
        QVERIFY(f.game().editorShowing);
        const QByteArray name = control.toLatin1();
        // Two names take routes of their own, those starting with "mnu" go to the menu, and the
        // rest are taken for tool buttons. A name added to the data has to fit one of these.
        if (control == QStringLiteral("Check2")) {
            f.window().recordBox()->click();
            // The click ticks the box by itself, so refusing the command includes taking the tick
            // out again; otherwise the box would claim a recording that is not running.
            QVERIFY(!f.window().recordBox()->isChecked());
            QVERIFY(!f.game().Recording());
        } else if (control == QStringLiteral("history line")) {
            f.window().RestoreHistoryCommand(0);
        } else if (control.startsWith(QStringLiteral("mnu"))) {
            TriggerMenuItem(f, name.constData());
        } else {
            ClickTool(f, name.constData());
        }
        // No file question and no prompt: the command has to be held back before it asks, not
        // after the person has answered.
        QCOMPARE(f.prompter.fileQuestions, QStringList{});
        QCOMPARE(f.prompter.LastPrompt(), corvantis::testing::ScriptedPrompter::kNone);
        QVERIFY(f.game().editorShowing);
        QCOMPARE(RowsOf(f.game()), moved);
        // Undo leaves the board to the editor as well.
        f.window().Run(corvantis::ui::Command::Undo);
        // The history still holds the person's move, so an undo that went through would show the
        // start position here.
        QCOMPARE(RowsOf(f.game()), moved);
    }

    // The panel lies beyond the window's edge at its designed size; widened, the window shows
    // the lists as the game holds them, and they follow the game from then on.
    void thePanelShowsTheGameWhenItComesIntoView() {
        WindowFixture f;
        f.classic().Seed(2);
        const QRect client = f.window().centralWidget()->rect();
        // Makes sure the panel really starts out of view; the commands that follow are meant to
        // fill the game and the analysis before the lists can be seen.
        QVERIFY(!client.intersects(f.window().analysisPanel()->geometry()));
        f.window().Run(corvantis::ui::Command::MakeGreenAutoMove);
        f.window().Run(corvantis::ui::Command::MakeRedAutoMove);
        f.window().Run(corvantis::ui::Command::GetAttackerRank);
        f.window().Run(corvantis::ui::Command::GetDefenderRank);
        f.window().Run(corvantis::ui::Command::GreenRandom);

        f.window().resize(1400, f.window().height());
        // The new size reaches the layout through the event loop, so the condition is retried
        // instead of tested once.
        QTRY_VERIFY(
            f.window().centralWidget()->rect().intersects(f.window().analysisPanel()->geometry()));
        auto shown = [&f](const char* name) {
            QStringList lines;
            // Looked up as a child, not through the window, which would make the lists.
            auto* list = f.window().findChild<QListWidget*>(QString::fromLatin1(name));
            // A missing or hidden list gives a marker line instead of no lines, so it cannot pass
            // for a list that is rightly empty, and the failure says which it was.
            if (!list) return QStringList{QStringLiteral("(no list)")};
            if (!list->isVisible()) return QStringList{QStringLiteral("(hidden)")};
            for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
            return lines;
        };
        auto expected = [](const std::vector<std::string>& lines) {
            QStringList q;
            for (const std::string& line : lines) q << QString::fromStdString(line);
            return q;
        };
        // Reads the history anew at each call, so the same comparison can be made again after a
        // further move.
        auto history = [&f] {
            std::vector<std::string> lines;
            for (const auto& line : f.game().Undo()) lines.push_back(line.position);
            return lines;
        };
        // Read again after the next command, so it has to stand for the live analysis and not for
        // a snapshot.
        const corvantis::classic::Analysis& a = f.classic().analysis();
        // In the list names a final A marks the attacker's lists and a final D the defender's.
        // List3 holds the attacker's best moves, and List1, without a letter, the random moves, so
        // it is easily confused with List1A.
        QCOMPARE(shown("AttackerMovesRank"), expected(a.attacker.reasons.Lines()));
        QCOMPARE(shown("List2A"), expected(a.attacker.moves.Lines()));
        QCOMPARE(shown("List1A"), expected(a.attacker.scored.Lines()));
        QCOMPARE(shown("List3"), expected(a.attacker.best.Lines()));
        QCOMPARE(shown("DefenderMovesRank"), expected(a.defender.reasons.Lines()));
        QCOMPARE(shown("List2D"), expected(a.defender.moves.Lines()));
        QCOMPARE(shown("List1D"), expected(a.defender.scored.Lines()));
        QCOMPARE(shown("List1"), expected(a.randomMoves.Lines()));
        QCOMPARE(shown("Undo"), expected(history()));
        // Two empty lists compare equal, so at least these two must have content for the
        // comparisons above to mean something.
        QVERIFY(!a.attacker.scored.empty() && !a.randomMoves.empty());

        // One more command with the lists already showing tests the other half: they have to
        // follow the game, not just be filled when they appear.
        f.window().Run(corvantis::ui::Command::MakeRedAutoMove);
        QCOMPARE(shown("List1A"), expected(a.attacker.scored.Lines()));
        QCOMPARE(shown("Undo"), expected(history()));

        // A click on a line of the history brings its position back.
        auto* undo = f.window().findChild<QListWidget*>(QStringLiteral("Undo"));
        // Kept as a copy, because bringing the position back may change the history it was read
        // from.
        const std::string top = f.game().Undo()[0].position;
        // The click goes to the viewport because visualItemRect gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(undo->viewport(), Qt::LeftButton, {},
                          undo->visualItemRect(undo->item(0)).center());
        QCOMPARE(f.game().EncodeBoardState(), top);
    }
};

CORVANTIS_UI_TEST_MAIN(CommandsTest)
#include "commands_test.moc"
