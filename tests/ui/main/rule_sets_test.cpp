// The rule sets in the window: File > New game... starts any set on its layout or a layout file,
// with the computer on either side or nobody, at a level (Classic only with the game's own rules);
// a layout the set cannot play leaves the game as it was; the line over the board names the set,
// whose move it is and how the game ended; Undo and Redo go on working; the choice outlives the
// window. And the dialog itself.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>

#include "files/play_choices.h"
#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/main/analysis_panel.h"
#include "ui/main/new_game_dialog.h"

using corvantis::CellAttacker;
using corvantis::CellDefender;
using corvantis::ComputerSide;
using corvantis::GameEnding;
using corvantis::files::NewGameChoice;
using corvantis::search::Level;
using corvantis::testing::LayoutOf;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;
using corvantis::ui::NewGameDialog;

namespace {

QString Banner(WindowFixture& f) {
    const QLabel* line = f.window().gameOverLine();
    return line->isVisible() ? line->text() : QString();
}

// A search that is over at once.
corvantis::search::Limits Shallow() {
    corvantis::search::Limits limits;
    limits.depth = 1;
    return limits;
}

void StartNewGame(WindowFixture& f, const NewGameChoice& choice) {
    f.prompter.newGames.push_back(choice);
    f.window().Run(Command::NewGame);
}

void WriteRows(WindowFixture& f, const QString& name, const std::vector<std::string>& rows) {
    QFile out(f.file(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(LayoutOf(rows) + "\n"));
}

}  // namespace

class RuleSetsTest : public QObject {
    Q_OBJECT

private slots:
    void aNewGameStartsTheSetOnItsLayoutAndTheComputerOpens() {
        WindowFixture f;
        f.window().setSearchLimits(Shallow());
        StartNewGame(f, {"Copenhagen", {}, ComputerSide::Attackers, Level::Good});
        QCOMPARE(f.prompter.newGameAsked.size(), std::size_t{1});
        QCOMPARE(f.prompter.newGameAsked.front().rules, std::string("Corvantis"));
        QCOMPARE(std::string(f.game().rules().name), std::string("Copenhagen"));
        QCOMPARE(f.window().settings().CurrentLayoutPath, std::string("hnefatafl11.txt"));
        // The attackers move first, and the computer plays them: it opens at once.
        QTRY_COMPARE(f.game().Undo().size(), std::size_t{1});
        QCOMPARE(f.game().SideToMove(), CellDefender);
        QTRY_COMPARE(Banner(f), QStringLiteral("Copenhagen \u2013 Your move (Green)"));
        // Classic is no choice under these rules, nor are the rule-based players' buttons.
        QVERIFY(
            !f.window().levelMenu()->findChild<QAction*>(QStringLiteral("mnulevel0"))->isEnabled());
        QVERIFY(
            !f.window().analysisPanel()->button(QStringLiteral("MakeRedAutoMove"))->isEnabled());
        const auto before = RowsOf(f.game());
        f.window().Run(Command::MakeRedAutoMove);
        f.window().Run(Command::AutoGame);
        QCOMPARE(RowsOf(f.game()), before);
        f.window().ChooseLevel(Level::Classic);
        QCOMPARE(f.window().playChoices().level, Level::Good);
        // The choice is kept with the level and the side.
        QCOMPARE(
            corvantis::files::ReadPlayChoices(
                f.file(QString::fromLatin1(corvantis::files::kPlayChoicesFileName)).toStdString())
                .rules,
            std::string("Copenhagen"));
    }

    // The standard sets' layout names are long for the room the smallest window leaves them:
    // shortened in the middle, never cut, and whole again when there is room.
    void theLayoutNameFitsTheSmallestWindow() {
        WindowFixture f;
        StartNewGame(f, {"Fetlar", {}, ComputerSide::Nobody, Level::Good});
        const QLabel* name = f.window().layoutNameLabel();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        f.window().resize(f.window().minimumSize());
        QTRY_VERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
        QVERIFY(name->text().contains(QChar(0x2026)));
        f.window().resize(f.window().minimumSize() + QSize(400, 400));
        QTRY_COMPARE(name->text(), QStringLiteral("hnefatafl11.txt"));
    }

