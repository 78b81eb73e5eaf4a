// How the window looks to a player meeting it: its colours whatever the configuration names, its
// titles, and where its message box opens.
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "tests/ui/modal_helper.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/about_form.h"
#include "ui/controls/help_window.h"
#include "ui/controls/msg_button.h"
#include "ui/controls/msg_form.h"
#include "ui/controls/units.h"
#include "ui/main/application_identity.h"

using corvantis::testing::WindowFixture;
using corvantis::ui::Command;
using corvantis::ui::Rgb;

namespace {

// A configuration that names `scheme` and otherwise holds the defaults.
void WriteConfig(WindowFixture& f, const QString& scheme) {
    QFile config(f.file(QStringLiteral("corvantis.cfg")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(scheme.toUtf8() +
                 "\npatf.txt\nplayer00.ico\nplayer10.ico\nhome0.ico\nking0.ico\n"
                 " 32768  128  8421504  0 \n 0  1  0  0  0 \n");
}

// The menu bar's colour, read where no menu title is drawn.
QColor MenuBarColour(corvantis::ui::MainWindow& window) {
    const QImage bar = window.menuBar()->grab().toImage();
    return bar.pixelColor(bar.width() - 4, bar.height() / 2);
}

// What the window system shows as a title: Qt appends the application's display name, when
// the program sets one, to every title that does not already end with it.
QString TitleAsShown(const QString& title) {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const bool displayNameSet =
        QGuiApplication::applicationDisplayName() != QStringLiteral("probe");
    QCoreApplication::setApplicationName(name);
    const QString display = QGuiApplication::applicationDisplayName();
    if (!displayNameSet || title.endsWith(display)) return title;
    return title + QStringLiteral(" \u2014 ") + display;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvantis::ui::SetApplicationIdentity(); }

    // A scheme the collection does not hold: after the notice the window takes "xp.col", from
    // the collection or, when it has lost that too, from the program's own copy.
    void anUnknownSchemeFallsBackToXp_data() {
        QTest::addColumn<bool>("collectionHasXp");
        QTest::newRow("xp in the collection") << true;
        QTest::newRow("collection without xp") << false;
    }
    void anUnknownSchemeFallsBackToXp() {
        QFETCH(bool, collectionHasXp);
        WindowFixture f(false);
        WriteConfig(f, QStringLiteral("nosuch.col"));
        if (!collectionHasXp) {
            QFile collection(f.file(QStringLiteral("all.col")));
            QVERIFY(collection.open(QIODevice::ReadOnly));
            const QByteArray text = collection.readAll();
            collection.close();
            QVERIFY(collection.open(QIODevice::WriteOnly | QIODevice::Truncate));
            collection.write(text.mid(text.indexOf("classic.col")));
        }
        QVERIFY(f.window().Startup());
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QCOMPARE(f.prompter.messages.front().prompt,
                 QStringLiteral("Colour Scheme: nosuch.col not found"));
        QCOMPARE(f.window().settings().SchemeName, std::string("xp.col"));
        const auto& table = f.window().schemeColours();
        QCOMPARE(table[2], Rgb(236, 233, 216));
        QCOMPARE(table[3], Rgb(254, 254, 248));
        QCOMPARE(table[4], Rgb(198, 211, 239));
        QCOMPARE(MenuBarColour(f.window()), QColor(254, 254, 248));
        // The window's own background between the counters and the board.
        const QImage form = f.window().centralWidget()->grab().toImage();
        QCOMPARE(form.pixelColor(corvantis::ui::Px(4400), corvantis::ui::Px(200)),
                 QColor(236, 233, 216));
    }

    // "default", as the help page says, is the built-in pink, applied without a notice; at
    // start-up its name leaves the menu bar to the system, the options' Apply colours it.
    void defaultIsTheBuiltInPink() {
        WindowFixture f(false);
        WriteConfig(f, QStringLiteral("default.col"));
        QVERIFY(f.window().Startup());
        QVERIFY(f.prompter.messages.empty());
        QCOMPARE(f.window().schemeColours()[2], Rgb(255, 192, 192));
        QCOMPARE(f.window().menuBar()->styleSheet(), QString());
        f.window().Run(Command::ApplySettings);
        QVERIFY(f.prompter.messages.empty());
        QCOMPARE(f.window().settings().SchemeName, std::string("default.col"));
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QCOMPARE(MenuBarColour(f.window()), QColor(254, 224, 224));
    }

    void titlesReadExactlyAsGiven() {
        WindowFixture f;
        QCOMPARE(TitleAsShown(f.window().windowTitle()), QStringLiteral("  Corvantis"));
        corvantis::ui::HelpWindow help;
        QCOMPARE(TitleAsShown(help.windowTitle()), QStringLiteral("Corvantis Help"));
        corvantis::ui::AboutForm about;
        QCOMPARE(TitleAsShown(about.windowTitle()), QStringLiteral("About Corvantis"));
        QCOMPARE(TitleAsShown(corvantis::ui::MsgForm::Instance().windowTitle()),
                 QStringLiteral("Corvantis"));
        QString options;
        QTimer::singleShot(0, &f.window(), [&] {
            auto* dialog = f.window().findChild<QDialog*>(QStringLiteral("Form2"));
            QVERIFY(dialog);
            corvantis::ui::test::WhenShown(dialog, [&, dialog] {
                options = dialog->windowTitle();
                dialog->close();
            });
        });
        f.window().Run(Command::OpenOptions);
        QCOMPARE(TitleAsShown(options), QStringLiteral("Corvantis Options"));
        QCOMPARE(TitleAsShown(QStringLiteral("Select an input file to load")),
                 QStringLiteral("Select an input file to load"));
    }

    // Right after a file dialog no window of the program is active: the notice that follows
    // ("Layout loaded from file:") opens over the game, not in the middle of the screen.
    void aNoticeAfterAFileDialogOpensOverTheGame() {
        WindowFixture f(true, false);
        f.window().move(10, 10);
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        QPoint boxCentre;
        QString notice;
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, &f.window(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            poll.stop();
            dialog->selectFile(f.file(QStringLiteral("tablut9.txt")));
            static_cast<QDialog*>(dialog)->accept();
            // The window system has not handed the activation back yet.
            QApplication::setActiveWindow(nullptr);
            corvantis::ui::MsgForm& box = corvantis::ui::MsgForm::Instance();
            corvantis::ui::test::WhenShown(&box, [&] {
                boxCentre = box.frameGeometry().center();
                notice = box.Label()->text();
                QTest::keyClick(box.Button(0), Qt::Key_Return);
            });
        });
        poll.start();
        f.window().Run(Command::LoadLayout);
        QVERIFY2(notice.startsWith(QStringLiteral("Layout loaded from file:")), qPrintable(notice));
        const QPoint windowCentre = f.window().frameGeometry().center();
        QVERIFY2((boxCentre - windowCentre).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("box %1,%2 window %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
    }
};

CORVANTIS_UI_TEST_MAIN(LookTest)
#include "look_test.moc"
