// The message box driven for real: answers, layout in twips, keys, the frame's close box and
// the settings that persist between calls.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "tests/ui/modal_helper.h"
#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/message_icons.h"
#include "ui/controls/msg_button.h"
#include "ui/controls/msg_form.h"
#include "ui/controls/units.h"

using namespace corvantis::ui;
using corvantis::ui::test::WhenShown;

namespace {

// Negative, so it cannot clash with a button place and can share the "click" column with the
// places 0, 1 and 2.
constexpr int kEnter = -1;

// Reads the buttons in place order, so the list also checks which place each caption sits in.
// isHidden() asks about the button's own flag and does not depend on the window being on the
// screen.
QStringList VisibleCaptions(const MsgForm& form) {
    QStringList captions;
    for (int place = 0; place < MsgForm::kButtonPlaces; ++place) {
        if (!form.Button(place)->isHidden()) captions << form.Button(place)->text();
    }
    return captions;
}

// Collects each visible place instead of stopping at the first, so a second icon left showing by
// mistake makes the comparison fail.
QList<int> VisibleIcons(const MsgForm& form) {
    QList<int> icons;
    for (int place = 0; place < kMessageIconPlaces; ++place) {
        if (form.IconVisible(place)) icons << place;
    }
    return icons;
}

// The key goes to whichever widget holds the focus, so the answer depends on it: on a fresh Yes/No
// box this gives 6, after one Tab it gives 7.
void PressEnter(MsgForm& form) {
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
}

}  // namespace

// The tests share one pattern: WhenShown is set up first, because MsgboxA returns only once the
// box is answered, and its action then reads the open box and answers it. A failed check inside an
// action leaves only the action, not the test, so the checks after MsgboxA still run.
class MsgFormTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void shortPromptGetsThreeButtonWidths();
    void threeLinesMakeTheBoxTaller();
    void frameCloseAnswersCancel();
    void escapeAndLettersDoNothing();
    void appearancePersistsAndBlackButtonTakesScheme();
    void answersCancelAtOnceWhileClosingOrOpen();
    void iconPlacesHoldTheirPictures();
    void opensCentredOverTheActiveWindow();
    void aWideBoxOverASmallWindowAtTheEdgeStaysOnTheScreen();
};

// The expected codes are 1 for Ok, 2 for Cancel, 6 for Yes and 7 for No; the rows that depart from
// this are the ones to watch when the style parser changes.
void MsgFormTest::answers_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("click");  // button place released on, or kEnter
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("icons");

    const QStringList yesNo{"Yes", "No"};
    // Blanks around the plus sign are accepted here, while a blank within a token, tested further
    // down, spoils it.
    QTest::newRow("question, Enter answers Yes")
        << "vbQuestion + vbYesNo" << kEnter << 6 << yesNo << QList<int>{0};
    QTest::newRow("tokens in any order, No")
        << "vbYesNo+vbquestion" << 1 << 7 << yesNo << QList<int>{0};
    QTest::newRow("lower case, Yes clicked")
        << "vbquestion+vbyesno" << 0 << 6 << yesNo << QList<int>{0};
    QTest::newRow("yes no cancel, Cancel") << "vbquestion+vbYesNoCancel" << 2 << 2
                                           << QStringList{"Yes", "No", "Cancel"} << QList<int>{0};
    QTest::newRow("information ok")
        << "vbinformation+vbok" << kEnter << 1 << QStringList{"Ok"} << QList<int>{2};
    QTest::newRow("happy ok") << "vbhappy+vbok" << 0 << 1 << QStringList{"Ok"} << QList<int>{5};
    QTest::newRow("ok critical") << "vbok+vbcritical" << kEnter << 1 << QStringList{"Ok"}
                                 << QList<int>{4};
    QTest::newRow("capital first letter")
        << "Vbcritical+vbok" << kEnter << 1 << QStringList{"Ok"} << QList<int>{4};
    QTest::newRow("plain ok") << "vbok" << kEnter << 1 << QStringList{"Ok"} << QList<int>{};
    QTest::newRow("empty style gives Ok 1")
        << "" << kEnter << 1 << QStringList{"Ok"} << QList<int>{};
    // Same caption as the "vbok" rows but a different code, so the answer cannot be worked out
    // from the caption alone.
    QTest::newRow("normal Ok answers 0")
        << "vbnormal" << 0 << 0 << QStringList{"Ok"} << QList<int>{};
    // Continue shares code 6 with Yes, and icon 2 appears although the style names no icon.
    QTest::newRow("continue shows information")
        << "vbcontinuecancel" << kEnter << 6 << QStringList{"Continue", "Cancel"} << QList<int>{2};
    // The separate token adds its button after the pair, so Cancel lands in place 2 just as with
    // the single token.
    QTest::newRow("yes no joined with cancel")
        << "vbyesno+vbcancel" << 2 << 2 << QStringList{"Yes", "No", "Cancel"} << QList<int>{};
    QTest::newRow("blank inside a token matches nothing")
        << "vb yesno" << kEnter << 1 << QStringList{"Ok"} << QList<int>{};
    // Clicking place 2 must still give 2: the surplus Ok may neither replace Cancel nor change its
    // code.
    QTest::newRow("beyond three places the rest is dropped")
        << "vbyesnocancel+vbok" << 2 << 2 << QStringList{"Yes", "No", "Cancel"} << QList<int>{};
}

