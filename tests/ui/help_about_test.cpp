// The help window (address, page shown, missing page, resizing), the About window (Escape,
// OK, rules text, colours at each activation) and the menu bar colouring.
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "tests/ui/modal_helper.h"
#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/about_form.h"
#include "ui/controls/box_control.h"
#include "ui/controls/help_window.h"
#include "ui/controls/menu_colour.h"
#include "ui/controls/units.h"
#include "ui/controls/web_browser.h"

using namespace corvantis::ui;
using corvantis::ui::test::WhenShown;

namespace {

// A program folder whose name holds blanks (or the name given), with or without a help page in
// it that names its folder.
struct ProgramFolder {
    // Removes the folder and its pages when the fixture goes, so a fixture must outlive the help
    // window that reads from it.
    QTemporaryDir root;
    QString path;
    explicit ProgramFolder(bool withPage,
                           const QString& name = QStringLiteral("my games/corvantis 1.0/")) {
        path = root.filePath(name);
        QDir().mkpath(path);
        if (withPage) WritePage(path, name);
    }
    // The folder's name goes into the page text so that a test can tell which of two folders a
    // shown page came from. It is escaped for HTML and so reads back unchanged. The file is
    // closed, and its text written out, when `page` goes out of scope.
    static void WritePage(const QString& folder, const QString& name) {
        QFile page(QDir(folder).filePath(QStringLiteral("corvantis.htm")));
        page.open(QIODevice::WriteOnly);
        page.write("<html><body><h1>How to play</h1><p>Drag a defender.</p><p>");
        page.write(name.toHtmlEscaped().toUtf8());
        page.write("</p></body></html>");
    }
};

QColor Pixel(QWidget* widget, QPoint at) {
    // Draws the widget and reads the result, so a check passes only if the colour is really
    // painted and not just set.
    return widget->grab().toImage().pixelColor(at);
}

}  // namespace

// ShowHelp keeps one window for repeated calls, so the test that uses it closes what it opened.
// The other help tests build a HelpWindow of their own.
class HelpAboutTest : public QObject {
    Q_OBJECT
private slots:
    void helpAddress_data();
    void helpAddress();
    void helpShowsThePageFromAFolderWithBlanks();
    void helpShowsThePageOfItsOwnFolder_data();
    void helpShowsThePageOfItsOwnFolder();
    void missingPageIsReportedInTheView();
    void helpSurvivesATinySizeAndFollowsResizes();
    void escapeClosesAbout_data();
    void escapeClosesAbout();
    void okClosesAboutAndOtherKeysDoNothing();
    void aboutTakesColoursAtEachActivation();
    void menuBarAndItsMenusTakeTheColour();
};

void HelpAboutTest::helpAddress_data() {
    QTest::addColumn<QString>("appPath");
    QTest::addColumn<QString>("address");
    QTest::newRow("blanks in the folder") << "/opt/my games/corvantis/"
                                          << "file:///opt/my games/corvantis/corvantis.htm";
    QTest::newRow("no trailing slash") << "/usr/share/corvantis"
                                       << "file:///usr/share/corvantis/corvantis.htm";
    // Characters that start a fragment, a query or an escape in an address are escaped instead.
    QTest::newRow("hash") << "/tmp/hash#dir"
                          << "file:///tmp/hash%23dir/corvantis.htm";
    QTest::newRow("question mark") << "/tmp/what?/"
                                   << "file:///tmp/what%3F/corvantis.htm";
    // The percent sign itself becomes %25. Left alone, %41 would be decoded to the letter A and
    // lead to the folder aAb.
    QTest::newRow("escape") << "/tmp/a%41b"
                            << "file:///tmp/a%2541b/corvantis.htm";
}

void HelpAboutTest::helpAddress() {
    QFETCH(QString, appPath);
    QTEST(HelpAddress(appPath), "address");
}

