// The Level menu as a player uses it: a searching level thinks while the window goes on, Move
// now plays what it has found, closing ends the search at once, the person may play the
// attackers or share the board with another person, a hint moves nothing, and the choices
// outlive the window.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <array>

#include "files/play_choices.h"
#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/colour_list.h"
#include "ui/main/game_over_banner.h"

using corvantis::CellAttacker;
using corvantis::CellDefender;
using corvantis::ComputerSide;
using corvantis::search::Level;
using corvantis::search::Limits;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

namespace {

// A search that ends only when told to.
Limits Endless() {
    return Limits{};
}
// One that is over at once, and finds the same move every time.
Limits Shallow() {
    Limits limits;
    limits.depth = 2;
    return limits;
}

QString Status(WindowFixture& f) {
    const QLabel* line = f.window().gameOverLine();
    return line->isVisible() ? line->text() : QString();
}

// The first legal move of the person's side, in board order.
std::array<int, 4> APersonMove(WindowFixture& f) {
    const corvantis::Game& game = f.game();
    const int n = game.board().BoardRows, m = game.board().BoardCols;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= m; ++c)
            for (int tr = 1; tr <= n; ++tr)
                for (int tc = 1; tc <= m; ++tc)
                    if (game.IsLegalMove(game.PersonSide(), r, c, tr, tc)) return {r, c, tr, tc};
    return {0, 0, 0, 0};
}

// The person's first move, answered at `level` by a search that ends only when told to.
void ThinkEndlessly(WindowFixture& f, Level level) {
    f.window().ChooseLevel(level);
    f.window().setSearchLimits(Endless());
    f.Drag(4, 6, 3, 6);
    QVERIFY(f.window().thinker().thinking());
}

bool LogHolds(WindowFixture& f, const QString& text) {
    for (int i = 0; i < f.window().eventLog()->ListCount(); ++i) {
        if (f.window().eventLog()->list(i).contains(text)) return true;
    }
    return false;
}

}  // namespace

class LevelTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowGoesOnWhileTheComputerThinksAndMoveNowPlays() {
        WindowFixture f;
        ThinkEndlessly(f, Level::Master);
        QCOMPARE(f.game().Undo().size(), 1u);

        // Timers fire, the depth reached shows over the board, and board commands wait.
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(5);
        QTRY_VERIFY(ticks >= 3);
        QTRY_VERIFY(Status(f).contains(QStringLiteral("depth")));
        QVERIFY(Status(f).startsWith(QStringLiteral("Corvantis \u2013 Master is thinking")));
        f.window().Run(Command::Undo);
        f.window().Run(Command::ResetLayout);
        f.window().Run(Command::MakeRedAutoMove);
        f.Drag(4, 7, 3, 7);
        QCOMPARE(f.game().Undo().size(), 1u);
        QVERIFY(f.window().thinker().thinking());

