// Playing a game through the window: the lists keep the player's place as lines come, the end of
// a game is shown and can be taken back, Redo gives back what Undo took, and a replay names the
// log it shows.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/colour_list.h"
#include "ui/main/list_mirror.h"

using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

namespace {

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

QStringList LogLines(const corvantis::ui::ColourList* log) {
    QStringList lines;
    for (int i = 0; i < log->ListCount(); ++i) lines << log->list(i);
    return lines;
}

QAction* MenuAction(WindowFixture& f, const char* name) {
    return f.window().findChild<QAction*>(QString::fromLatin1(name));
}

void Press(WindowFixture& f, const char* caption) {
    QPushButton* button = f.window().analysisButton(QString::fromLatin1(caption));
    QVERIFY2(button, caption);
    button->click();
}

// Ways to end a game on a small board, each after one move that did not end it.
struct Ending {
    const char* name;
    std::vector<std::string> rows;
    void (*play)(WindowFixture&);
    const char* says;
};

// The line over the board says the game is over (while it goes on, it says whose move it is).
bool ShowsTheEnd(const QLabel* line) {
    return line->isVisible() && line->text().endsWith(QStringLiteral("to play on"));
}

const Ending kEndings[] = {
    {"King captured",
     {"H.aK.H", "...a..", "....a.", "...a..", "...d..", "H....H"},
     [](WindowFixture& f) {
         f.Drag(5, 4, 5, 2);
         f.game().PlayAttackerMove(3, 5, 1, 5);
     },
     "King Captured: the attackers have won."},
    {"King at Home",
     {"H.K...H", ".......", ".......", "...a...", ".......", "d......", "H.....H"},
     [](WindowFixture& f) {
         f.Drag(6, 1, 6, 3);
         if (f.game().SideToMove() == corvantis::CellAttacker) {
             f.game().PlayAttackerMove(4, 4, 4, 5);
         }
         f.Drag(1, 3, 1, 1);
     },
     "King at Home: the defenders have won."},
};

}  // namespace