    void theSetOutlivesTheWindow() {
        WindowFixture f;
        StartNewGame(f, {"Tablut", {}, ComputerSide::Nobody, Level::Strong});
        QCOMPARE(std::string(f.game().rules().name), std::string("Tablut"));
        {
            // A window started again on the same folder plays the same set at the same level.
            corvantis::ui::MainWindow again(f.folder(), &f.prompter);
            again.setPauseScale(0);
            QVERIFY(again.Startup());
            QCOMPARE(std::string(again.game().rules().name), std::string("Tablut"));
            QCOMPARE(again.playChoices().level, Level::Strong);
            QCOMPARE(again.playChoices().computer, ComputerSide::Nobody);
            // On the set's layout, though the first window has not ended: the two files that
            // keep the game agree from the start of a new game on.
            QCOMPARE(again.game().board().BoardRows, 9);
            // Tablut's corners are cells like any other.
            QCOMPARE(again.game().board().at(1, 1), corvantis::CellEmpty);
        }
        // Classic plays only the game's own rules: a file that keeps it with another set is read
        // as Good.
        QFile out(f.file(QString::fromLatin1(corvantis::files::kPlayChoicesFileName)));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("level=Classic\ncomputer=Nobody\nrules=brandubh\n");
        out.close();
        corvantis::ui::MainWindow again(f.folder(), &f.prompter);
        QVERIFY(again.Startup());
        QCOMPARE(std::string(again.game().rules().name), std::string("Brandubh"));
        QCOMPARE(again.playChoices().level, Level::Good);
    }

    void aLayoutTheSetCannotPlayLeavesTheGameAsItWas() {
        WindowFixture f;
        const auto before = RowsOf(f.game());
        StartNewGame(f, {"Brandubh", "crowded14.txt", ComputerSide::Nobody, Level::Good});
        QVERIFY(f.prompter.LastPrompt().contains(QStringLiteral("crowded14.txt")));
        QVERIFY(f.prompter.LastPrompt().contains(QStringLiteral("board of odd size")));
        QCOMPARE(std::string(f.game().rules().name), std::string("Corvantis"));
        QCOMPARE(RowsOf(f.game()), before);
        QCOMPARE(f.window().playChoices().computer, ComputerSide::Attackers);
        // And a cancelled dialog changes nothing either.
        f.window().Run(Command::NewGame);
        QCOMPARE(RowsOf(f.game()), before);
    }

    void twoPeoplePlayEverySetByTurnsWithUndoAndRedo() {
        // Per set: its layout, a first attacker move and a defender's answer.
        struct Case {
            const char* rules;
            int move[2][4];
        };
        const Case cases[] = {
            {"Copenhagen", {{1, 4, 3, 4}, {4, 6, 4, 3}}},
            {"Fetlar", {{1, 4, 3, 4}, {4, 6, 4, 3}}},
            {"Brandubh", {{2, 4, 2, 2}, {3, 4, 3, 1}}},
            {"Tablut", {{1, 4, 3, 4}, {5, 3, 7, 3}}},
        };
        for (const Case& c : cases) {
            WindowFixture f;
            StartNewGame(f, {c.rules, {}, ComputerSide::Nobody, Level::Good});
            QCOMPARE(std::string(f.game().rules().name), std::string(c.rules));
            QCOMPARE(f.game().SideToMove(), CellAttacker);
            QCOMPARE(Banner(f), QStringLiteral("%1 \u2013 Red to move").arg(c.rules));
            const auto start = RowsOf(f.game());
            // A defender may not move out of turn.
            f.Drag(c.move[1][0], c.move[1][1], c.move[1][2], c.move[1][3]);
            QCOMPARE(RowsOf(f.game()), start);
            f.Drag(c.move[0][0], c.move[0][1], c.move[0][2], c.move[0][3]);
            QCOMPARE(f.game().SideToMove(), CellDefender);
            f.Drag(c.move[1][0], c.move[1][1], c.move[1][2], c.move[1][3]);
            QCOMPARE(f.game().SideToMove(), CellAttacker);
            const auto played = RowsOf(f.game());
            QVERIFY(played != start);
            f.window().Run(Command::Undo);
            f.window().Run(Command::Undo);
            QCOMPARE(RowsOf(f.game()), start);
            f.window().Run(Command::Redo);
            f.window().Run(Command::Redo);
            QCOMPARE(RowsOf(f.game()), played);
        }
    }