        // The endless search ends only on Move now, and its move is played as Classic's are.
        // Move now stops the iteration under way: it comes while the eighth runs, which takes
        // seconds from this position (2.3 million nodes), and the search ends long before.
        QTRY_VERIFY_WITH_TIMEOUT(f.window().thinker().progress().depth >= 7, 120000);
        f.window().Run(Command::MoveNow);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().thinker().thinking(), 2000);
        QTRY_VERIFY(f.game().SideToMove() == CellDefender && !f.game().Busy());
        QCOMPARE(f.game().Undo().size(), 2u);
        QVERIFY(LogHolds(f, QStringLiteral("Player 2 Move")));
        QCOMPARE(Status(f), QStringLiteral("Corvantis \u2013 Your move (Green)"));
        // The board takes the person's moves again.
        const auto [r, c, tr, tc] = APersonMove(f);
        f.Drag(r, c, tr, tc);
        QTRY_VERIFY(f.game().Undo().size() >= 3u);
    }

    void anotherSideForTheComputerDropsItsThinking() {
        WindowFixture f;
        ThinkEndlessly(f, Level::Good);
        QAction* moveNow = f.window().findChild<QAction*>(QStringLiteral("mnumovenow"));
        QVERIFY(moveNow->isEnabled());
        // The attackers it was thinking for are the person's now: nothing is played for them.
        f.window().ChooseComputerSide(ComputerSide::Defenders);
        QVERIFY(!f.window().thinker().thinking());
        QVERIFY(!moveNow->isEnabled());
        QTest::qWait(20);
        QCOMPARE(f.game().Undo().size(), 1u);
        QCOMPARE(f.game().SideToMove(), CellAttacker);
        const auto [r, c, tr, tc] = APersonMove(f);
        f.Drag(r, c, tr, tc);
        QCOMPARE(f.game().Undo().size(), 2u);
        // And the defenders' answer is thought about in its turn.
        QVERIFY(f.window().thinker().thinking());
        f.window().Run(Command::MoveNow);
        QTRY_COMPARE(f.game().SideToMove(), CellAttacker);
    }

    void closingDuringASearchEndsItAtOnceAndPlaysNothing() {
        WindowFixture f;
        ThinkEndlessly(f, Level::Strong);
        const auto rows = RowsOf(f.game());
        // Were the search not stopped, closing would wait for it for ever.
        f.window().close();
        QVERIFY(!f.window().thinker().thinking());
        QTest::qWait(20);
        QCOMPARE(RowsOf(f.game()), rows);
        QCOMPARE(f.game().Undo().size(), 1u);
    }

    void thePersonPlaysTheAttackers() {
        WindowFixture f;
        f.window().setSearchLimits(Shallow());
        for (const Level level : {Level::Classic, Level::Good}) {
            f.window().ChooseLevel(level);
            f.window().Run(Command::ResetLayout);
            f.window().ChooseComputerSide(ComputerSide::Defenders);
            // The defenders move first: the computer does, without being asked.
            QTRY_COMPARE(f.game().Undo().size(), 1u);
            QTRY_VERIFY(!f.window().thinker().thinking());
            QCOMPARE(f.game().SideToMove(), CellAttacker);
            // A defender is not the person's to move now; an attacker is, and is answered.
            const auto before = RowsOf(f.game());
            f.Drag(6, 5, 3, 5);
            QCOMPARE(RowsOf(f.game()), before);
            // The Classic defender's first move is seeded from the clock and may block the usual
            // opening, so the person's move is the first one it left open.
            const auto [r, c, tr, tc] = APersonMove(f);
            // Classic answers within the drag and may step into the cell just left, so the
            // history, not the board, shows that the move was taken and answered.
            f.Drag(r, c, tr, tc);
            QTRY_COMPARE(f.game().Undo().size(), 3u);
            QTRY_VERIFY(!f.window().thinker().thinking());
            QCOMPARE(f.game().SideToMove(), CellAttacker);
            f.window().ChooseComputerSide(ComputerSide::Attackers);
        }
    }

    void twoPeopleTakeTurns() {
        WindowFixture f;
        f.window().ChooseComputerSide(ComputerSide::Nobody);
        QCOMPARE(Status(f), QStringLiteral("Corvantis \u2013 Green to move"));
        const auto start = RowsOf(f.game());
        f.Drag(1, 4, 3, 4);  // red, out of turn
        QCOMPARE(RowsOf(f.game()), start);
        f.Drag(4, 6, 3, 6);  // green
        QCOMPARE(Status(f), QStringLiteral("Corvantis \u2013 Red to move"));
        f.Drag(3, 6, 3, 7);  // green again
        QCOMPARE(f.game().board().at(3, 6), CellDefender);
        f.Drag(1, 4, 3, 4);  // red
        QCOMPARE(f.game().board().at(3, 4), CellAttacker);
        QCOMPARE(Status(f), QStringLiteral("Corvantis \u2013 Green to move"));
        // Nobody answered either move.
        QTest::qWait(20);
        QCOMPARE(f.game().Undo().size(), 2u);
        f.window().Run(Command::Undo);
        QCOMPARE(Status(f), QStringLiteral("Corvantis \u2013 Red to move"));
    }

    void aHintShowsAMoveAndMakesNone() {
        WindowFixture f;
        f.window().setSearchLimits(Shallow());
        for (const ComputerSide side : {ComputerSide::Attackers, ComputerSide::Defenders}) {
            f.window().ChooseComputerSide(side);
            f.window().Run(Command::ResetLayout);
            QTRY_VERIFY(!f.game().ComputerIsDue() || f.game().Undo().size() == 1u);
            QTRY_VERIFY(!f.window().thinker().thinking());
            const auto rows = RowsOf(f.game());
            const std::size_t history = f.game().Undo().size();
            f.window().Run(Command::SuggestMove);
            QTRY_VERIFY(f.game().overlay().hintVisible);
            QVERIFY(!f.window().thinker().thinking());
            QCOMPARE(RowsOf(f.game()), rows);
            QCOMPARE(f.game().Undo().size(), history);
            const auto& o = f.game().overlay();
            QVERIFY(f.game().IsLegalMove(f.game().PersonSide(), o.hintFromRow, o.hintFromCol,
                                         o.hintToRow, o.hintToCol));
            QVERIFY(Status(f).startsWith(QStringLiteral("Corvantis \u2013 Suggested move: ")));
            // The suggested move can be dragged, and the hint goes with the drag.
            const int toRow = o.hintToRow, toCol = o.hintToCol;
            f.game().SetAutoReply(false);
            f.Drag(o.hintFromRow, o.hintFromCol, toRow, toCol);
            f.game().SetAutoReply(true);
            QVERIFY(!f.game().overlay().hintVisible);
            QCOMPARE(f.game().Undo().size(), history + 1);
            QCOMPARE(f.game().board().at(toRow, toCol) == CellAttacker,
                     side == ComputerSide::Defenders);
        }
    }

    // The arrow stands for the move the line names: a move along a row points at the column it
    // goes to, not at the one it leaves.
    void aHintPointsAtTheCellItNames() {
        WindowFixture f;
        f.window().setSearchLimits(Shallow());
        // The King, alone, has attackers above and below him: he can only move along his row.
        f.LoadRows({"H.....H", ".......", "...a...", "...K...", "...a...", ".......", "H.....H"});
        f.window().Run(Command::SuggestMove);
        QTRY_VERIFY(f.game().overlay().hintVisible);
        const auto& o = f.game().overlay();
        QCOMPARE(o.hintFromRow, 4);
        QCOMPARE(o.hintFromCol, 4);
        QCOMPARE(o.hintToRow, 4);
        QVERIFY(o.hintToCol != 4);
        QCOMPARE(Status(f), QString::fromStdString(
                                "Corvantis \u2013 Suggested move: " + corvantis::CellName(4, 4) +
                                " > " + corvantis::CellName(o.hintToRow, o.hintToCol)));
    }

    void theChoicesOutliveTheWindow() {
        WindowFixture f;
        f.window().ChooseLevel(Level::Strong);
        f.window().ChooseComputerSide(ComputerSide::Nobody);
        corvantis::ui::MainWindow again(f.folder(), &f.prompter);
        QVERIFY(again.Startup());
        QCOMPARE(again.playChoices(),
                 (corvantis::files::PlayChoices{Level::Strong, ComputerSide::Nobody, {}}));
        QCOMPARE(again.game().computerSide(), ComputerSide::Nobody);
        const auto checked = [&again](const char* name) {
            return again.findChild<QAction*>(QString::fromLatin1(name))->isChecked();
        };
        QVERIFY(checked("mnulevel2"));
        QVERIFY(checked("mnucomputer2"));
        QVERIFY(!checked("mnulevel0"));
        // The configuration keeps its own lines.
        QFile config(f.file(QStringLiteral("corvantis.cfg")));
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(!config.readAll().contains("Strong"));
    }
};

CORVANTIS_UI_TEST_MAIN(LevelTest)
#include "level_test.moc"
