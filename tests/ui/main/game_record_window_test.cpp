// OpenTafl game records in the window: a game played at the board is saved and opened again
// move for move, a record of a standard rule set opens under that set with its moves in the
// history for Undo and Redo, and a damaged record is refused with its line and reason while the
// game on the board stays as it was.
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <random>

#include "engine/notation/played_moves.h"
#include "engine/notation/recorded_game.h"
#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"

using corvantis::ComputerSide;
using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

namespace {

// Replaces whatever the file held, so one path can serve several records in turn. The file is not
// opened in text mode, so line ends reach the disk as they stand in the text.
void Write(const QString& path, const std::string& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// A file that cannot be opened reads as an empty text, so a record that was never saved fails the
// checks on its contents.
QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A Copenhagen game of legal moves from its layout, drawn from a seed.
std::vector<corvantis::rules::Move> CopenhagenGame(const std::string& layout, int plies) {
    using namespace corvantis;
    const notation::PositionGrid grid = notation::PositionOfLayout(layout).value();
    // The attackers have the first move here, unlike in a game under the window's own rules, where
    // the defenders begin.
    rules::Position p =
        notation::PositionOfGrid(grid, rules::Side::Attackers, rules::kCopenhagenRules).value();
    // The C++ standard fixes the sequence of mt19937 for a given seed. Taking a remainder keeps
    // the choice the same with every library, which a standard distribution would not promise.
    std::mt19937 random(5);
    std::vector<rules::Move> moves;
    // The game may end before the wanted number of plies, so callers must go by the size of the
    // result and not by the number they asked for.
    for (int n = 0; n < plies && p.end() == rules::End::None; ++n) {
        rules::MoveList list;
        p.GenerateMoves(list);
        // The remainder needs a list that is not empty: the loop relies on a position that has not
        // ended having at least one legal move.
        const rules::Move m = list.moves[random() % static_cast<unsigned>(list.size)];
        // Make needs somewhere to put its undo data, but no move is taken back here, so it is
        // dropped after each turn.
        rules::Undo undo;
        p.Make(m, undo);
        moves.push_back(m);
    }
    return moves;
}

}  // namespace

// Records pass through the same commands a player uses, with the prompter handing over the file
// name that a dialog would ask for. Each name must therefore be set before its command is run.
class GameRecordWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aGameSavedAtTheBoardOpensAgainMoveForMove() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        // With no computer side, the drags for both sides are the test's own, and the record holds
        // just these three moves.
        f.window().ChooseComputerSide(ComputerSide::Nobody);
        f.LoadRows({"H.....H", ".a.....", ".......", "...K...", ".....d.", ".......", "H..a..H"});
        f.Drag(5, 6, 5, 2);  // the defenders move first under the game's own rules
        f.Drag(2, 2, 2, 5);
        f.Drag(4, 4, 3, 4);
        const auto played = RowsOf(f.game());
        // The name is given without an extension to show that saving adds .otg itself.
        const QString path = f.file(QStringLiteral("played"));
        f.prompter.files = {path};
        f.window().Run(Command::SaveGameRecord);
        QCOMPARE(f.prompter.LastPrompt(),
                 QStringLiteral("Game saved to file:\n") + path + QStringLiteral(".otg"));
        const QString text = Read(path + QStringLiteral(".otg"));
        QVERIFY2(text.contains(QStringLiteral("[variant:Corvantis]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("[defenders:Player]")), qPrintable(text));
        // Columns become letters and rows are counted from the bottom. On this board of seven
        // rows, the drag from row 5, column 6 starts at f3, since 8 - 5 = 3, and the King's from
        // row 4, column 4 to row 3 is Kd4-d5.
        QVERIFY2(text.contains(QStringLiteral("\n1. f3-b3 b6-e6\n2. Kd4-d5\n")), qPrintable(text));

        // The board has to differ from the played one first, or the comparison after opening would
        // hold even if nothing had been loaded.
        f.window().Run(Command::ResetLayout);
        QVERIFY(RowsOf(f.game()) != played);
        f.prompter.files = {path + QStringLiteral(".otg")};
        f.window().Run(Command::OpenGameRecord);
        QCOMPARE(RowsOf(f.game()), played);
        QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), 3);
    }