    void theEndIsNamedAsTheRulesNameIt() {
        WindowFixture f;
        WriteRows(f, QStringLiteral("edge.txt"),
                  {".......", ".......", ".......", "...K...", ".......", ".a.....", "......."});
        StartNewGame(f, {"Tablut", "edge.txt", ComputerSide::Nobody, Level::Good});
        f.Drag(6, 2, 6, 3);
        // The King runs to the edge: in Tablut that is his escape.
        f.Drag(4, 4, 1, 4);
        QCOMPARE(f.game().Ending(), GameEnding::KingHome);
        QVERIFY(f.prompter.LastPrompt().startsWith(
            QStringLiteral("King escaped to the edge: the defenders have won")));
        QVERIFY(Banner(f).startsWith(
            QStringLiteral("King escaped to the edge: the defenders have won.")));
        // Undo brings the game back.
        f.window().Run(Command::Undo);
        QVERIFY(!f.game().GameOver());
        QCOMPARE(f.game().board().KingRow, 4);

        // An edge fort in Copenhagen.
        WriteRows(f, QStringLiteral("fort.txt"),
                  {"H.....H", ".a...a.", ".......", ".......", ".......", "..d...d", "HdK.d.H"});
        StartNewGame(f, {"Copenhagen", "fort.txt", ComputerSide::Nobody, Level::Good});
        f.Drag(2, 2, 3, 2);
        f.Drag(6, 7, 6, 4);
        QCOMPARE(f.game().Ending(), GameEnding::EdgeFort);
        QVERIFY(Banner(f).startsWith(QStringLiteral("Edge fort: the defenders have won.")));
    }
};

class NewGameDialogTest : public QObject {
    Q_OBJECT

private slots:
    void classicIsOfferedOnlyWithTheGamesOwnRules() {
        NewGameDialog dialog(nullptr);
        dialog.SetChoice({"Corvantis", {}, ComputerSide::Attackers, Level::Classic});
        QCOMPARE(dialog.Choice().level, Level::Classic);
        auto* model = qobject_cast<QStandardItemModel*>(dialog.levelBox()->model());
        QVERIFY(model->item(0)->isEnabled());
        for (const char* name : {"Copenhagen", "Fetlar", "Brandubh", "Tablut"}) {
            dialog.rulesBox()->setCurrentText(QString::fromLatin1(name));
            QVERIFY2(!model->item(0)->isEnabled(), name);
            QCOMPARE(dialog.Choice().level, Level::Good);
            QCOMPARE(dialog.Choice().rules, std::string(name));
        }
        dialog.rulesBox()->setCurrentText(QStringLiteral("Corvantis"));
        QVERIFY(model->item(0)->isEnabled());
    }

    void theSetsOwnLayoutOrAFile() {
        int asked = 0;
        NewGameDialog dialog([&asked] {
            ++asked;
            return QStringLiteral("/somewhere/my layout.txt");
        });
        dialog.SetChoice({"Brandubh", {}, ComputerSide::Defenders, Level::Strong});
        QVERIFY(dialog.ownLayoutButton()->isChecked());
        QVERIFY(dialog.ownLayoutButton()->text().contains(QStringLiteral("brandubh7.txt")));
        QCOMPARE(dialog.Choice(),
                 (NewGameChoice{"Brandubh", {}, ComputerSide::Defenders, Level::Strong}));
        // A file chosen by browsing, or typed; without one there is nothing to start.
        dialog.fileLayoutButton()->setChecked(true);
        QVERIFY(!dialog.startButton()->isEnabled());
        dialog.findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->click();
        QCOMPARE(asked, 1);
        QVERIFY(dialog.startButton()->isEnabled());
        QCOMPARE(dialog.Choice().layout, std::string("/somewhere/my layout.txt"));
        dialog.layoutFileEdit()->clear();
        QVERIFY(!dialog.startButton()->isEnabled());
        // A choice with a file comes back as it went in.
        const NewGameChoice withFile{"Tablut", "t.txt", ComputerSide::Nobody, Level::Master};
        dialog.SetChoice(withFile);
        QCOMPARE(dialog.Choice(), withFile);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    corvantis::ui::UseProgramFonts();
    int status = 0;
    {
        RuleSetsTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        NewGameDialogTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "rule_sets_test.moc"
