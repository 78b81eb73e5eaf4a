// A game in the window that is fair and always ends: the King's winning move is a move of the
// history, a computer King beside a corner must still step in, the third repetition draws, the
// history shows whole lines, stopping a recording keeps Redo, a level chosen while the computer
// thinks takes effect at once, and closing the window keeps the settings.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <random>
#include <vector>

#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/colour_list.h"
#include "ui/main/analysis_panel.h"

using corvantis::CellDefender;
using corvantis::ComputerSide;
using corvantis::GameEnding;
using corvantis::search::Level;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

Q_DECLARE_METATYPE(corvantis::ComputerSide)

namespace {

QString Banner(WindowFixture& f) {
    const QLabel* line = f.window().gameOverLine();
    return line->isVisible() ? line->text() : QString();
}

QString TopEventLine(WindowFixture& f) {
    return f.window().eventLog()->list(0);
}

// A legal move of the person's side, drawn at random.
std::array<int, 4> ARandomPersonMove(WindowFixture& f, std::mt19937& random) {
    const corvantis::Game& game = f.game();
    const int n = game.board().BoardRows, m = game.board().BoardCols;
    std::vector<std::array<int, 4>> moves;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= m; ++c)
            for (int tr = 1; tr <= n; ++tr)
                for (int tc = 1; tc <= m; ++tc)
                    if (game.IsLegalMove(game.PersonSide(), r, c, tr, tc))
                        moves.push_back({r, c, tr, tc});
    if (moves.empty()) return {0, 0, 0, 0};
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

}  // namespace