    void aStandardRecordOpensUnderItsSetAndUndoAndRedoWalkThroughIt() {
        using namespace corvantis;
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        f.window().ChooseComputerSide(ComputerSide::Nobody);
        // The shipped Copenhagen layout, as the console would start from it.
        QFile shipped(f.file(QStringLiteral("hnefatafl11.txt")));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The layout is the first line of the file; trimming takes off its line end.
        const std::string copenhagen = shipped.readLine().trimmed().toStdString();
        const std::vector<rules::Move> moves = CopenhagenGame(copenhagen, 30);
        const auto record =
            notation::RecordOfGame(rules::kCopenhagenRules, copenhagen, moves, false,
                                   {{"event", "Window test"}, {"attackers", "One, Player"}});
        QVERIFY(record);
        const QString path = f.file(QStringLiteral("copenhagen.otg"));
        Write(path, notation::WriteGameRecord(record.value()));

        f.prompter.files = {path};
        f.window().Run(Command::OpenGameRecord);
        // A refusal would be told through the prompter, so no message means that the record was
        // accepted.
        QCOMPARE(f.prompter.messages.size(), 0);
        QCOMPARE(QString::fromStdString(f.game().ruleSet().name), QStringLiteral("Copenhagen"));
        QCOMPARE(QString::fromStdString(f.window().playChoices().rules),
                 QStringLiteral("Copenhagen"));
        // The rule-based players play only the game's own rules.
        QVERIFY(corvantis::search::IsSearching(f.window().playChoices().level));
        QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), static_cast<int>(moves.size()));
        const std::string end = f.game().LayoutLine();
        // One Undo for each recorded move must lead back to the start, where no moves are left in
        // the line. The same number of Redo steps must then give the final layout again, character
        // for character.
        for (std::size_t n = 0; n < moves.size(); ++n) f.window().Run(Command::Undo);
        QCOMPARE(f.game().LineToHere().moves.size(), 0u);
        QCOMPARE(f.game().LayoutLine().substr(0, 4), copenhagen.substr(0, 4));
        for (std::size_t n = 0; n < moves.size(); ++n) f.window().Run(Command::Redo);
        QCOMPARE(f.game().LayoutLine(), end);

        // Saved again, the record says what it said, tags kept.
        const QString again = f.file(QStringLiteral("again.otg"));
        // This name already ends in .otg and is read back unchanged, so saving must not add the
        // extension a second time.
        f.prompter.files = {again};
        f.window().Run(Command::SaveGameRecord);
        const QString text = Read(again);
        QVERIFY2(text.contains(QStringLiteral("[event:Window test]")), qPrintable(text));
        // The comma is part of the tag's value and must survive both reading and writing.
        QVERIFY2(text.contains(QStringLiteral("[attackers:One, Player]")), qPrintable(text));
        const QString original = Read(path);
        // The tags in front are checked one by one above; from the rules tag onwards, the moves
        // included, both files must agree exactly.
        QCOMPARE(text.mid(text.indexOf(QStringLiteral("[rules:"))),
                 original.mid(original.indexOf(QStringLiteral("[rules:"))));
    }

    void aDamagedRecordIsRefusedWithItsLineAndNothingIsLost() {
        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        // A move is played first so that the board and the history both hold something that a
        // failed opening could lose.
        f.Drag(4, 6, 4, 3);
        const auto before = RowsOf(f.game());
        const int history = f.window().list(QStringLiteral("Undo"))->count();
        const std::string rules =
            "[rules:dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y "
            "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/]\n\n";
        const struct {
            const char* name;
            std::string text;
            QString reason;
        } cases[] = {
            {"an illegal move", "[event:x]\n" + rules + "1. d1-d3 h6-h9\n2. a1-a2\n",
             QStringLiteral("Line 5: ")},
            {"rules it does not play",
             "[rules:dim:11 ber:c start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/"
             "t4T4t/11/5t5/3ttttt3/]\n\n1. d1-d3\n",
             QStringLiteral("Line 1: ")},
            {"a broken tag", "[event:x\n", QStringLiteral("Line 1: ")},
        };
        // The cases share one game, so each also shows that the refusals before it left nothing
        // behind.
        for (const auto& c : cases) {
            const QString path = f.file(QStringLiteral("damaged.otg"));
            Write(path, c.text);
            f.prompter.files = {path};
            f.window().Run(Command::OpenGameRecord);
            const QString said = f.prompter.LastPrompt();
            // Only the start of the message is compared, up to the line number; the wording of the
            // reason after it is left open.
            QVERIFY2(said.startsWith(QStringLiteral("Game record could not be opened:\n") + path +
                                     QStringLiteral("\n") + c.reason),
                     qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + said));
            QCOMPARE(RowsOf(f.game()), before);
            QCOMPARE(f.window().list(QStringLiteral("Undo"))->count(), history);
            // The first case names Copenhagen in a valid rules tag and fails only at a later move,
            // so the rule set must not change before the whole record has been accepted.
            QCOMPARE(QString::fromStdString(f.game().ruleSet().name), QStringLiteral("Corvantis"));
        }
    }
};

CORVANTIS_UI_TEST_MAIN(GameRecordWindowTest)
#include "game_record_window_test.moc"
