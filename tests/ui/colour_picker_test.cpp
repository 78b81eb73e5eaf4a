// The colour picker: the shade functions and their rounding, picks from the palette and the
// strips, the SelColor events of a written colour and of a slider, and system colours.
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/colour_picker.h"
#include "ui/controls/units.h"

using namespace corvantis::ui;

namespace {

// Palette boxes are 55 units of 5 twips wide and 200 twips high.
QPoint PaletteBox(int row, int col) {
    // Rows and columns count from 1. A column starts at 65 * col - 55 units and a row at 225 * row
    // - 195 twips; 27 units and 100 twips more land near the middle of the box. Box (1, 4) gives
    // (260 - 55 + 27) * 5 = 1160 twips across and 130 down.
    return {Px((65 * col - 55 + 27) * 5.0), Px(225 * row - 195 + 100)};
}
// The pixel that holds the strip line `share` of the way along (line 256 at share 1).
int StripX(double share) {
    return static_cast<int>(((10 + 256 * share) * 5 + 2) / 15);
}
QPoint BlackStrip(double share) {
    return {StripX(share), Px(1050)};
}
QPoint WhiteStrip(double share) {
    return {StripX(share), Px(1275)};
}

QImage StripArea(ColourPicker& picker) {
    // The last palette row ends at 705 + 200 = 905 twips, so a picture from 940 to 1390 takes in
    // both strips and no palette box.
    return picker.grab(QRect(0, Px(940), Px(1300), Px(450))).toImage();
}

QColor Frame(ColourPicker& picker, const char* name) {
    return picker.findChild<QWidget*>(name)->palette().color(QPalette::Window);
}

QList<QColor> Colours(const QSignalSpy& spy) {
    QList<QColor> colours;
    for (const auto& args : spy) colours << args.at(0).value<QColor>();
    return colours;
}

void Click(ColourPicker& picker, QPoint at) {
    QTest::mouseClick(&picker, Qt::LeftButton, {}, at);
}

}  // namespace

// Qt Test runs a slot ending in _data first and then its partner once for each row. Each slot that
// needs a picker builds its own, so no colour or slider position carries over between tests.
class ColPikTest : public QObject {
    Q_OBJECT
private slots:
    void shades_data();
    void shades();
    void palettePlaces_data();
    void palettePlaces();
    void topLeftBoxSelectsBlack();
    void shadeClickKeepsStrips();
    void writtenColourRaisesOneEventPerChangedSlider();
    void sliderChangesOnlyItsOwnBox();
    void systemColourShowsItsRgb();
};

void ColPikTest::shades_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("blackness");
    QTest::addColumn<QColor>("whiteness");
    // Blackness scales a channel by n / 256: 255 * 128 / 256 = 127.5, which goes to the even 128.
    // Whiteness scales the distance to 255 instead: 255 - 127 * 128 / 256 = 191.5, which goes to
    // 192.
    QTest::newRow("orange at 128, halves to even")
        << QColor(255, 128, 0) << 128 << QColor(128, 64, 0) << QColor(255, 192, 128);
    QTest::newRow("n 0") << QColor(255, 128, 0) << 0 << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("n 256") << QColor(12, 34, 56) << 256 << QColor(12, 34, 56) << QColor(12, 34, 56);
    // The channels 3, 1 and 5 halve to 1.5, 0.5 and 2.5, giving 2, 0 and 2. Plain rounding half up
    // would give 2, 1 and 3, so this row tells the two apart.
    QTest::newRow("1.5 up, 0.5 down")
        << QColor(3, 1, 5) << 128 << QColor(2, 0, 2) << QColor(129, 128, 130);
}

void ColPikTest::shades() {
    QFETCH(QColor, colour);
    QFETCH(int, n);
    QTEST(ColourPicker::clrBlackness(colour, n), "blackness");
    QTEST(ColourPicker::clrWhiteness(colour, n), "whiteness");
}

void ColPikTest::palettePlaces_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("top left, black") << PaletteBox(1, 1) << QColor(0, 0, 0);
    QTest::newRow("top right, teal") << PaletteBox(1, 4) << QColor(0, 128, 128);
    QTest::newRow("row 3, blue") << PaletteBox(3, 2) << QColor(0, 0, 255);
    QTest::newRow("bottom right, white") << PaletteBox(4, 4) << QColor(255, 255, 255);
    // Column 1 ends at 325 twips and column 2 starts at 375; 345 lies in the gap, where a click
    // picks the colour found there.
    QTest::newRow("between boxes, the background")
        << QPoint(Px(65 * 5 + 20), Px(130)) << QColor(255, 192, 192);
}

void ColPikTest::palettePlaces() {
    QFETCH(QPoint, at);
    ColourPicker picker;
    QSignalSpy selected(&picker, &ColourPicker::SelColor);
    Click(picker, at);
    QTEST(picker.SchemeColor(), "colour");
    // For the white box no slider moves, since all three start at 255, so this holds only because
    // the click raises an event of its own.
    QVERIFY(!selected.isEmpty());
    // Earlier events may carry half-changed colours, one per slider moved; only the last must be
    // the picked colour.
    QTEST(selected.last().at(0).value<QColor>(), "colour");
}