void MsgFormTest::answers() {
    QFETCH(QString, style);
    QFETCH(int, click);
    QFETCH(int, code);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, icons);
    MsgForm form;
    QStringList shownCaptions;
    QList<int> shownIcons;
    // Only copies are taken while the box is open; the comparisons wait until it has been
    // answered, so a mismatch cannot keep it from closing.
    WhenShown(&form, [&] {
        shownCaptions = VisibleCaptions(form);
        shownIcons = VisibleIcons(form);
        if (click == kEnter) {
            PressEnter(form);
        } else {
            QTest::mouseClick(form.Button(click), Qt::LeftButton);
        }
    });
    QCOMPARE(form.MsgboxA(QStringLiteral("Question?"), style), code);
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(shownIcons, icons);
}

void MsgFormTest::shortPromptGetsThreeButtonWidths() {
    MsgForm form;
    WhenShown(&form, [&] {
        QCOMPARE(form.width(), Px(2655));
        QCOMPARE(VisibleCaptions(form), (QStringList{"Yes", "No"}));
        const QRect yes = form.Button(0)->geometry();
        const QRect no = form.Button(1)->geometry();
        // QRect::right() is the last column inside the rectangle, so the neighbour starts one
        // further on: a button at 29 that is 59 wide ends at 87, and the next begins at 88.
        QCOMPARE(no.left(), yes.right() + 1);  // side by side, no gap
        const int leftGap = yes.left();
        const int rightGap = form.width() - 1 - no.right();
        // An odd remainder cannot be split evenly. In a form 177 wide with two buttons of 59, 59
        // pixels are left over, giving gaps of 29 and 30.
        QVERIFY2(std::abs(leftGap - rightGap) <= 1,
                 qPrintable(QString("%1 vs %2").arg(leftGap).arg(rightGap)));
        PressEnter(form);
    });
    QCOMPARE(form.MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 6);
}