void HelpAboutTest::helpShowsThePageFromAFolderWithBlanks() {
    ProgramFolder folder(true);
    // A guarded pointer, because the window is deleted after closing and the test must see that
    // happen.
    QPointer<HelpWindow> help = HelpWindow::ShowHelp(folder.path);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Corvantis Help"));
    QVERIFY(!help->isModal());
    const QString url = help->Browser()->Url();
    QVERIFY(url.startsWith(QStringLiteral("file:///")));
    QVERIFY(url.endsWith(QStringLiteral("/corvantis.htm")));
    QVERIFY(url.contains(QStringLiteral("my games/corvantis 1.0")));
    auto* view = help->findChild<QTextBrowser*>(QStringLiteral("webctl"));
    QVERIFY(view != nullptr);
    QVERIFY(view->toPlainText().contains(QStringLiteral("How to play")));

    // Help again brings up the same window; after closing, a new one.
    QCOMPARE(HelpWindow::ShowHelp(folder.path), help.data());
    help->close();
    // The deletion does not happen inside close() but later in the event loop, so the check is
    // repeated until the pointer clears.
    QTRY_VERIFY(help.isNull());
    QPointer<HelpWindow> again = HelpWindow::ShowHelp(folder.path);
    QVERIFY(again->isVisible());
    again->close();
}

void HelpAboutTest::helpShowsThePageOfItsOwnFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");  // the folder, with a page, that the text address reached
    // Read as the start of a fragment, the # would end the path at \"hash\"; in the same way a ?
    // would start a query and end it at \"what\".
    QTest::newRow("hash") << "hash#dir"
                          << "hash";
    QTest::newRow("question mark") << "what?dir"
                                   << "what";
    QTest::newRow("escape") << "a%41b"
                            << "aAb";
}

void HelpAboutTest::helpShowsThePageOfItsOwnFolder() {
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    ProgramFolder folder(true, name);
    const QString decoyFolder = folder.root.filePath(decoy);
    QDir().mkpath(decoyFolder);
    // With a page in the decoy folder too, a wrongly read address could still show a help page, so
    // \"How to play\" alone would prove nothing.
    ProgramFolder::WritePage(decoyFolder, decoy);
    HelpWindow help;
    help.Browser()->SetUrl(HelpAddress(folder.path));
    const QString shown = help.Browser()->View()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("How to play")), qPrintable(shown));
    // No decoy name contains the full folder name, so this text can only come from the right page.
    QVERIFY2(shown.contains(name), qPrintable(shown));
}

void HelpAboutTest::missingPageIsReportedInTheView() {
    ProgramFolder folder(false);
    HelpWindow help;
    // SetUrl has to cope with a file that does not exist: the view shows a message naming the page
    // instead of staying blank.
    help.Browser()->SetUrl(HelpAddress(folder.path));
    const QString shown = help.Browser()->View()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("not found"), Qt::CaseInsensitive), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("corvantis.htm")));
}

void HelpAboutTest::helpSurvivesATinySizeAndFollowsResizes() {
    HelpWindow help;
    help.show();
    auto* browser = help.Browser();
    auto* view = browser->View();
    // Heights of 0 and 1 are less than the space kept above the browser, so a plain subtraction
    // would give negative sizes. The normal size comes last because the checks after the loop
    // depend on it, and it shows that the layout recovers from the tiny ones.
    for (const QSize size : {QSize(1, 1), QSize(0, 0), QSize(5, 30), QSize(640, 480)}) {
        help.resize(size);
        QCoreApplication::processEvents();
        QVERIFY(browser->width() >= 0 && browser->height() >= 0);
        QVERIFY(view->width() >= 0 && view->height() >= 0);
    }
    QCOMPARE(help.size(), QSize(640, 480));
    // The browser starts 45 twips down, which is 3 pixels, and loses the same from its height: 480
    // - 3 = 477. The view in turn leaves 250 twips free at the browser's bottom.
    QCOMPARE(browser->geometry(), QRect(0, Px(45), 640, 480 - Px(45)));
    QCOMPARE(view->geometry(), QRect(0, 0, 640, browser->height() - Px(250)));
}

void HelpAboutTest::escapeClosesAbout_data() {
    QTest::addColumn<bool>("focusOnOk");
    QTest::newRow("OK has the focus") << true;
    QTest::newRow("the window has the focus") << false;
}

