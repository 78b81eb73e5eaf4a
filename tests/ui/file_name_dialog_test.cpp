// The file-dialog control with a scripted dialog: the filter text, the mode, the start folder
// and name, the parent window, the current folder kept, and the button's events.
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/file_name_dialog.h"

using namespace corvantis::ui;

namespace {

// Records the request and answers as told, optionally wandering off to another folder first.
class ScriptedDialog : public FileDialogRunner {
public:
    // An empty answer stands for a cancelled dialog.
    QString answer;
    QString wanderTo;
    // Holds only the latest request, so a test that calls GetFileName twice must check the first
    // request before the second call.
    FileDialogRequest seen;
    int runs = 0;
    QString Run(const FileDialogRequest& request) override {
        seen = request;
        ++runs;
        // Changes the folder of the whole process, as a real dialog may while the user browses, so
        // that the control has something to put back.
        if (!wanderTo.isEmpty()) QDir::setCurrent(wanderTo);
        return answer;
    }
};

}  // namespace

// The controls take their dialog from a runner set on them or from a static default. The default
// outlives a single test, so the one test that sets it also clears it.
class FnDialogTest : public QObject {
    Q_OBJECT
private slots:
    void filterText_data();
    void filterText();
    void mode_data();
    void mode();
    void startFolderAndName_data();
    void startFolderAndName();
    void currentFolderIsRestored();
    void defaultRunnerServesEveryControl();
    void buttonFillsControlAndPassesEventsOn();
};

void FnDialogTest::filterText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("filter");
    QTest::newRow("layouts") << "Game Files"
                             << "*.txt"
                             << "Game Files (*.txt)";
    QTest::newRow("pictures") << "Graphics Files"
                              << "*.ico;*.jpg;*.gif;*.bmp;*.wmf"
                              << "Graphics Files (*.ico *.jpg *.gif *.bmp *.wmf)";
    // Splitting at the semicolons gives \" *.a \", an empty piece, \"*.b\" and another empty
    // piece; blanks are trimmed and empty pieces dropped before the rest is joined with single
    // blanks.
    QTest::newRow("blanks and empty pieces") << "Two"
                                             << " *.a ;;*.b;"
                                             << "Two (*.a *.b)";
    // With no pattern left the brackets still need one, since an empty pair would match nothing
    // useful; \"*\" takes its place.
    QTest::newRow("no pattern matches every file") << "Any"
                                                   << ""
                                                   << "Any (*)";
}

void FnDialogTest::filterText() {
    QFETCH(QString, name);
    QFETCH(QString, types);
    ScriptedDialog dialog;
    FileNameDialog control;
    control.SetRunner(&dialog);
    control.SetFileTypesName(name);
    control.SetFileTypes(types);
    // The filter is built only for the request, so the dialog has to run before there is anything
    // to compare.
    control.GetFileName(QStringLiteral("OPEN"));
    QTEST(dialog.seen.filter, "filter");
}

void FnDialogTest::mode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("save");
    QTest::newRow("SAVE") << "SAVE" << true;
    QTest::newRow("save") << "save" << true;
    QTest::newRow("Save") << "sAvE" << true;
    QTest::newRow("OPEN") << "OPEN" << false;
    QTest::newRow("empty") << "" << false;
    // The whole word must match, whatever its case; a text that merely starts with SAVE opens.
    QTest::newRow("anything else") << "SAVE AS" << false;
}

void FnDialogTest::mode() {
    QFETCH(QString, mode);
    QFETCH(bool, save);
    ScriptedDialog dialog;
    FileNameDialog control;
    control.SetRunner(&dialog);
    control.GetFileName(mode);
    QCOMPARE(dialog.seen.mode == FileDialogRequest::Mode::Save, save);
}

void FnDialogTest::startFolderAndName_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<QString>("fileName");
    // A name of \"0\" counts as no name and reaches the dialog empty. The folder gains the slash
    // it lacks, while the next row shows that an existing slash is not doubled.
    QTest::newRow("no trailing slash") << "/home/player/games"
                                       << "0"
                                       << "/home/player/games/"
                                       << "";
    QTest::newRow("trailing slash") << "/home/player/games/"
                                    << "0"
                                    << "/home/player/games/"
                                    << "";
    // Backslashes become forward slashes even where the platform does not use them as separators.
    QTest::newRow("backslashes") << "C:\\games\\"
                                 << "layout.txt"
                                 << "C:/games/"
                                 << "layout.txt";
    QTest::newRow("empty folder: the root") << ""
                                            << "0"
                                            << "/"
                                            << "";
}