void MsgFormTest::threeLinesMakeTheBoxTaller() {
    MsgForm form;
    QRect oneLine, threeLines, buttons;
    int oneHeight = 0, threeHeight = 0;
    WhenShown(&form, [&] {
        oneLine = form.Label()->geometry();
        oneHeight = form.height();
        PressEnter(form);
    });
    form.MsgboxA(QStringLiteral("One line"), QStringLiteral("vbok"));
    // The helper runs its action once, so the second call on the same form needs its own. Reusing
    // the form also shows that the box is laid out afresh for each prompt.
    WhenShown(&form, [&] {
        threeLines = form.Label()->geometry();
        threeHeight = form.height();
        buttons = form.Button(0)->geometry();
        PressEnter(form);
    });
    form.MsgboxA(QStringLiteral("One line\r\nTwo lines\r\nThree lines"), QStringLiteral("vbok"));

    const int lineHeight = QFontMetrics(form.Label()->font()).lineSpacing();
    // Two more lines must add exactly two line spacings to the label, and the next check asks the
    // same of the whole box; one pixel is allowed for rounding.
    QVERIFY(std::abs(threeLines.height() - oneLine.height() - 2 * lineHeight) <= 1);
    QVERIFY(std::abs(threeHeight - oneHeight - 2 * lineHeight) <= 1);
    // bottom() is the label's last row, hence the + 1. With that row at 59 and a gap of 8 pixels,
    // the button's top is expected at 68.
    QVERIFY(std::abs(buttons.top() - (threeLines.bottom() + 1) - Px(120)) <= 1);
    QCOMPARE(form.Label()->text().count('\r'), 0);
}

void MsgFormTest::frameCloseAnswersCancel() {
    MsgForm form;
    // A Yes comes first so that a stale 6 kept from this call would show up when the second box is
    // closed without pressing a button.
    WhenShown(&form, [&] { PressEnter(form); });
    QCOMPARE(form.MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 6);
    WhenShown(&form, [&] { form.close(); });
    // Closing counts as Cancel even though this box has no Cancel button.
    QCOMPARE(form.MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 2);
    QVERIFY(!form.isVisible());
}

void MsgFormTest::escapeAndLettersDoNothing() {
    MsgForm form;
    bool stillShown = false;
    WhenShown(&form, [&] {
        QWidget* focused = form.focusWidget();
        QCOMPARE(focused, form.Button(0));
        QTest::keyClick(focused, Qt::Key_Escape);
        QTest::keyClick(focused, Qt::Key_Y);
        // Space normally presses a focused Qt button, so the form has to suppress it.
        QTest::keyClick(focused, Qt::Key_Space);
        // Sent to the form itself as well, so the window's own handling of Escape is tried without
        // a button receiving the key first.
        QTest::keyClick(&form, Qt::Key_Escape);
        stillShown = form.isVisible();
        QTest::keyClick(focused, Qt::Key_Tab);  // the focus moves on to "No"
        PressEnter(form);
    });
    // 7 proves two things: none of the earlier keys answered the box, and Tab did move the focus.
    QCOMPARE(form.MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 7);
    QVERIFY(stillShown);
}

void MsgFormTest::appearancePersistsAndBlackButtonTakesScheme() {
    MsgForm form;
    form.SetCaption(QStringLiteral("Corvantis"));
    form.SetBackColor(QColor(10, 20, 30));
    form.SetForeColor(QColor(200, 100, 0));
    form.SetFontName(QStringLiteral("Courier New"));
    form.SetFontSize(12);
    form.SetFontBold(true);
    form.SetButtonColor(QColor(0, 0, 0));
    form.SetSchemeButtonColor(QColor(40, 50, 60));
    // The second round sets nothing again, so it passes only if the first call left the settings
    // in place.
    for (int call = 0; call < 2; ++call) {
        WhenShown(&form, [&] {
            QCOMPARE(form.windowTitle(), QStringLiteral("Corvantis"));
            QCOMPARE(form.Label()->palette().color(QPalette::Window), QColor(10, 20, 30));
            QCOMPARE(form.Label()->palette().color(QPalette::WindowText), QColor(200, 100, 0));
            QCOMPARE(form.Label()->font().family(), QStringLiteral("Courier New"));
            QCOMPARE(form.Label()->font().pointSizeF(), 12.0);
            QVERIFY(form.Label()->font().bold());
            // The buttons do not simply take the prompt's size: with 12 points set, they show 11.
            QCOMPARE(form.Button(0)->font().pointSizeF(), 11.0);
            QCOMPARE(form.Button(0)->palette().color(QPalette::Button), QColor(40, 50, 60));
            PressEnter(form);
        });
        form.MsgboxA(QStringLiteral("Notice"), QStringLiteral("vbok"));
    }
    // The scheme colour replaces black in the stored setting too, not just in what is painted.
    QCOMPARE(form.ButtonColor(), QColor(40, 50, 60));
}