void HelpAboutTest::escapeClosesAbout() {
    QFETCH(bool, focusOnOk);
    AboutForm about;
    QWidget* target = nullptr;
    // The action has to be set up before exec(), which does not return until the window closes.
    WhenShown(&about, [&] {
        if (focusOnOk) about.OkButton()->setFocus();
        // The two pointers have different class types, so one is cast to give the conditional
        // expression a common type.
        target = focusOnOk ? static_cast<QWidget*>(about.OkButton()) : &about;
        QTest::keyClick(target, Qt::Key_Escape);
    });
    about.exec();
    QVERIFY(!about.isVisible());
    // Still null if the action never ran, in which case the window did not close through the key.
    QVERIFY(target != nullptr);
}

void HelpAboutTest::okClosesAboutAndOtherKeysDoNothing() {
    AboutForm about;
    bool openAfterKeys = false;
    WhenShown(&about, [&] {
        about.OkButton()->setFocus();
        // In an ordinary dialog Return presses the default button and Space the focused one; here
        // neither may close the window, whether the key goes to the button or to the form.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A}) {
            QTest::keyClick(about.OkButton(), key);
            QTest::keyClick(&about, key);
        }
        // Noted while the window is open, because after exec() it is closed either way. The mouse
        // click that follows is what lets exec() return.
        openAfterKeys = about.isVisible();
        QTest::mouseClick(about.OkButton(), Qt::LeftButton);
    });
    about.exec();
    QVERIFY(openAfterKeys);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Corvantis"));
    QCOMPARE(about.Label()->text(), AboutForm::kRules);
    // The two blanks after the full stop are part of the text and must survive edits to it.
    QVERIFY(AboutForm::kRules.contains(QStringLiteral("grid.  The object")));
    QVERIFY(AboutForm::kRules.endsWith(QStringLiteral("then the attacker wins.")));
}

void HelpAboutTest::aboutTakesColoursAtEachActivation() {
    AboutForm about;
    const QList<std::pair<QColor, QColor>> schemes = {{QColor(250, 200, 210), QColor(200, 40, 90)},
                                                      {QColor(200, 230, 255), QColor(20, 60, 160)}};
    // The same form is opened twice, so the second pass fails if the colours are taken only when
    // the form is first shown.
    for (const auto& [window, button] : schemes) {
        about.SetColours(window, button);
        // These start as invalid colours and are filled while the window is open; if the action
        // did not run, the comparisons would fail.
        QColor labelBack, windowBack, okFace;
        WhenShown(&about, [&] {
            labelBack = about.Label()->palette().color(QPalette::Window);
            windowBack = Pixel(&about, QPoint(2, 2));
            okFace = about.OkButton()->BackColor();
            about.close();
        });
        about.exec();
        QCOMPARE(labelBack, window);
        QCOMPARE(windowBack, window);
        QCOMPARE(okFace, button);
    }
}

void HelpAboutTest::menuBarAndItsMenusTakeTheColour() {
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Help"));
    QMenu* layouts = file->addMenu(QStringLiteral("Layouts"));
    layouts->addAction(QStringLiteral("Load"));
    window.resize(400, 300);
    window.show();

    const QColor menuColour(255, 150, 200);
    ColourWindowMenuBar(&window, menuColour);
    QMenuBar* bar = window.menuBar();
    // Sampled 3 pixels from the right end, well past the single File entry, where only the bar's
    // background is drawn.
    QCOMPARE(Pixel(bar, QPoint(bar->width() - 3, bar->height() / 2)), menuColour);
    for (QMenu* menu : {file, layouts}) {
        // The menus are never opened, so they must be given their size before they can be drawn.
        // Layouts lies inside File, which shows that the colour reaches nested menus too.
        menu->adjustSize();
        QCOMPARE(Pixel(menu, QPoint(menu->width() / 2, menu->height() - 2)), menuColour);
    }

    // A second colour must replace the first, as happens when the colour scheme changes while the
    // window is open.
    ColourWindowMenuBar(&window, QColor(20, 120, 20));
    QCOMPARE(Pixel(bar, QPoint(bar->width() - 3, bar->height() / 2)), QColor(20, 120, 20));

    QMainWindow bare;
    ColourWindowMenuBar(&bare, menuColour);
    // Asks for menuWidget() because menuBar() would itself create a bar on a window that has none.
    QVERIFY(bare.menuWidget() == nullptr);  // no menu bar made for it
    // A null window is accepted and ignored; the test passes this line simply by not crashing.
    ColourWindowMenuBar(nullptr, menuColour);
}

CORVANTIS_UI_TEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
