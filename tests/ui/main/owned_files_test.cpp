// The player's files through the window's own commands: a layout saved over another is never
// lost, the configuration keeps its shape and tells when it could not be read, and the notices
// that carry long paths fit the screen.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "tests/support/full_disk.h"
#include "tests/support/position.h"
#include "tests/ui/modal_helper.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/msg_form.h"

using corvantis::testing::FullDisk;
using corvantis::testing::WindowFixture;
using corvantis::ui::Command;

namespace {

// An unreadable or missing file gives the same empty array as an empty one, so comparing the
// result with non-empty bytes also proves that the file exists.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates what was there, and the file closes on return, so the bytes are on disk
// before a window reads them. A failed QVERIFY leaves this helper but not the test that called it.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray kOldLayout = "03030202H1H101H1H\n";

}  // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data feeds its rows to the slot
// of the same name. Each test builds its own WindowFixture, so no test depends on another's files.
class OwnedFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Yes to "OverWrite file?" only lets the save go on: the old layout stays until the new one
    // has been written in its place.
    void saveOverALayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("blocker");  // a folder under the name saving once used
        QTest::addColumn<bool>("saved");
        // The one row where saving must fail, so the old bytes are expected afterwards.
        QTest::newRow("full disk") << "old.txt" << true << "" << false;
        // 252 characters: four more make a name the folder does not take.
        QTest::newRow("name four short of the limit")
            << QString(248, QLatin1Char('n')) + QStringLiteral(".txt") << false << "" << true;
        QTest::newRow("the temporary name a folder") << "old.txt" << false << "old.txt.new" << true;
    }
    void saveOverALayout() {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        QFETCH(QString, blocker);
        QFETCH(bool, saved);
        WindowFixture f;
        const QString path = f.file(name);
        Put(path, kOldLayout);
        if (!blocker.isEmpty()) QVERIFY(QDir(f.folder()).mkdir(blocker));
        f.prompter.files = {path};
        f.prompter.answers = {corvantis::kAnswerYes};
        {
            // RLIM_INFINITY is the system's value for no limit. The braces end the object's life
            // as soon as the command has run, before the results are read back.
            const FullDisk full(diskFull ? 0 : RLIM_INFINITY);
            f.window().Run(Command::SaveLayout);
        }
        // The question comes first, then the outcome. QCOMPARE leaves the test on a mismatch, so
        // the two indexes below stay in range.
        QCOMPARE(f.prompter.messages.size(), std::size_t{2});
        QCOMPARE(f.prompter.messages[0].prompt, QStringLiteral("OverWrite file?\n") + path);
        const QString outcome = saved ? QStringLiteral("Game saved to file:\n")
                                      : QStringLiteral("Game could not be saved to file:\n");
        QCOMPARE(f.prompter.messages[1].prompt, outcome + path);
        const QByteArray expected =
            saved ? QByteArray::fromStdString(f.game().LayoutLine() + "\n") : kOldLayout;
        QCOMPARE(Contents(path), expected);
        // The folder must survive too: a save that cleared the name out of its way would fail
        // here.
        if (!blocker.isEmpty()) QVERIFY(QFileInfo(f.file(blocker)).isDir());
    }

    // A path longer than the screen is wide is broken over lines; not a character is lost.
    void couldNotBeSavedBoxFitsTheScreen() {
        WindowFixture f;
        QString path = f.folder();
        // The twelve folder names add 350 characters: 28 each with the slash, ten one-digit
        // numbers and two of two digits.
        for (int i = 0; i < 12; ++i)
            path += QStringLiteral("/a-folder-that-is-not-there-%1").arg(i);
        path += QStringLiteral("/game.txt");
        f.prompter.files = {path};
        f.window().Run(Command::SaveLayout);
        // A single message: the file does not exist, so there is no overwrite question before the
        // failure.
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        const QString prompt = f.prompter.messages[0].prompt;
        QCOMPARE(prompt, QStringLiteral("Game could not be saved to file:\n") + path);

        corvantis::ui::MsgForm& box = corvantis::ui::MsgForm::Instance();
        const QRect screen = f.window().screen()->availableGeometry();
        // Guards the test itself: if the path fitted on one line, the checks below would prove
        // nothing about breaking it.
        QVERIFY(QFontMetrics(box.font()).horizontalAdvance(path) > screen.width());
        // A failed check inside the lambda returns from the lambda alone, and a lambda that never
        // ran would fail nothing. This flag, set after the last check, exposes both.
        bool checked = false;
        // Registered before MsgboxA is called, because that call does not return until the box is
        // answered by the Return key sent at the end.
        corvantis::ui::test::WhenShown(&box, [&] {
            QVERIFY2(box.frameGeometry().width() <= screen.width(),
                     qPrintable(QString::number(box.frameGeometry().width())));
            QString shown = box.Label()->text();
            // The prompt has one line break of its own, after "to file:", so more than one means
            // the path was broken.
            QVERIFY(shown.count(QLatin1Char('\n')) > 1);
            // With the line breaks taken out of both texts, any other character lost or added
            // shows. The prompt is copied because remove() changes the string it is called on.
            QCOMPARE(shown.remove(QLatin1Char('\n')), QString(prompt).remove(QLatin1Char('\n')));
            QVERIFY(box.Label()->geometry().right() < box.width());
            checked = true;
            QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(box.MsgboxA(prompt, QStringLiteral("vbcritical+vbok")), 1);
        QVERIFY(checked);
    }

    // The configuration holds one name a line: a name with a line break is refused where it is
    // chosen, so the settings survive the next start.
    void nameWithALineBreakIsRefusedWhereItIsChosen() {
        const QString config = QStringLiteral("corvantis.cfg");
        {
            WindowFixture f;
            const QString broken = f.file(QStringLiteral("two\nlines.txt"));
            Put(broken, kOldLayout);
            const auto before = corvantis::testing::RowsOf(f.game());
            // One answer for each of the two commands, loading and replaying.
            f.prompter.files = {broken, broken};
            f.window().Run(Command::LoadLayout);
            f.window().Run(Command::ReplayMovesLog);
            QCOMPARE(f.prompter.messages.size(), std::size_t{2});
            for (const auto& notice : f.prompter.messages) {
                // The notice spells the line break as a backslash and an n, so the name stays on
                // one line.
                QCOMPARE(notice.prompt,
                         QStringLiteral("File name:\n%1\nholds a line break and cannot be used")
                             .arg(f.file(QStringLiteral("two\\nlines.txt"))));
                QCOMPARE(notice.style, QStringLiteral("vbexclamation+vbok"));
            }
            QCOMPARE(corvantis::testing::RowsOf(f.game()), before);
            QCOMPARE(f.window().settings().CurrentLayoutPath, std::string("patf.txt"));
            f.window().settings().GridStyle = 2;
            f.prompter.answers = {corvantis::kAnswerYes};
            f.window().Run(Command::Exit);
            // Eight lines give eight breaks; a name stored with its own break would make nine.
            QCOMPARE(Contents(f.file(config)).count('\n'), 8);

            corvantis::ui::MainWindow again(f.folder(), &f.prompter);
            // Cleared so that the check for silence covers the second start alone.
            f.prompter.messages.clear();
            QVERIFY(again.Startup());
            QCOMPARE(again.settings().GridStyle, 2);
            QVERIFY(f.prompter.messages.empty());
        }
    }

    // One notice at start-up, the old file kept beside the new one; the next start is quiet.
    void unreadableConfigurationIsToldOnceAtStartUp() {
        // The bad file has to be in place before Startup reads it, so the test calls Startup
        // itself.
        WindowFixture f(false);
        const QString config = f.file(QStringLiteral("corvantis.cfg"));
        // Six names and one line of numbers make the seven lines that the notice counts.
        const QByteArray bad =
            "ocean.col\npatf.txt\nplayer00.ico\nplayer10.ico\nhome0.ico\nking0.ico\n"
            " 1  2  3  4 \n";
        Put(config, bad);
        QVERIFY(f.window().Startup());
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].prompt,
                 QStringLiteral(
                     "Configuration file:\n%1\ncould not be read, the default options are "
                     "in use\nIt has 7 lines instead of eight\nThe old file is kept as:\n%1.bad")
                     .arg(config));
        QCOMPARE(f.prompter.messages[0].style, QStringLiteral("vbok+vbexclamation"));
        QCOMPARE(Contents(config + QStringLiteral(".bad")), bad);
        // The first line of the bad file names ocean.col, yet the default scheme is in use.
        QCOMPARE(f.window().settings().SchemeName, std::string("xp.col"));

        corvantis::ui::MainWindow again(f.folder(), &f.prompter);
        f.prompter.messages.clear();
        QVERIFY(again.Startup());
        QVERIFY(f.prompter.messages.empty());
    }

    // Saving by renaming a new file over the configuration's path would replace the link with a
    // plain file and leave the target with the old settings. Both the link and the target's
    // contents are therefore checked.
    void configurationThatIsALinkStaysALink() {
        WindowFixture f;
        const QString config = f.file(QStringLiteral("corvantis.cfg"));
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("kept")));
        const QString target = f.file(QStringLiteral("kept/settings.cfg"));
        QVERIFY(QFile::rename(config, target));
        QVERIFY(QFile::link(target, config));
        f.window().settings().GridStyle = 2;
        f.prompter.answers = {corvantis::kAnswerYes};
        f.window().Run(Command::Exit);
        QVERIFY(QFileInfo(config).isSymLink());
        // The leading line break ties the match to the start of a line, where the new grid style,
        // 2, must stand.
        QVERIFY(Contents(target).contains("\n 2  1 "));
    }

    void schemeCollectionThatIsAFolderIsReportedAsOne() {
        WindowFixture f(false);
        // The file goes first, since mkdir fails while the name is taken.
        QVERIFY(QFile::remove(f.file(QStringLiteral("all.col"))));
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("all.col")));
        QVERIFY(!f.window().Startup());
        QCOMPARE(f.prompter.messages.back().prompt,
                 QStringLiteral("File: all.col cannot be read\nIt is a folder, not a file\nProgram "
                                "cannot run without this file"));
    }
};

CORVANTIS_UI_TEST_MAIN(OwnedFilesTest)
#include "owned_files_test.moc"