void MsgFormTest::answersCancelAtOnceWhileClosingOrOpen() {
    MsgForm form;
    int nested = 0;
    WhenShown(&form, [&] {
        // This must return without waiting. The helper has already stopped its timer, so nothing
        // would answer a second box, and the first one must still accept Enter afterwards.
        nested = form.MsgboxA(QStringLiteral("Again?"), QStringLiteral("vbQuestion + vbYesNo"));
        PressEnter(form);
    });
    QCOMPARE(form.MsgboxA(QStringLiteral("First?"), QStringLiteral("vbQuestion + vbYesNo")), 6);
    QCOMPARE(nested, 2);

    MsgForm::SetClosing(true);
    // Should the box show regardless, this answers it so the test fails instead of hanging.
    WhenShown(&form, [&] { QTest::mouseClick(form.Button(0), Qt::LeftButton); });
    const int answer =
        form.MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo"));
    // The flag is static and outlives this form. It is cleared before the comparison because a
    // failing QCOMPARE returns at once and would leave it set for the tests that follow.
    MsgForm::SetClosing(false);
    QCOMPARE(answer, 2);
}

void MsgFormTest::iconPlacesHoldTheirPictures() {
    for (int place = 0; place < kMessageIconPlaces; ++place) {
        QImage image(64, 64, QImage::Format_ARGB32);
        // Starting from full transparency means that a pixel with any alpha was put there by the
        // painting.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintMessageIcon(painter, place, QRectF(0, 0, 64, 64));
        painter.end();
        int painted = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
        // Places 0 to 8 must cover more than a quarter of the square, over 1024 of its 4096
        // pixels; from 9 on nothing may be drawn.
        if (place >= 9) {
            QCOMPARE(painted, 0);
        } else {
            QVERIFY2(painted > 64 * 64 / 4, qPrintable(QString::number(place)));
        }
    }
}

void MsgFormTest::opensCentredOverTheActiveWindow() {
    QWidget main;
    main.setGeometry(150, 120, 700, 500);
    main.show();
    main.activateWindow();
    // The box is centred on the active window, so it must not open before this one really is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    MsgForm form;
    QPoint centre;
    WhenShown(&form, [&] {
        centre = form.frameGeometry().center();
        PressEnter(form);
    });
    form.MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo"));
    // Halving odd and even sizes can shift each axis by a pixel. The limit is on the sum of both,
    // so an offset of 1 and 1 passes while 2 and 1 fails.
    QVERIFY2((centre - main.frameGeometry().center()).manhattanLength() <= 2,
             qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
}

void MsgFormTest::aWideBoxOverASmallWindowAtTheEdgeStaysOnTheScreen() {
    QWidget main;
    const QRect room = main.screen()->availableGeometry();
    // Plain centring would leave the screen here: with the edge at 0 the window's middle is near
    // 100, so a box 500 wide would start at about -150.
    main.setGeometry(room.left(), room.top() + 40, 200, 150);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    MsgForm form;
    QRect shown;
    WhenShown(&form, [&] {
        shown = form.frameGeometry();
        PressEnter(form);
    });
    // The long path is what makes the box wider than the window beneath it; a short prompt might
    // fit and prove nothing.
    form.MsgboxA(QStringLiteral("Game record could not be opened:\n/a/rather/long/folder/name/of/"
                                "the/players/games/damaged.otg\nLine 13: no move record"),
                 QStringLiteral("vbcritical+vbok"));
    QVERIFY2(shown.left() >= room.left() && shown.top() >= room.top(),
             qPrintable(QString("%1,%2").arg(shown.left()).arg(shown.top())));
}

// The moc file included below is needed because a Q_OBJECT class defined in a .cpp file has no
// header from which its meta-object code could be built separately.
CORVANTIS_UI_TEST_MAIN(MsgFormTest)
#include "msg_form_test.moc"