class PlayOnTest : public QObject {
    Q_OBJECT

private slots:
    // The event log adds each line as the list's own add does: a player who has scrolled back
    // and picked a line keeps both, the same line picked and the same lines in view.
    void theEventLogKeepsItsViewAndSelection() {
        WindowFixture f;
        f.classic().Seed(1);
        for (int i = 0; i < 4; ++i) {
            Press(f, "MakeGreenAutoMove");
            Press(f, "MakeRedAutoMove");
        }
        corvantis::ui::ColourList* log = f.window().eventLog();
        QVERIFY(log->ListCount() >= 9);
        QVERIFY2(log->LineHeight() > 0, "measured when the log was cleared: markers show");
        QWidget* down = log->childAt(log->width() - 3, log->height() - 3);
        QVERIFY(down);
        QTest::mouseClick(down, Qt::LeftButton);
        QTest::mouseClick(down, Qt::LeftButton);
        QWidget* surface = log->childAt(10, 2);
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(10, 2));
        QCOMPARE(log->TopIndex(), 2);
        QCOMPARE(log->ListIndex(), 2);
        const QString firstInView = log->list(log->TopIndex());
        const QString picked = log->list(log->ListIndex());
        const int count = log->ListCount();
        Press(f, "MakeGreenAutoMove");
        QVERIFY(log->ListCount() > count);
        QCOMPARE(log->list(log->TopIndex()), firstInView);
        QCOMPARE(log->list(log->ListIndex()), picked);
    }

    // The history list keeps the line the player picked, whatever comes on top of it.
    void theHistoryKeepsThePickedLine() {
        WindowFixture f;
        f.window().ChooseComputerSide(corvantis::ComputerSide::Nobody);
        f.Drag(4, 6, 4, 3);
        f.Drag(1, 4, 2, 4);
        QListWidget* history = f.window().list(QStringLiteral("Undo"));
        history->setCurrentRow(1);
        const QString picked = history->currentItem()->text();
        f.Drag(5, 5, 5, 2);
        QCOMPARE(history->count(), 3);
        QVERIFY(history->currentItem());
        QCOMPARE(history->currentItem()->text(), picked);
    }

    // The lists change only the lines that changed: the others stay the same items, the
    // selection stays on its line, and a list scrolled back keeps its first line in view.
    void listsChangeOnlyWhatChanged_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("kept");  // lines of `before` that survive, from each end
        auto lines = [](const char* prefix, int from, int to) {
            QStringList list;
            for (int i = from; i < to; ++i) list << QStringLiteral("%1%2").arg(prefix).arg(i, 3);
            return list;
        };
        const QStringList forty = lines("line ", 0, 40);
        QTest::newRow("new line on top")
            << forty << QStringList{QStringLiteral("new")} + forty << 40;
        QTest::newRow("line taken off the top") << forty << forty.mid(1) << 39;
        QTest::newRow("middle replaced")
            << forty << forty.mid(0, 10) + lines("other ", 0, 5) + forty.mid(30) << 20;
        QTest::newRow("all new") << forty << lines("other ", 0, 40) << 0;
    }
    void listsChangeOnlyWhatChanged() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, kept);
        QListWidget list;
        list.resize(200, 120);
        list.show();
        list.addItems(before);
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.scrollToItem(list.item(35), QAbstractItemView::PositionAtTop);
        QListWidgetItem* firstShown = list.itemAt(1, 1);
        QListWidgetItem* last = list.item(list.count() - 1);
        list.setCurrentItem(last);
        std::vector<std::string> lines;
        for (const QString& line : after) lines.push_back(line.toStdString());
        corvantis::ui::MirrorLines(&list, lines);
        QCOMPARE(Lines(&list), after);
        if (kept > 0) {
            QCOMPARE(list.item(list.count() - 1), last);
            QCOMPARE(list.currentItem(), last);
            QCOMPARE(list.itemAt(1, 1), firstShown);
        }
    }

    // The history and the event log add what is new on top without comparing the older lines;
    // when the game's list changed in another way since it was last shown (a line taken off, a
    // list cleared), the view follows it whole, even where the count alone would look like one
    // new line.
    void newestFirstListsFollowEveryKindOfChange() {
        using corvantis::EventLine;
        using corvantis::Game;
        QListWidget widget;
        corvantis::ui::ColourList log;
        Game::History history;
        corvantis::EventLog events;
        corvantis::ui::HistoryMirror historyMirror(&widget);
        corvantis::ui::EventLogMirror logMirror(&log);
        auto add = [&](const char* text) {
            history.InsertFirst({text, {}});
            events.InsertFirst({text, 0, 1});
        };
        auto takeTop = [&] {
            history.RemoveAt(0);
            events.RemoveAt(0);
        };
        auto show = [&](const QStringList& expected, const char* when) {
            historyMirror.Show(history);
            logMirror.Show(events);
            QCOMPARE(Lines(&widget), expected);
            QVERIFY2(LogLines(&log) == expected, when);
        };
        add("a");
        add("b");
        show({"b", "a"}, "first lines");
        add("c");
        show({"c", "b", "a"}, "one new line");
        add("d");
        add("e");
        show({"e", "d", "c", "b", "a"}, "two new lines");
        takeTop();
        show({"d", "c", "b", "a"}, "the top taken off");
        takeTop();
        add("x");
        add("y");
        show({"y", "x", "c", "b", "a"}, "the top taken off and two new lines");
        history.Clear();
        events.Clear();
        for (const char* text : {"p", "q", "r", "s", "t", "u"}) add(text);
        show({"u", "t", "s", "r", "q", "p"}, "cleared and refilled with one line more");
    }

    void theEndIsShownAndOnlyUndoOrALoadPlaysOn_data() {
        QTest::addColumn<int>("ending");
        for (int i = 0; i < int(std::size(kEndings)); ++i) QTest::newRow(kEndings[i].name) << i;
    }
    void theEndIsShownAndOnlyUndoOrALoadPlaysOn() {
        QFETCH(int, ending);
        const Ending& e = kEndings[ending];
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        f.LoadRows(e.rows);
        QLabel* line = f.window().gameOverLine();
        QVERIFY(!ShowsTheEnd(line));
        e.play(f);
        QVERIFY(f.game().GameOver());
        QVERIFY(ShowsTheEnd(line));
        QCOMPARE(line->text(),
                 QString::fromLatin1(e.says) + QStringLiteral("\nReset, Load or Undo to play on"));
        QVERIFY(!f.window().boardView()->isEnabled());
        QVERIFY(f.window().boardView()->rect().contains(line->geometry()));

        // No button makes a move now; ranking still works.
        const auto over = RowsOf(f.game());
        const std::size_t history = f.game().Undo().size();
        const std::size_t messages = f.prompter.messages.size();
        for (const char* caption : {"MakeRedAutoMove", "MakeGreenAutoMove", "GreenRandom",
                                    "RedRandom", "Red/GreenRandom", "AutoGame"}) {
            Press(f, caption);
            QCOMPARE(RowsOf(f.game()), over);
            QCOMPARE(f.game().Undo().size(), history);
        }
        f.Drag(4, 4, 4, 5);
        QCOMPARE(RowsOf(f.game()), over);
        QCOMPARE(f.prompter.messages.size(), messages);
        Press(f, "GetAttackerRank");
        QVERIFY(f.window().list(QStringLiteral("List2A"))->count() > 0);

        // Undo brings back the person's last turn: play goes on.
        MenuAction(f, "mnuundo")->trigger();
        QVERIFY(!f.game().GameOver());
        QVERIFY(!ShowsTheEnd(line));
        QVERIFY(f.window().boardView()->isEnabled());
        MenuAction(f, "mnuredo")->trigger();
        QVERIFY(ShowsTheEnd(line));
        QCOMPARE(RowsOf(f.game()), over);
        MenuAction(f, "mnuundo")->trigger();
        const auto live = RowsOf(f.game());
        Press(f, "MakeRedAutoMove");
        QVERIFY(RowsOf(f.game()) != live);

        // A history click does as much, and a load ends what is over as well.
        f.window().RestoreHistoryCommand(0);
        QVERIFY(!ShowsTheEnd(line));
        e.play(f);
        QVERIFY(ShowsTheEnd(line));
        f.prompter.answers = {corvantis::kAnswerYes};
        f.window().Run(Command::ResetLayout);
        QVERIFY(!ShowsTheEnd(line));
        QVERIFY(f.window().boardView()->isEnabled());
    }

    // Undo three moves, redo them: the same position, history and log; a new move after an
    // undo leaves nothing to redo.
    void redoGivesBackWhatUndoTook() {
        WindowFixture f;
        f.window().ChooseComputerSide(corvantis::ComputerSide::Nobody);
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        QListWidget* history = f.window().list(QStringLiteral("Undo"));
        QAction* redo = MenuAction(f, "mnuredo");
        QVERIFY(!redo->isEnabled());
        const auto start = RowsOf(f.game());
        f.Drag(4, 6, 4, 3);
        f.Drag(1, 4, 2, 4);
        f.Drag(5, 5, 5, 2);
        const auto end = RowsOf(f.game());
        const QStringList endHistory = Lines(history);
        const QStringList endLog = LogLines(f.window().eventLog());
        QCOMPARE(endHistory.size(), 3);
        // The desktop's own undo key; Ctrl+Y and Ctrl+Shift+Z redo whatever the desktop knows.
        const QKeySequence undoKey = QKeySequence::keyBindings(QKeySequence::Undo).front();
        for (int i = 0; i < 3; ++i) QTest::keySequence(&f.window(), undoKey);
        QCOMPARE(RowsOf(f.game()), start);
        QCOMPARE(history->count(), 0);
        QVERIFY(redo->isEnabled());
        QTest::keyClick(&f.window(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(&f.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keySequence(&f.window(), QKeySequence::keyBindings(QKeySequence::Redo).front());
        QCOMPARE(RowsOf(f.game()), end);
        QCOMPARE(Lines(history), endHistory);
        QCOMPARE(LogLines(f.window().eventLog()), endLog);
        QVERIFY(!redo->isEnabled());

        MenuAction(f, "mnuundo")->trigger();
        QVERIFY(redo->isEnabled());
        f.Drag(4, 3, 4, 4);
        QVERIFY(!redo->isEnabled());
        const auto moved = RowsOf(f.game());
        redo->trigger();
        QCOMPARE(RowsOf(f.game()), moved);
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
            QVERIFY(redo->shortcuts().contains(key));
        QCOMPARE(MenuAction(f, "mnuundo")->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::Undo));
    }

    // Every step of a replay shows the log's name, as loading a layout shows the layout's.
    void aReplayNamesTheLogItShows() {
        WindowFixture f;
        const QString log = f.file(QStringLiteral("moveslogfile01010101.txt"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line = f.game().LayoutLine().c_str();
        file.write(line + "\n" + line + "\n");
        file.close();
        QStringList shown;
        f.prompter.onMessage = [&](const QString& prompt) {
            if (prompt.startsWith(QStringLiteral("Step")))
                shown << f.window().layoutNameLabel()->text();
        };
        f.prompter.answers = {corvantis::kAnswerNo, corvantis::kAnswerNo};
        f.prompter.files = {log};
        f.window().Run(Command::ReplayMovesLog);
        QCOMPARE(shown, (QStringList{QStringLiteral("moveslogfile01010101.txt"),
                                     QStringLiteral("moveslogfile01010101.txt")}));
        // Back on the position from before, kept in the program's own file: the player sees the
        // name of the layout it was, on the label, in the event log and after a restart.
        QCOMPARE(f.window().layoutNameLabel()->text(), QStringLiteral("patf.txt"));
        const corvantis::ui::ColourList* events = f.window().eventLog();
        QCOMPARE(events->list(events->ListCount() - 1), QStringLiteral("Loaded Layout: patf.txt"));
        QVERIFY(f.window().settings().CurrentLayoutPath.ends_with("templayout.txt"));
        corvantis::ui::MainWindow again(f.folder(), &f.prompter, f.folder());
        f.window().close();
        QVERIFY(again.Startup());
        QCOMPARE(again.layoutNameLabel()->text(), QStringLiteral("patf.txt"));
    }
};

CORVANTIS_UI_TEST_MAIN(PlayOnTest)
#include "play_on_test.moc"
