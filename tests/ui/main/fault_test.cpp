// Commands pressed at the wrong moment, and the window closed in the middle of things: nothing
// crashes, no board change slips in, and the position stays consistent.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "engine/consistency.h"
#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/box_control.h"

using corvantis::PositionProblem;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

namespace {

// Every command of the top row, the menus (but the windows of their own) and the analysis area.
void PressEverything(WindowFixture& f, bool includingAutoGame) {
    corvantis::ui::MainWindow& w = f.window();
    for (const char* name :
         {"cmdloadlog", "cmdedit", "cmdload", "cmdsave", "cmdreset", "cmdundo"}) {
        // A name for which the window has no button gives null and is passed over, so the sweep
        // carries on with the others.
        if (corvantis::ui::BoxControl* button = w.toolButton(QString::fromLatin1(name))) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    w.recordBox()->click();
    for (QAction* action : w.menuBar()->actions()) {
        for (QAction* item : action->menu()->actions()) {
            const QString name = item->objectName();
            if (name == QStringLiteral("cmdexit") || name == QStringLiteral("mnuoptions") ||
                name == QStringLiteral("mnuhelp") || name == QStringLiteral("mnuabout") ||
                item->isSeparator()) {
                continue;
            }
            item->trigger();
        }
    }
    // findChildren searches the whole window, so a push button added later is pressed too without
    // a change here.
    for (QPushButton* button : w.findChildren<QPushButton*>()) {
        // A press of AutoGame would stop an automatic game that is running, so the test of a
        // running game leaves it out and picks that moment itself.
        if (button->text() == QStringLiteral("AutoGame") && !includingAutoGame) continue;
        button->click();
    }
    w.RestoreHistoryCommand(0);
    f.Drag(4, 6, 4, 3);
}

// Counts moves by their lines in the event log. The tests set this against the size of the undo
// history, so a move that reached only one of the two shows up.
int MoveLines(WindowFixture& f) {
    int moves = 0;
    for (const corvantis::EventLine& line : f.game().eventLog()) {
        if (line.text.find(" Move ") != std::string::npos) ++moves;
    }
    return moves;
}

}  // namespace

// Commands are pressed, or the window closed, from a hook or prompt callback while the outer
// action is still unfinished. Each test then asks PositionProblem about the position that is left
// and expects no complaint.
class FaultTest : public QObject {
    Q_OBJECT

private slots:
    void commandsWhileACaptureIsShown() {
        WindowFixture f;
        // Without an automatic reply the drag below is the only move, which makes one undo entry
        // and one log line the right counts.
        f.window().autoReplyBox()->setChecked(false);
        f.LoadRows({"H.......H", ".........", ".da.d....", ".........", "....K....", ".........",
                    ".........", "...d.....", "H.......H"});
        // Names for file prompts that the presses might open. Nothing may be written as saved.txt,
        // which is checked at the end.
        f.prompter.files = {f.file(QStringLiteral("patf.txt")), f.file(QStringLiteral("saved.txt")),
                            f.file(QStringLiteral("patf.txt"))};
        int pauses = 0;
        f.window().setPauseHook([&] {
            // The counter goes up before the presses start, so a pause caused by one of them would
            // find it above zero and not begin a second sweep inside the first.
            if (pauses++ == 0) PressEverything(f, true);
        });
        f.Drag(8, 4, 3, 4);  // encloses the attacker on C3 against the defender on C2
        f.window().setPauseHook({});
        QVERIFY(pauses > 0);
        // Index 2 is row 3: it was .da.d.... and has lost the attacker in column 3 and gained the
        // defender dragged to column 4.
        QCOMPARE(QString::fromStdString(RowsOf(f.game())[2]), QStringLiteral(".d.dd...."));
        QCOMPARE(f.game().Undo().size(), std::size_t{1});
        QCOMPARE(MoveLines(f), 1);
        QVERIFY(!QFile::exists(f.file(QStringLiteral("saved.txt"))));
        QCOMPARE(QString::fromStdString(PositionProblem(f.game())), QString());
    }

    void commandsWhileTheComputerMoveIsShown() {
        WindowFixture f;
        f.prompter.files = {f.file(QStringLiteral("patf.txt"))};
        int pauses = 0;
        f.window().setPauseHook([&] {
            if (pauses++ == 0) PressEverything(f, true);
        });
        f.window().analysisButton(QStringLiteral("MakeRedAutoMove"))->click();
        f.window().setPauseHook({});
        QVERIFY(pauses > 0);
        QCOMPARE(f.game().Undo().size(), std::size_t{1});
        QCOMPARE(MoveLines(f), 1);
        QVERIFY(f.game().BoardEnabled());
        QCOMPARE(QString::fromStdString(PositionProblem(f.game())), QString());
    }

    void commandsWhileTheAutomaticGameRuns() {
        WindowFixture f;
        int pauses = 0;
        f.window().setPauseHook([&] {
            ++pauses;
            PressEverything(f, false);
            // The second press of "AutoGame" stops it.
            if (pauses == 12) f.window().analysisButton(QStringLiteral("AutoGame"))->click();
        });
        // The click returns only when the automatic game is over, so the hook can be cleared and
        // the result checked straight after it.
        f.window().analysisButton(QStringLiteral("AutoGame"))->click();
        f.window().setPauseHook({});
        QVERIFY(!f.classic().autoGame().Running());
        QVERIFY(pauses >= 12);
        // The length of an automatic game is not fixed here, so history and log are compared with
        // each other instead of with a number.
        QCOMPARE(static_cast<int>(f.game().Undo().size()), MoveLines(f));
        QCOMPARE(QString::fromStdString(PositionProblem(f.game())), QString());
    }

    void closedDuringAPause() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        // Closes the window from within its own move, so the rest of that move runs in a window
        // already closed.
        f.window().setPauseHook([&] { f.window().close(); });
        f.window().analysisButton(QStringLiteral("MakeGreenAutoMove"))->click();
        QVERIFY(f.window().closing());
        QVERIFY(!f.window().isVisible());
        QCOMPARE(QString::fromStdString(PositionProblem(f.game())), QString());
    }

    void closedDuringAReplayQuestion() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        const auto before = RowsOf(f.game());
        f.prompter.files = {f.file(QStringLiteral("hnefatafl13.txt"))};
        // The question open when the program closes answers as if closed through its frame.
        f.prompter.answers = {corvantis::kAnswerCancel};
        f.prompter.onMessage = [&](const QString& prompt) {
            if (prompt.startsWith(QStringLiteral("Step"))) f.window().close();
        };
        f.window().Run(Command::ReplayMovesLog);
        QVERIFY(f.window().closing());
        QCOMPARE(RowsOf(f.game()), before);
        QCOMPARE(QString::fromStdString(PositionProblem(f.game())), QString());
    }

    void closedDuringTheAutomaticGame() {
        WindowFixture f;
        int pauses = 0;
        f.window().setPauseHook([&] {
            if (++pauses == 5) f.window().close();
        });
        f.window().analysisButton(QStringLiteral("AutoGame"))->click();
        QVERIFY(!f.classic().autoGame().Running());
        // Exactly five: once the fifth pause has closed the window, the game may not reach
        // another.
        QCOMPARE(pauses, 5);
        QCOMPARE(QString::fromStdString(PositionProblem(f.game())), QString());
    }
};

CORVANTIS_UI_TEST_MAIN(FaultTest)
#include "fault_test.moc"