void FnDialogTest::startFolderAndName() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    ScriptedDialog dialog;
    QWidget window;
    // The window owns the control and deletes it. The dialog is declared before the window, so the
    // runner outlives the control that points to it.
    auto* control = new FileNameDialog(&window);
    control->SetRunner(&dialog);
    control->SetDefaultDir(folder);
    control->SetDefFileName(name);
    control->SetTitle(QStringLiteral("Select an input file to load"));
    control->GetFileName(QStringLiteral("OPEN"));
    QTEST(dialog.seen.startFolder, "startFolder");
    QTEST(dialog.seen.fileName, "fileName");
    QCOMPARE(dialog.seen.title, QStringLiteral("Select an input file to load"));
    // The request names the window the control sits in, so that the dialog can be placed over it.
    QCOMPARE(dialog.seen.parent, &window);

    FileNameDialog untitled;
    untitled.SetRunner(&dialog);
    untitled.GetFileName({});
    QCOMPARE(dialog.seen.title, QStringLiteral("0"));  // the title's default is the number 0
}

void FnDialogTest::currentFolderIsRestored() {
    QTemporaryDir elsewhere;
    // Read before the first run, because the scripted dialog changes the current folder during the
    // call.
    const QString before = QDir::currentPath();
    ScriptedDialog dialog;
    dialog.wanderTo = elsewhere.path();
    FileNameDialog control;
    control.SetRunner(&dialog);

    QCOMPARE(control.GetFileName(QStringLiteral("OPEN")), QString());  // cancelled
    QCOMPARE(QDir::currentPath(), before);

    // The blanks at the start and before the extension belong to the name: the control must hand
    // the answer back untrimmed. The folder is checked again because this run returns a name
    // instead of being cancelled.
    dialog.answer = elsewhere.filePath(QStringLiteral(" name with blanks .txt"));
    QCOMPARE(control.GetFileName(QStringLiteral("SAVE")), dialog.answer);
    QCOMPARE(QDir::currentPath(), before);
}

void FnDialogTest::defaultRunnerServesEveryControl() {
    ScriptedDialog shared, own;
    FileNameDialog::SetDefaultRunner(&shared);
    FileNameDialog first, second;
    // A runner set on a control wins over the default, so each dialog ends up with exactly one
    // run.
    second.SetRunner(&own);
    first.GetFileName(QStringLiteral("OPEN"));
    second.GetFileName(QStringLiteral("OPEN"));
    // Cleared before the comparisons, since a failing QCOMPARE returns at once and would leave the
    // static default pointing at a destroyed local object.
    FileNameDialog::SetDefaultRunner(nullptr);
    QCOMPARE(shared.runs, 1);
    QCOMPARE(own.runs, 1);
}

void FnDialogTest::buttonFillsControlAndPassesEventsOn() {
    FileNameDialog control;
    control.resize(30, 20);
    // Qt holds back the resize event of a hidden widget until it is shown, so the button takes the
    // control's size only after this call.
    control.show();
    auto* button = control.findChild<QPushButton*>();
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), QRect(0, 0, 30, 20));
    QCOMPARE(control.Caption(), QStringLiteral("..."));
    QSignalSpy click(&control, &FileNameDialog::Click);
    QSignalSpy down(&control, &FileNameDialog::MouseDown);
    QSignalSpy up(&control, &FileNameDialog::MouseUp);
    QSignalSpy keyPress(&control, &FileNameDialog::KeyPress);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 6));
    QCOMPARE(click.count(), 1);
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    // Arguments 2 and 3 are the position in twips, 15 to a pixel: the click at (4, 6) arrives as
    // 60 and 90.
    QCOMPARE(up.at(0).at(2).toDouble(), 60.0);
    QCOMPARE(up.at(0).at(3).toDouble(), 90.0);
    QTest::keyClick(button, Qt::Key_A);
    QCOMPARE(keyPress.count(), 1);
    // The event carries the character code, not the Qt key code; without Shift the A key gives a
    // small letter.
    QCOMPARE(keyPress.at(0).at(0).toInt(), int('a'));
}

CORVANTIS_UI_TEST_MAIN(FnDialogTest)
#include "file_name_dialog_test.moc"