void ColPikTest::topLeftBoxSelectsBlack() {
    ColourPicker picker;
    picker.SetSchemeColor(QColor(255, 128, 0));
    // The spy is attached after the colour is written, so the slider events of that write are not
    // counted.
    QSignalSpy selected(&picker, &ColourPicker::SelColor);
    Click(picker, PaletteBox(1, 1));
    for (const char* slider : {"hsrRed", "hsrGreen", "hsrBlue"}) {
        QCOMPARE(picker.findChild<QSlider*>(slider)->value(), 0);
    }
    // Red, then green changed (blue was 0 already), then the click itself.
    QCOMPARE(Colours(selected),
             (QList<QColor>{QColor(0, 128, 0), QColor(0, 0, 0), QColor(0, 0, 0)}));
    QCOMPARE(picker.ColourAt(BlackStrip(0.1)), QColor(0, 0, 0));
    QCOMPARE(picker.ColourAt(BlackStrip(0.9)), QColor(0, 0, 0));
    // The white strip starts at white and ends at the chosen colour, so near its left end black
    // still shows almost as white: 255 * 0.98 is about 250.
    QVERIFY(picker.ColourAt(WhiteStrip(0.02)).red() > 240);
    QCOMPARE(picker.ColourAt(WhiteStrip(1.0)), QColor(0, 0, 0));
    QCOMPARE(Frame(picker, "Label1"), QColor(0, 0, 0));
}

void ColPikTest::shadeClickKeepsStrips() {
    ColourPicker picker;
    picker.SetSchemeColor(QColor(255, 128, 0));
    const QImage before = StripArea(picker);
    // Read before the click, because this is the colour the click is expected to pick.
    const QColor shade = picker.ColourAt(BlackStrip(0.5));
    QVERIFY(shade != QColor(255, 128, 0) && shade != QColor(0, 0, 0));
    QSignalSpy selected(&picker, &ColourPicker::SelColor);
    Click(picker, BlackStrip(0.5));
    QCOMPARE(picker.SchemeColor(), shade);
    QCOMPARE(selected.last().at(0).value<QColor>(), shade);
    // Choosing a shade changes the selected colour but not the colour the strips are drawn from;
    // otherwise they would shift under the pointer at each pick.
    QCOMPARE(StripArea(picker), before);

    // A palette pick afterwards draws the strips again.
    Click(picker, PaletteBox(3, 1));
    QVERIFY(StripArea(picker) != before);
}

void ColPikTest::writtenColourRaisesOneEventPerChangedSlider() {
    ColourPicker picker;  // the sliders start at 255
    QSignalSpy selected(&picker, &ColourPicker::SelColor);
    picker.SetSchemeColor(QColor(255, 128, 0));
    // Red stays at 255 and raises nothing. Green moves first, while blue is still 255, and blue
    // follows, so the first event carries a mixed colour.
    QCOMPARE(Colours(selected), (QList<QColor>{QColor(255, 128, 255), QColor(255, 128, 0)}));
    picker.SetSchemeColor(QColor(255, 128, 0));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(picker.ColourAt(BlackStrip(1.0)), QColor(255, 128, 0));
    QCOMPARE(picker.findChild<QLabel*>("lblGreenDegree")->text(), QStringLiteral("128"));
}

void ColPikTest::sliderChangesOnlyItsOwnBox() {
    ColourPicker picker;
    picker.SetSchemeColor(QColor(10, 20, 30));
    QSignalSpy selected(&picker, &ColourPicker::SelColor);
    // Moving the slider in code must act like a user's move: one event, and the boxes, labels and
    // strips brought up to date.
    picker.findChild<QSlider*>("hsrGreen")->setValue(200);
    QCOMPARE(Colours(selected), (QList<QColor>{QColor(10, 200, 30)}));
    QCOMPARE(Frame(picker, "PicRGB0"), QColor(10, 0, 0));
    QCOMPARE(Frame(picker, "PicRGB1"), QColor(0, 200, 0));
    QCOMPARE(Frame(picker, "PicRGB2"), QColor(0, 0, 30));
    QCOMPARE(Frame(picker, "Label1"), QColor(10, 200, 30));
    QCOMPARE(picker.findChild<QLabel*>("lblRedDegree")->text(), QStringLiteral("10"));
    QCOMPARE(picker.findChild<QLabel*>("lblGreenDegree")->text(), QStringLiteral("200"));
    QCOMPARE(picker.findChild<QLabel*>("lblBlueDegree")->text(), QStringLiteral("30"));
    QCOMPARE(picker.ColourAt(BlackStrip(1.0)), QColor(10, 200, 30));
}

void ColPikTest::systemColourShowsItsRgb() {
    ColourPicker picker;
    // The literal does not fit a signed 32-bit number, hence the cast; the result is negative,
    // which is what the last check contrasts with the plain RGB value given back.
    const std::int32_t buttonFace = static_cast<std::int32_t>(0x8000000F);
    picker.SetSchemeColorValue(buttonFace);
    const QColor rgb = ColourOf(buttonFace);
    QCOMPARE(picker.SchemeColor(), rgb);
    QCOMPARE(picker.SchemeColorValue(), ValueOf(rgb));
    QVERIFY(picker.SchemeColorValue() >= 0);
}

// The class has Q_OBJECT inside a .cpp file, so the generated .moc file must be included after it
// or the test does not link.
CORVANTIS_UI_TEST_MAIN(ColPikTest)
#include "colour_picker_test.moc"
