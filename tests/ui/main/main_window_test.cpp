// The main window driven through its real widgets.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/support/full_disk.h"
#include "tests/support/position.h"
#include "tests/ui/modal_helper.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/box_control.h"
#include "ui/controls/colour_list.h"
#include "ui/controls/units.h"
#include "ui/main/editor_surface.h"

using corvantis::CellDefender;
using corvantis::CellEmpty;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

// Drives a whole window by mouse, keys and commands, then checks the game, the widgets, the
// scripted prompts and the files on disk against each other. Tests build their own WindowFixture,
// which gives them a window, a game and files to work on. A prompter takes the place of message
// boxes: answers are queued before the command that asks, and the prompts shown are read back
// afterwards. Where the computer's reply would blur a result, a test switches it off first. Files
// that start-up reads are changed on a fixture built with false, before the test calls Startup
// itself.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Index 0 is the newest line. An empty log gives an empty string, so a comparison fails
    // normally instead of asking the list for a line it lacks.
    static QString TopEventLine(WindowFixture& f) {
        return f.window().eventLog()->ListCount() ? f.window().eventLog()->list(0) : QString();
    }

    // The window's event log and history list show exactly the game's, newest first.
    static void CompareListsWithTheGame(WindowFixture& f, const char* when) {
        // Callers pass the stage just finished as `when`, which a failing check prints. A failed
        // QVERIFY2 returns from this helper only, so the calling test carries on after it.
        const corvantis::EventLog& log = f.game().eventLog();
        corvantis::ui::ColourList* shown = f.window().eventLog();
        // The sizes are compared before the loop, because the loop indexes both sides by the
        // game's count.
        QVERIFY2(static_cast<std::size_t>(shown->ListCount()) == log.size(), when);
        for (std::size_t i = 0; i < log.size(); ++i) {
            QVERIFY2(shown->list(static_cast<int>(i)) == QString::fromStdString(log[i].text), when);
        }
        const auto& history = f.game().Undo();
        QListWidget* undo = f.window().list(QStringLiteral("Undo"));
        QVERIFY2(static_cast<std::size_t>(undo->count()) == history.size(), when);
        for (std::size_t i = 0; i < history.size(); ++i) {
            QVERIFY2(undo->item(static_cast<int>(i))->text() ==
                         QString::fromStdString(history[i].position),
                     when);
        }
        // Row -1 is Qt's sign for no current item: refilling the history must not leave a line
        // selected.
        QVERIFY2(undo->currentRow() == -1, when);
    }

