// The game's fonts: whatever the system's font matching would answer, the windows draw in the
// faces the program names, a proportional face for the default and menus, a monospace one only
// where the windows ask for "Courier New".
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/box_control.h"
#include "ui/controls/program_fonts.h"

namespace corvantis::ui {

// Each slot ending in _data runs before the slot of the same name, which then runs once for each
// of its rows. The main function at the end calls UseProgramFonts before it builds this object, so
// the rows already see the program's fonts.
class ProgramFontsTest : public QObject {
    Q_OBJECT

private slots:
    void facesAsked_data();
    void facesAsked();
    void controlsWithoutAFontOfTheirOwn_data();
    void controlsWithoutAFontOfTheirOwn();
};

void ProgramFontsTest::facesAsked_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<bool>("monospace");
    // Either name passes, since the matched face may be reported under the program's family or
    // under the name asked for.
    const QStringList sans{QString::fromLatin1(kSansFamily), QStringLiteral("Arial")};
    QTest::newRow("the application's") << QApplication::font() << sans << false;
    QTest::newRow("Arial") << QFont(QStringLiteral("Arial")) << sans << false;
    QTest::newRow("arial, as the coloured list writes it")
        << QFont(QStringLiteral("arial")) << sans << false;
    const QStringList mono{QString::fromLatin1(kMonoFamily), QStringLiteral("Courier New")};
    QTest::newRow("Courier New") << QFont(QStringLiteral("Courier New")) << mono << true;
    QTest::newRow("the window's sans, bold") << ProgramFont(9, true) << sans << false;
    QTest::newRow("the window's monospace") << ProgramMonoFont(9) << mono << true;
}

void ProgramFontsTest::facesAsked() {
    QFETCH(QFont, font);
    QFETCH(QStringList, faces);
    QFETCH(bool, monospace);
    // QFont only repeats the family that was requested; QFontInfo describes the face the system
    // matched to it, which is what gets drawn.
    const QFontInfo face(font);
    QVERIFY2(faces.contains(face.family()),
             qPrintable(face.family() + " drawn; is fonts-liberation installed?"));
    QCOMPARE(face.fixedPitch(), monospace);
}

void ProgramFontsTest::controlsWithoutAFontOfTheirOwn_data() {
    QTest::addColumn<QString>("kind");
    // These strings must equal the ones compared in the test. One that matches no branch there
    // ends in the last else, which is how "push button" reaches BoxControl.
    for (const char* kind : {"label", "check box", "menu bar", "menu", "push button"}) {
        QTest::newRow(kind) << QString::fromLatin1(kind);
    }
}

void ProgramFontsTest::controlsWithoutAFontOfTheirOwn() {
    QFETCH(QString, kind);
    QWidget window;
    QFont font;
    if (kind == QLatin1String("label")) {
        // The window owns the control and deletes it on return; the font is copied out first.
        font = (new QLabel(QStringLiteral("Label5"), &window))->font();
    } else if (kind == QLatin1String("check box")) {
        font = (new QCheckBox(QStringLiteral("Rec"), &window))->font();
    } else if (kind == QLatin1String("menu bar")) {
        font = (new QMenuBar(&window))->font();
    } else if (kind == QLatin1String("menu")) {
        font = (new QMenu(QStringLiteral("File"), &window))->font();
    } else {
        font = (new BoxControl(&window))->font();
    }
    const QFontInfo face(font);
    // Stricter than facesAsked: here only kSansFamily itself passes, not "Arial".
    QCOMPARE(face.family(), QString::fromLatin1(kSansFamily));
    QVERIFY(!face.fixedPitch());
}

}  // namespace corvantis::ui

CORVANTIS_UI_TEST_MAIN(corvantis::ui::ProgramFontsTest)
#include "program_fonts_test.moc"