class FairGameTest : public QObject {
    Q_OBJECT

private slots:
    void theKingsWinningMoveIsAMoveOfTheHistory() {
        WindowFixture f;
        f.LoadRows({"H.K...H", ".......", ".......", "...a...", ".......", "d......", "H.....H"});
        const auto start = RowsOf(f.game());
        f.Drag(1, 3, 1, 1);
        QCOMPARE(f.game().Ending(), GameEnding::KingHome);
        QCOMPARE(TopEventLine(f), QStringLiteral("  King Move A3 > A1"));
        QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), 1);
        QVERIFY(f.window().findChild<QAction*>(QStringLiteral("mnuundo"))->isEnabled());
        // Undo takes back that move, and only that one: the King may win again.
        f.window().Run(Command::Undo);
        QCOMPARE(RowsOf(f.game()), start);
        QVERIFY(!f.game().GameOver());
        f.Drag(1, 3, 1, 1);
        QCOMPARE(f.game().Ending(), GameEnding::KingHome);
    }

    // The person on the attackers: the computer's King beside a corner has not won yet; it
    // steps in with its next move, which the person sees.
    void theComputersKingBesideACornerStepsIn() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        f.window().ChooseComputerSide(ComputerSide::Defenders);
        f.LoadRows({"H..Ka.H", ".......", ".......", "...a...", ".......", "..d....", "H.....H"});
        f.game().PlayDefenderMove(1, 4, 1, 2);  // as the computer plays it
        QVERIFY(!f.game().GameOver());
        QVERIFY(Banner(f).startsWith(QStringLiteral("Corvantis \u2013 Your move")));
        f.window().autoReplyBox()->setChecked(true);
        f.Drag(4, 4, 4, 5);
        QCOMPARE(f.game().Ending(), GameEnding::KingHome);
        QCOMPARE(TopEventLine(f), QStringLiteral("  King Move A2 > A1"));
        QCOMPARE(f.prompter.LastPrompt(),
                 QStringLiteral("King at Home !\nClick Reset to start a new game"));
        QVERIFY(Banner(f).startsWith(QStringLiteral("King at Home")));
    }

    void theThirdRepetitionDraws() {
        WindowFixture f;
        f.window().ChooseComputerSide(ComputerSide::Nobody);
        f.LoadRows({"H.....H", ".a.....", ".......", "...K...", ".....d.", ".......", "H..a..H"});
        for (int round = 0; round < 2; ++round) {
            f.Drag(5, 6, 6, 6);
            f.Drag(2, 2, 3, 2);
            f.Drag(6, 6, 5, 6);
            QVERIFY(!f.game().GameOver());
            f.Drag(3, 2, 2, 2);
        }
        QCOMPARE(f.game().Ending(), GameEnding::Repetition);
        QCOMPARE(Banner(f), QStringLiteral("Drawn: the same position has stood three times.\n"
                                           "Reset, Load or Undo to play on"));
        QVERIFY(!f.window().boardView()->isEnabled());
        f.window().Run(Command::Undo);
        QVERIFY(!f.game().GameOver());
        QCOMPARE(Banner(f), QStringLiteral("Corvantis \u2013 Red to move"));
    }

    void resignGivesTheGameAway() {
        WindowFixture f;
        f.window().findChild<QAction*>(QStringLiteral("mnuresign"))->trigger();
        QCOMPARE(f.game().Ending(), GameEnding::DefendersResigned);
        QVERIFY(Banner(f).startsWith(QStringLiteral("Green resigned: the attackers have won.")));
    }

    // Whole lines with scroll bars: every character of a line can be brought into view.
    void theHistoryShowsWholeLines() {
        WindowFixture f;
        f.window().show();
        f.window().resize(1500, 800);
        QListWidget* history = f.window().list(QStringLiteral("Undo"));
        f.Drag(4, 6, 4, 3);
        f.Drag(4, 3, 3, 3);
        QTRY_VERIFY(history->isVisible());
        QCOMPARE(history->count(), 4);
        const QString line = history->item(0)->text();
        QCOMPARE(line.size(), 125);
        const int lineWidth = history->fontMetrics().horizontalAdvance(line);
        QScrollBar* across = history->horizontalScrollBar();
        QVERIFY(history->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(across->maximum() + history->viewport()->width() >= lineWidth);
        // Several lines at once, the older ones a scroll away.
        QVERIFY(history->viewport()->height() >= 3 * history->fontMetrics().height());
        QVERIFY(history->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        history->setCurrentRow(2);
        QCOMPARE(history->currentRow(), 2);
    }

    void stoppingARecordingKeepsRedo() {
        WindowFixture f;
        f.window().recordBox()->click();
        QVERIFY(f.game().Recording());
        f.Drag(4, 6, 4, 3);
        f.window().Run(Command::Undo);
        QAction* redo = f.window().findChild<QAction*>(QStringLiteral("mnuredo"));
        QVERIFY(redo->isEnabled());
        f.window().recordBox()->click();
        QVERIFY(!f.game().Recording());
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(f.game().board().at(4, 3), CellDefender);
    }

    // Master would think five seconds a move; chosen while it thinks, Good plays within its own
    // budget.
    void aLevelChosenWhileTheComputerThinksTakesEffectAtOnce() {
        WindowFixture f;
        f.window().ChooseLevel(Level::Master);
        f.Drag(4, 6, 4, 3);
        QVERIFY(f.window().thinker().thinking());
        f.window().ChooseLevel(Level::Good);
        QVERIFY(Banner(f).startsWith(QStringLiteral("Corvantis \u2013 Good is thinking")));
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().thinker().thinking(), 3000);
        QTRY_COMPARE(f.game().Undo().size(), std::size_t{2});
    }

    // Board commands wait while the computer thinks, and say so.
    void commandsThatWaitSaySo() {
        WindowFixture f;
        f.window().ChooseLevel(Level::Good);
        f.window().setSearchLimits(corvantis::search::Limits{});
        f.Drag(4, 6, 4, 3);
        QVERIFY(f.window().thinker().thinking());
        for (const Command command : {Command::Undo, Command::ResetLayout, Command::LoadLayout}) {
            f.window().Run(command);
            QVERIFY(
                Banner(f).startsWith(QStringLiteral("Corvantis \u2013 The computer is thinking")));
        }
        f.window().Run(Command::MoveNow);
        QTRY_VERIFY(!f.window().thinker().thinking());
        QTRY_COMPARE(Banner(f), QStringLiteral("Corvantis \u2013 Your move (Green)"));
    }

    // Whole games against Strong, the person's moves dragged on the board at random: each ends
    // with a result. A minute or more each; run with CORVANTIS_WHOLE_GAMES=1.
    void wholeGamesAgainstStrongEnd_data() {
        QTest::addColumn<ComputerSide>("computer");
        QTest::newRow("Strong on the attackers") << ComputerSide::Attackers;
        QTest::newRow("Strong on the defenders") << ComputerSide::Defenders;
    }
    void wholeGamesAgainstStrongEnd() {
        if (qEnvironmentVariableIsEmpty("CORVANTIS_WHOLE_GAMES")) QSKIP("a long game");
        QFETCH(ComputerSide, computer);
        WindowFixture f;
        f.window().show();
        f.window().ChooseLevel(Level::Strong);
        f.window().ChooseComputerSide(computer);
        std::mt19937 random(7);
        int moves = 0;
        while (!f.game().GameOver() && moves < 600) {
            QTRY_VERIFY_WITH_TIMEOUT(!f.window().BoardLocked() || f.game().GameOver(), 30000);
            if (f.game().GameOver()) break;
            if (f.game().SideToMove() != f.game().PersonSide()) {
                QTest::qWait(20);
                continue;
            }
            const auto [r, c, tr, tc] = ARandomPersonMove(f, random);
            QVERIFY(r != 0);
            const std::size_t before = f.game().Undo().size();
            f.Drag(r, c, tr, tc);
            QVERIFY(f.game().Undo().size() > before);
            ++moves;
        }
        QVERIFY(f.game().GameOver());
        qInfo("%s after %zu moves: %s", QTest::currentDataTag(), f.game().Undo().size(),
              qPrintable(Banner(f).section(QLatin1Char('\n'), 0, 0)));
    }

    // Closing the window keeps what was changed since the start, as Exit does.
    void closingWritesTheSettings() {
        WindowFixture f;
        f.window().settings().GridStyle = 2;
        f.window().close();
        QFile config(f.file(QStringLiteral("corvantis.cfg")));
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(config.readAll().contains(" 2  1 "));
    }

    // The analysis area shows whole or not at all, and the log's markers keep their size.
    void theWindowShowsNothingCutAtAnySize() {
        WindowFixture f;
        f.window().show();
        auto* panel = f.window().analysisPanel();
        for (const int width : {520, 800, 1000, 1400, 1500, 1700}) {
            f.window().resize(width, 700);
            QTest::qWait(10);
            if (panel->isVisible()) {
                QVERIFY2(f.window().centralWidget()->rect().contains(panel->geometry()),
                         qPrintable(QString::number(width)));
            }
        }
        f.window().resize(1500, 800);
        QTRY_VERIFY(panel->isVisible());
        f.window().resize(900, 800);
        QTRY_VERIFY(!panel->isVisible());

        corvantis::ui::ColourList* log = f.window().eventLog();
        auto markerWidth = [log] {
            const QImage image = log->grab().toImage();
            const QColor marker = image.pixelColor(1, log->LineHeight() / 30);
            int x = 0;
            while (x < image.width() && image.pixelColor(x, log->LineHeight() / 30) == marker) ++x;
            return x;
        };
        f.window().resize(800, 700);
        QTest::qWait(10);
        const int wide = markerWidth();
        f.window().resize(400, 700);
        QTest::qWait(10);
        QCOMPARE(markerWidth(), wide);
        QVERIFY(wide >= 8);
    }
};

CORVANTIS_UI_TEST_MAIN(FairGameTest)
#include "fair_game_test.moc"