private slots:
    void startsOnTheDefaultLayout() {
        WindowFixture f;
        // The two leading spaces belong to the title.
        QCOMPARE(f.window().windowTitle(), QStringLiteral("  Corvantis"));
        QCOMPARE(f.window().layoutNameLabel()->text(), QStringLiteral("patf.txt"));
        QCOMPARE(TopEventLine(f), QStringLiteral("  Player 1 to move ..."));
        QCOMPARE(f.game().board().BoardRows, 11);
        // Start-up itself leaves a configuration file behind; the exit test that expects no
        // writing has to delete it first for that reason.
        QVERIFY(QFile::exists(f.file(QStringLiteral("corvantis.cfg"))));
        QVERIFY(f.window().autoReplyBox()->isChecked());
        // The analysis area lies beyond the window's width at start-up.
        QWidget* client = f.window().centralWidget();
        const QRect visible = client->rect();
        QVERIFY(visible.contains(f.window().boardView()->geometry()));
        // The list's corner is mapped into the central widget's coordinates, so that both
        // rectangles are measured from the same origin before they are compared.
        QListWidget* list1A = f.window().list(QStringLiteral("List1A"));
        QVERIFY(!visible.intersects(QRect(list1A->mapTo(client, QPoint()), list1A->size())));
        // The icon follows the first frame, at the sizes of title bars and task bars only.
        QTRY_VERIFY(!f.window().windowIcon().isNull());
        QCOMPARE(f.window().windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        // 256 is not among the sizes held, yet a request for it must still yield a picture; QIcon
        // serves it from a size it has.
        QVERIFY(!f.window().windowIcon().pixmap(QSize(256, 256)).isNull());
    }

    void dragOfADefenderMakesTheMove() {
        WindowFixture f;
        // With the reply off, the person's move stays the newest event line and the only history
        // entry.
        f.window().autoReplyBox()->setChecked(false);
        f.Drag(4, 6, 4, 3);
        QCOMPARE(f.game().board().at(4, 3), CellDefender);
        QCOMPARE(f.game().board().at(4, 6), CellEmpty);
        // The first number of a cell is its row, shown as a letter, and the second its column: (4,
        // 6) reads D6 and (4, 3) reads D3.
        QCOMPARE(TopEventLine(f), QStringLiteral("  Player 1 Move D6 > D3"));
        QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), 1);
    }

    void refusedDragsChangeNothing() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        const auto before = RowsOf(f.game());
        f.Drag(5, 6, 5, 6);   // onto itself
        f.Drag(4, 6, 4, 11);  // onto an occupied cell
        f.Drag(1, 4, 2, 4);   // an attacker
        // The king stands at (6, 4), so the centre (4, 4) is empty, and so is (4, 3) on the way
        // from the defender at (4, 2). Only the rule about the centre cell can refuse the next
        // drag.
        f.LoadRows({"H.....H", ".......", ".......", ".d.....", ".......", "...K...", "H.....H"});
        const auto open = RowsOf(f.game());
        f.Drag(4, 2, 4, 4);  // onto the centre cell
        QCOMPARE(RowsOf(f.game()), open);
        // Off the board: the pointer leaves and the release does nothing.
        corvantis::ui::BoardView* board = f.window().boardView();
        QTest::mousePress(board, Qt::LeftButton, {}, f.CellPoint(4, 2));
        QTest::mouseMove(board, QPoint(2, 2));
        QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(RowsOf(f.game()), open);
        // A drag that ends off the board must also clear its line and its marker, not just leave
        // the pieces alone.
        QVERIFY(!f.game().overlay().lineVisible);
        QVERIFY(!f.game().overlay().markerVisible);
        QVERIFY(before != open);
    }

    void kingHomeEndsTheGameUntilReset() {
        WindowFixture f;
        // The king at (1, 3) has one empty cell between it and the home corner (1, 1). The
        // defender at (6, 1) is there to try a move after the game has ended.
        f.LoadRows({"H.K...H", ".......", ".......", "...a...", ".......", "d......", "H.....H"});
        f.Drag(1, 3, 1, 1);
        QCOMPARE(f.prompter.LastPrompt(),
                 QStringLiteral("King at Home !\nClick Reset to start a new game"));
        QVERIFY(!f.game().BoardEnabled());
        const auto after = RowsOf(f.game());
        // This same drag is made twice: here the disabled board refuses it, and after the reset it
        // goes through, so the board's state alone makes the difference.
        f.Drag(6, 1, 6, 3);
        QCOMPARE(RowsOf(f.game()), after);
        // 6 is the message box's Yes and 7 its No. The answer has to be queued first, because the
        // command asks its question while it runs.
        f.prompter.answers = {6};
        f.window().Run(Command::ResetLayout);
        QCOMPARE(f.prompter.LastPrompt(), QStringLiteral("Reset layout?"));
        QVERIFY(f.game().BoardEnabled());
        f.Drag(6, 1, 6, 3);
        QCOMPARE(f.game().board().at(6, 3), CellDefender);
    }

    void undoTakesBackMovesOneByOneBetweenTwoPeople() {
        WindowFixture f;
        // With nobody played by the computer, both drags are a person's moves and each Undo takes
        // back one entry; against the computer one Undo takes back two.
        f.window().ChooseComputerSide(corvantis::ComputerSide::Nobody);
        const auto start = RowsOf(f.game());
        f.Drag(4, 6, 4, 3);
        f.Drag(1, 4, 2, 4);
        QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), 2);
        f.window().Run(Command::Undo);
        f.window().Run(Command::Undo);
        QCOMPARE(RowsOf(f.game()), start);
        QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), 0);
    }

    void eventLogAndHistoryFollowEveryChange() {
        WindowFixture f;
        f.classic().Seed(3);
        CompareListsWithTheGame(f, "start-up");
        // Six rounds of both sides give the log and the history enough entries to show a wrong
        // order or a missed line, captures included.
        for (int i = 0; i < 6; ++i) {
            f.window().Run(Command::MakeGreenAutoMove);
            f.window().Run(Command::MakeRedAutoMove);
        }
        CompareListsWithTheGame(f, "computer moves and captures");
        f.window().Run(Command::Undo);
        f.window().Run(Command::Undo);
        CompareListsWithTheGame(f, "undo");
        f.window().RestoreHistoryCommand(3);
        f.window().Run(Command::GreenRandom);
        CompareListsWithTheGame(f, "history line and a random move");
        // The load puts a board of five rows in place of the eleven-row one, so both lists have to
        // follow a new game and not just one more move.
        f.LoadRows({"H...H", ".a...", "..K..", "...d.", "H...H"});
        CompareListsWithTheGame(f, "a layout load");
        f.window().autoReplyBox()->setChecked(false);
        f.Drag(4, 4, 4, 5);
        CompareListsWithTheGame(f, "a person's move after the load");
    }

    void rightButtonLightsTheReach() {
        WindowFixture f;
        corvantis::ui::BoardView* board = f.window().boardView();
        // The pointer is brought over the piece before the button goes down, as a real mouse would
        // do.
        f.Hover(4, 6);
        QTest::mousePress(board, Qt::RightButton, {}, f.CellPoint(4, 6));
        QCOMPARE(f.game().litTargets().size(), f.game().reach().Targets(4, 6).size());
        // Without this check the comparison above would also hold for a piece with no moves, where
        // both counts are 0.
        QVERIFY(!f.game().litTargets().empty());
        QTest::mouseRelease(board, Qt::RightButton, {}, f.CellPoint(4, 6));
        QVERIFY(f.game().litTargets().empty());
    }

    void hoverReadOuts() {
        WindowFixture f;
        f.Hover(2, 3);
        // The index counts cells row by row from 1 on the eleven-column board: (2 - 1) * 11 + 3 =
        // 14.
        QCOMPARE(f.window().readOut(5)->text(), QStringLiteral("Index= 14 R= 2 C= 3 Who=-1"));
        QCOMPARE(f.window().readOut(1)->text(), QStringLiteral("Red  can move here"));
        // The Classic players' weights: the base weights of a fresh game.
        QCOMPARE(f.window().readOut(6)->text(), QStringLiteral("RA0= 10 RA= 0 : RD= 0"));
        // This cell holds a piece, so the read-out changes from who can move here to where the
        // piece can go. Only the start of the text is compared, which leaves the targets open.
        f.Hover(1, 4);
        QVERIFY(f.window().readOut(1)->text().startsWith(
            QStringLiteral("P= 1 this piece can move to ")));
        QCOMPARE(f.window().readOut(6)->text(), QStringLiteral("RA0= 400 RA= 0 : RD= 0"));
    }

    void exitAnsweredNoKeepsRunningAndWritesNothing() {
        WindowFixture f;
        // Start-up has already written this file. Once it is removed, finding it again after the
        // refused exit would prove that something was written.
        QFile::remove(f.file(QStringLiteral("corvantis.cfg")));
        f.prompter.answers = {7};
        f.window().Run(Command::Exit);
        QCOMPARE(f.prompter.LastPrompt(), QStringLiteral("Exit?"));
        QCOMPARE(f.prompter.LastStyle(), QStringLiteral("vbQuestion + vbYesNo"));
        QVERIFY(f.window().isVisible());
        QVERIFY(!QFile::exists(f.file(QStringLiteral("corvantis.cfg"))));
    }

    void exitAnsweredYesWritesTheSettings() {
        WindowFixture f;
        f.window().settings().GridStyle = 2;
        f.prompter.answers = {6};
        f.window().Run(Command::Exit);
        QVERIFY(!f.window().isVisible());
        QFile config(f.file(QStringLiteral("corvantis.cfg")));
        QVERIFY(config.open(QIODevice::ReadOnly));
        // The grid style leads the configuration's last line of numbers. The default line begins
        // \" 0  1 \", so a saved style of 2 makes it \" 2  1 \".
        QVERIFY(config.readAll().contains(" 2  1 "));
    }

    // Against the computer one Undo takes back its answer with the person's move, and the
    // person is to move again; no second green move is ever taken in the computer's turn.
    void computerAnswersAndUndoTakesBackBoth() {
        WindowFixture f;
        const auto start = RowsOf(f.game());
        f.Drag(4, 6, 4, 3);
        // The computer's answer is already in the history when Drag returns: one entry for the
        // person's move and one for the reply.
        QCOMPARE(f.game().Undo().size(), std::size_t{2});
        QVERIFY(TopEventLine(f).startsWith(QStringLiteral("  Player 2 Move ")));
        QVERIFY(f.game().BoardEnabled());
        const auto answered = RowsOf(f.game());
        f.window().Run(Command::Undo);
        QCOMPARE(RowsOf(f.game()), start);
        QCOMPARE(f.game().Undo().size(), std::size_t{0});
        QCOMPARE(f.game().SideToMove(), CellDefender);
        // Redo brings back both entries as well, so the turn returns to the person and not to the
        // computer.
        f.window().Run(Command::Redo);
        QCOMPARE(RowsOf(f.game()), answered);
        QCOMPARE(f.game().SideToMove(), CellDefender);

        // Undone by the console's one-move step, the computer's turn comes back: Green's pieces
        // stay where they are, and Move now lets the computer play.
        f.game().UndoLastMove();
        // The step on the game itself removes only the computer's answer. One entry is left and
        // the attackers are to move, a state that the window's own Undo does not stop at.
        QCOMPARE(f.game().SideToMove(), corvantis::CellAttacker);
        const auto waiting = RowsOf(f.game());
        f.Drag(4, 3, 3, 3);
        QCOMPARE(RowsOf(f.game()), waiting);
        QVERIFY(f.window().gameOverLine()->text().contains(QStringLiteral("Ctrl+M")));
        f.window().Run(Command::MoveNow);
        QCOMPARE(f.game().SideToMove(), CellDefender);
        // The person's move that stayed and the computer's new one make two entries again.
        QCOMPARE(f.game().Undo().size(), std::size_t{2});
    }

    void recordingWritesEveryPositionUntilStopped() {
        WindowFixture f;
        f.window().recordBox()->click();
        QVERIFY(f.game().Recording());
        const QString started = f.prompter.LastPrompt();
        // In the user's data folder, made for it, whatever the current folder.
        QVERIFY(started.startsWith(QStringLiteral("Start recording moves to file:\n") +
                                   f.dataFolder() + QStringLiteral("/moveslogfile")));
        // The prompt's first line is the message and the rest is the path, so the log is opened by
        // the name the player was told.
        const QString log = started.section(QLatin1Char('\n'), 1);
        f.Drag(4, 6, 4, 3);
        f.Drag(8, 6, 8, 3);
        f.Drag(6, 4, 7, 4);
        f.window().recordBox()->click();
        QVERIFY(!f.game().Recording());
        QVERIFY(f.prompter.LastPrompt().startsWith(
            QStringLiteral("Recoding of moves stopped, log is in file:")));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Three drags and three computer answers account for six of the positions; the log holds
        // one more than the moves made.
        QCOMPARE(lines.size(), 8);  // seven positions and the empty piece after the last line end
        file.close();
        // Moves after recording stopped leave the log as it is.
        f.window().autoReplyBox()->setChecked(false);
        f.Drag(5, 5, 5, 2);
        // The file was closed after the first reading, so this opens it afresh and sees whatever
        // the later moves might have added.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().split('\n').size(), 8);
    }

    void editorClicksAndFinish() {
        WindowFixture f;
        f.LoadRows({"H.a.H", ".....", "..K..", "...d.", "H...H"});
        QTest::mouseClick(f.window().toolButton(QStringLiteral("cmdedit")), Qt::LeftButton);
        QVERIFY(f.game().editorShowing);
        QWidget* surface = f.window().editor();
        QVERIFY(surface->isVisible());
        // Undo, Reset and Rec do nothing while editing.
        f.window().recordBox()->click();
        QVERIFY(!f.game().Recording());
        // Reset asks a question when it works, so an unchanged message count shows that it was
        // turned away before asking.
        const std::size_t messages = f.prompter.messages.size();
        f.window().Run(Command::ResetLayout);
        QCOMPARE(f.prompter.messages.size(), messages);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(surface, Qt::LeftButton, {}, f.CellPoint(2, 2));
        // The clicks trace to the rows compared below. Three left clicks bring the empty (2, 2)
        // round to empty again, and one makes (2, 4) a defender. The home corner (1, 1) stays as
        // it was. The right click sets the king on (4, 4) over the defender there, and his old
        // cell (3, 3) empties, so there is still one king.
        QTest::mouseClick(surface, Qt::LeftButton, {}, f.CellPoint(2, 4));
        QTest::mouseClick(surface, Qt::LeftButton, {}, f.CellPoint(1, 1));
        QTest::mouseClick(surface, Qt::RightButton, {}, f.CellPoint(4, 4));
        // The button that opened the editor also finishes it and puts the edited board into the
        // game.
        QTest::mouseClick(f.window().toolButton(QStringLiteral("cmdedit")), Qt::LeftButton);
        QVERIFY(!f.game().editorShowing);
        QVERIFY(!surface->isVisible());
        QCOMPARE(RowsOf(f.game()),
                 (std::vector<std::string>{"H.a.H", "...d.", ".....", "...K.", "H...H"}));
        // The program's own file holds the edit; the player sees the layout it came from.
        QVERIFY(f.window().settings().CurrentLayoutPath.ends_with("temporarylayout.txt"));
        QCOMPARE(f.window().layoutNameLabel()->text(), QStringLiteral("rows.txt (edited)"));
        QCOMPARE(f.window().layoutNameLabel()->toolTip(), QStringLiteral("rows.txt (edited)"));
        // Newest lines come first, so the last index is the oldest line: the load that began this
        // log.
        QCOMPARE(f.window().eventLog()->list(f.window().eventLog()->ListCount() - 1),
                 QStringLiteral("Loaded Layout: rows.txt (edited)"));
    }

    void menuColourFollowsTheScheme() {
        WindowFixture f;
        const QColor menu = corvantis::ui::ColourOf(f.window().schemeColours()[3]);
        QVERIFY(f.window().menuBar()->styleSheet().contains(menu.name()));
        // A scheme whose name says "default" leaves the menu bar alone at start-up ...
        WindowFixture g(false);
        QFile collection(g.file(QStringLiteral("all.col")));
        QVERIFY(collection.open(QIODevice::Append));
        collection.write(
            "MyDefault.col\n0;0;0\n255;255;255\n200;220;240\n1;2;3\n100;150;200\n0;0;0\n"
            "0;0;0\n0;0;0\n0;0;0\n0;0;0\n0;0;0\n0;0;0\n0;0;0\n");
        // Closing flushes the appended scheme to disk before Startup reads the collection.
        collection.close();
        QFile config(g.file(QStringLiteral("corvantis.cfg")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            "MyDefault.col\npatf.txt\nplayer00.ico\nplayer10.ico\nhome0.ico\nking0.ico\n"
            " 32768  128  8421504  0 \n 0  1  0  0  0 \n");
        config.close();
        QVERIFY(g.window().Startup());
        QCOMPARE(g.window().menuBar()->styleSheet(), QString());
        // ... but the options' trigger colours it.
        g.window().Run(Command::ApplySettings);
        // The menu colour is worked out from the scheme's 200;220;240 by adding 32 to each part
        // with 254 as the ceiling: 232, 252, and 272 held at 254. The scheme's own 1;2;3 does not
        // reach the menu bar.
        QVERIFY(g.window().menuBar()->styleSheet().contains(QColor(232, 252, 254).name()));
    }

    void optionsDefaultThenApplyReachesTheBoard() {
        WindowFixture f;
        // Both values are moved away from the defaults, so their return to 0 and 1 can only come
        // from the dialog.
        f.window().settings().GridStyle = 2;
        f.window().settings().ShowGridLetters = 0;
        bool shown = false;
        // OpenOptions does not return while its dialog is open, so the work on the dialog is
        // queued beforehand and runs inside that call.
        QTimer::singleShot(0, &f.window(), [&] {
            auto* dialog = f.window().findChild<QDialog*>(QStringLiteral("Form2"));
            QVERIFY(dialog);
            // The dialog pointer is captured by value because it is a local of the timer's
            // function, which may have ended when this runs. The test's own locals outlive the
            // call and can be taken by reference.
            corvantis::ui::test::WhenShown(dialog, [&, dialog] {
                shown = true;
                auto press = [dialog](const char* name) {
                    auto* button =
                        dialog->findChild<corvantis::ui::BoxControl*>(QString::fromLatin1(name));
                    QVERIFY(button);
                    QTest::mouseClick(button, Qt::LeftButton);
                };
                press("Reset");
                QCOMPARE(f.window().settings().GridStyle, 2);  // nothing before "Apply"
                press("Command1");
                press("Command2");
            });
        });
        f.window().Run(Command::OpenOptions);
        // A failed check inside the callbacks leaves only the callback. This flag makes sure the
        // dialog really appeared and was worked on.
        QVERIFY(shown);
        QCOMPARE(f.window().settings().GridStyle, 0);
        QCOMPARE(f.window().settings().ShowGridLetters, 1);
        QCOMPARE(f.window().settings().PieceDisplay, 1);
        // The board keeps its own look, so the stored settings alone would not show that the
        // change reached it.
        QVERIFY(f.window().boardView()->look().showGridLetters);
        QCOMPARE(f.window().boardView()->look().pieceDisplay, 1);
    }

    void escapeDropsTheDragAndMenusShowTheirKeys() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        const auto start = RowsOf(f.game());
        corvantis::ui::BoardView* board = f.window().boardView();
        QTest::mouseMove(board, f.CellPoint(4, 6));
        QTest::mousePress(board, Qt::LeftButton, {}, f.CellPoint(4, 6));
        QTest::mouseMove(board, f.CellPoint(4, 3));
        // The line proves that a drag was under way; otherwise Escape would have nothing to drop
        // and the test would pass for no reason.
        QVERIFY(f.game().overlay().lineVisible);
        QTest::keyClick(board, Qt::Key_Escape);
        QVERIFY(!f.game().overlay().lineVisible);
        // The button is still down after Escape, so its release over a cell the piece could reach
        // must not complete the move.
        QTest::mouseRelease(board, Qt::LeftButton, {}, f.CellPoint(4, 3));
        QCOMPARE(RowsOf(f.game()), start);
        auto shortcut = [&f](const char* name) {
            return f.window().findChild<QAction*>(QString::fromLatin1(name))->shortcut();
        };
        // Qt's standard keys are compared, not spelled-out ones, because they differ from platform
        // to platform.
        QCOMPARE(shortcut("mnuloadgame"), QKeySequence(QKeySequence::Open));
        QCOMPARE(shortcut("mnusavegame"), QKeySequence(QKeySequence::Save));
        QCOMPARE(shortcut("mnuhelp"), QKeySequence(QKeySequence::HelpContents));
        QCOMPARE(shortcut("cmdexit"), QKeySequence(QKeySequence::Quit));
    }

    void settingsSurviveARestartAndAFullDiskIsReported() {
        {
            WindowFixture f;
            f.window().settings().GridStyle = 1;
            f.window().settings().SchemeName = "ocean.col";
            f.prompter.answers = {6};
            f.window().Run(Command::Exit);
            // The next start in the same folder comes back with them.
            corvantis::ui::MainWindow again(f.folder(), &f.prompter);
            // A second window on the same folder reads what the first one saved, so the values
            // pass through the file and not through memory.
            QVERIFY(again.Startup());
            QCOMPARE(again.settings().GridStyle, 1);
            QCOMPARE(again.settings().SchemeName, std::string("ocean.col"));
        }
        WindowFixture f;
        QFile before(f.file(QStringLiteral("corvantis.cfg")));
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The file as start-up left it is kept, to be compared byte for byte after the failed
        // save.
        const QByteArray old = before.readAll();
        before.close();
        f.window().settings().GridStyle = 2;
        f.prompter.answers = {6};
        {
            // The full disk lasts for this block only, so it is over before the prompt and the
            // file are examined.
            const corvantis::testing::FullDisk full;
            f.window().Run(Command::Exit);
        }
        QVERIFY(f.prompter.LastPrompt().startsWith(QStringLiteral("Configuration file:\n")));
        QVERIFY(f.prompter.LastPrompt().endsWith(
            QStringLiteral("could not be accessed, options not saved")));
        QVERIFY(before.open(QIODevice::ReadOnly));
        // A save that fails must leave the earlier configuration whole, neither cut short nor
        // partly overwritten.
        QCOMPARE(before.readAll(), old);
    }

    void pressOnARankedMoveShowsIt() {
        WindowFixture f;
        f.window().Run(Command::GetAttackerRank);
        QListWidget* list1A = f.window().list(QStringLiteral("List1A"));
        QVERIFY(list1A->count() > 0);
        const QString line = list1A->item(0)->text();
        corvantis::MoveOverlay shown;
        // The move is shown only during the press and is gone once it returns, so the overlay is
        // copied from inside the pause. The hook refers to a local of this test and is therefore
        // removed right after the press.
        f.window().setPauseHook([&] { shown = f.game().overlay(); });
        // Item views take their mouse events on the viewport, and visualItemRect gives its
        // rectangle in the viewport's coordinates.
        QTest::mousePress(list1A->viewport(), Qt::LeftButton, {},
                          list1A->visualItemRect(list1A->item(0)).center());
        f.window().setPauseHook({});
        QTest::mouseRelease(list1A->viewport(), Qt::LeftButton, {},
                            list1A->visualItemRect(list1A->item(0)).center());
        QVERIFY(shown.lineVisible && shown.markerVisible);
        // The third field of the line, with runs of spaces skipped, holds the move, and the part
        // before '>' is its origin. The first two characters are the row and the last two the
        // column: an origin of 0406 would give row 4, column 6.
        const QString origin = line.section(QLatin1Char(' '), 2, 2, QString::SectionSkipEmpty)
                                   .section(QLatin1Char('>'), 0, 0);
        QCOMPARE(shown.lineFromRow, origin.left(2).toInt());
        QCOMPARE(shown.lineFromCol, origin.right(2).toInt());
        QVERIFY(!f.game().overlay().lineVisible);
        // Showing a ranked move is not playing it, so the history stays empty.
        QCOMPARE(f.game().Undo().size(), std::size_t{0});
    }

    void missingSchemeCollectionStopsTheProgram() {
        WindowFixture f(false);
        // The collection is removed after the fixture has laid out its files and before Startup
        // looks for it. Startup must then return false as well as tell the player why.
        QFile::remove(f.file(QStringLiteral("all.col")));
        QVERIFY(!f.window().Startup());
        QCOMPARE(f.prompter.LastPrompt(),
                 QStringLiteral("File: all.col is missing\nProgram cannot run without this file"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after the class
// is defined, or its meta-object code would be missing from the build.
CORVANTIS_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
