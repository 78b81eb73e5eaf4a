// The coloured list: selection by a press, lines added at the top or the end, the arrows and
// the bar with their limits, the line height measured only at Clear and press, colours, rules
// and the out-of-range cases.
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/colour_list.h"
#include "ui/controls/units.h"

using namespace corvantis::ui;

namespace {

constexpr int kWidth = 480;  // 7200 twips, the event log's width
constexpr int kHeight = 160;

QWidget* Child(ColourList& list, const char* name) {
    return list.findChild<QWidget*>(name);
}

// Releases a mouse button over a part of the list, at a point given in pixels.
void ReleaseOn(QWidget* part, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(part, button, Qt::NoModifier, at);
}

int LinePixels(const ColourList& list) {
    return static_cast<int>(std::lround(list.LineHeight() / 15.0));
}

// The middle of line `i` of the view (counted from the first line drawn).
QPoint InLine(const ColourList& list, int i) {
    return {200, i * LinePixels(list) + LinePixels(list) / 2};
}

QImage Picture(ColourList& list) {
    return list.grab().toImage();
}

bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

struct ListFixture {
    ColourList list;
    explicit ListFixture(int lines) {
        list.resize(kWidth, kHeight);
        list.SetBackColor(Qt::white);
        list.SetScrollCol(QColor(0, 0, 128));
        list.Clear();
        for (int i = 0; i < lines; ++i) list.AddItem(QString("  line %1").arg(i), 0, 0, 1);
    }
};

}  // namespace

class ColourListTest : public QObject {
    Q_OBJECT
private slots:
    void emptyListDrawsBackgroundAndSelectsNothing();
    void pressSelectsAndHighlights();
    void addingAtTopKeepsSelectionAndView();
    void arrows_data();
    void arrows();
    void bar_data();
    void bar();
    void fontChangeKeepsLineHeightUntilClearOrPress();
    void coloursOfTextAndMarker();
    void rules_data();
    void rules();
    void outOfRangeIndicesAreHarmless();
    void fullListDropsTheFarEnd();
};

void ColourListTest::emptyListDrawsBackgroundAndSelectsNothing() {
    ListFixture f(0);
    const QImage image = Picture(f.list);
    QCOMPARE(image.pixelColor(100, 80), QColor(Qt::white));
    QVERIFY(!HasColour(image, QRect(0, 0, 400, kHeight), QColor(Qt::black)));
    QSignalSpy released(&f.list, &ColourList::ItemReleased);
    ReleaseOn(Child(f.list, "picList"), QPoint(50, 5), Qt::RightButton);
    QCOMPARE(f.list.ListIndex(), -1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(released.at(0).at(1).toInt(), -1);
    QCOMPARE(released.at(0).at(2).toDouble(), 750.0);
}

void ColourListTest::pressSelectsAndHighlights() {
    ListFixture f(3);
    QSignalSpy released(&f.list, &ColourList::ItemReleased);
    ReleaseOn(Child(f.list, "picList"), InLine(f.list, 1));
    QCOMPARE(f.list.ListIndex(), 1);
    QCOMPARE(released.at(0).at(1).toInt(), 1);
    const QColor highlight(255, 255, 150);
    QCOMPARE(Picture(f.list).pixelColor(InLine(f.list, 1)), highlight);

    // Below the last line: nothing selected, and no line stays highlighted.
    ReleaseOn(Child(f.list, "picList"), InLine(f.list, 5));
    QCOMPARE(f.list.ListIndex(), -1);
    QVERIFY(!HasColour(Picture(f.list), QRect(0, 0, 400, kHeight), highlight));
}

// Lines added above keep the selected line selected and the lines in view in view.
void ColourListTest::addingAtTopKeepsSelectionAndView() {
    ListFixture f(3);
    ReleaseOn(Child(f.list, "picList"), InLine(f.list, 1));
    f.list.AddItem(QStringLiteral("  newest"), 0, 0, 0);
    QCOMPARE(f.list.list(0), QStringLiteral("  newest"));
    QCOMPARE(f.list.list(f.list.ListIndex()), QStringLiteral("  line 1"));

    ReleaseOn(Child(f.list, "command1"), QPoint(5, 5));
    QCOMPARE(f.list.TopIndex(), 1);
    const QString firstInView = f.list.list(f.list.TopIndex());
    f.list.AddItem(QStringLiteral("  newer still"), 0, 0, 0);
    QCOMPARE(f.list.list(f.list.TopIndex()), firstInView);
    QCOMPARE(f.list.list(f.list.ListIndex()), QStringLiteral("  line 1"));
    QCOMPARE(f.list.ListCount(), 5);
    // The highlight is drawn on that line where it now stands.
    const QColor highlight(255, 255, 150);
    QCOMPARE(Picture(f.list).pixelColor(InLine(f.list, f.list.ListIndex() - f.list.TopIndex())),
             highlight);

    // Viewing the newest lines, the selected one is pushed down but never out of view.
    ListFixture g(3);
    ReleaseOn(Child(g.list, "picList"), InLine(g.list, 2));
    const int inView = kHeight / LinePixels(g.list);
    for (int i = 0; i < inView + 5; ++i) g.list.AddItem(QString("  new %1").arg(i), 0, 0, 0);
    QCOMPARE(g.list.list(g.list.ListIndex()), QStringLiteral("  line 2"));
    QVERIFY(g.list.ListIndex() >= g.list.TopIndex());
    QVERIFY(g.list.ListIndex() < g.list.TopIndex() + inView);
}

void ColourListTest::arrows_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("presses");  // d = down arrow, u = up arrow
    QTest::addColumn<int>("topIndex");
    QTest::newRow("one line: down does nothing") << 1 << "d" << 0;
    QTest::newRow("two lines: second line on top") << 2 << "d" << 1;
    QTest::newRow("two lines: a second press stays") << 2 << "dd" << 1;
    QTest::newRow("down until the last line is on top") << 4 << "dddddd" << 3;
    QTest::newRow("up at the top stays") << 3 << "u" << 0;
    QTest::newRow("down then up") << 5 << "ddu" << 1;
}

void ColourListTest::arrows() {
    QFETCH(int, lines);
    QFETCH(QString, presses);
    ListFixture f(lines);
    for (QChar press : presses) {
        ReleaseOn(Child(f.list, press == 'd' ? "command1" : "Command2"), QPoint(5, 5));
    }
    QTEST(f.list.TopIndex(), "topIndex");
}

void ColourListTest::bar_data() {
    QTest::addColumn<double>("place");  // release point as a share of the bar's height
    QTest::addColumn<int>("topIndex");
    QTest::newRow("very top") << 0.0 << 0;
    QTest::newRow("middle") << 0.5 << 5;
    QTest::newRow("released above the bar") << -0.8 << 0;
    QTest::newRow("released below the bar") << 2.0 << 9;
}

void ColourListTest::bar() {
    QFETCH(double, place);
    ListFixture f(10);
    QWidget* bar = Child(f.list, "command3");
    QCOMPARE(bar->geometry().top(), Px(285 + 20));
    ReleaseOn(bar, QPoint(5, static_cast<int>(std::ceil(bar->height() * place))));
    QTEST(f.list.TopIndex(), "topIndex");
}

void ColourListTest::fontChangeKeepsLineHeightUntilClearOrPress() {
    ListFixture f(2);
    const int measured = f.list.LineHeight();
    QVERIFY(measured > 0);
    f.list.SetFontSize(20);
    QCOMPARE(f.list.LineHeight(), measured);
    ReleaseOn(Child(f.list, "picList"), QPoint(10, 2));
    const int larger = f.list.LineHeight();
    QVERIFY(larger > measured);
    f.list.SetFontSize(9);
    f.list.Clear();
    QCOMPARE(f.list.LineHeight(), measured);
}

void ColourListTest::coloursOfTextAndMarker() {
    ListFixture f(0);
    f.list.AddItem(QStringLiteral("  WWWW"), 0, 0, 0);  // before any colour is set: black
    QImage image = Picture(f.list);
    QCOMPARE(image.pixelColor(3, LinePixels(f.list) / 2), QColor(Qt::black));
    QVERIFY(HasColour(image, QRect(12, 0, 60, LinePixels(f.list)), QColor(Qt::black)));

    f.list.SetFColor(2, QColor(255, 0, 0));
    f.list.SetFColor(3, QColor(0, 0, 255));
    f.list.AddItem(QStringLiteral("  WWWW"), 2, 3, 0);
    image = Picture(f.list);
    QCOMPARE(image.pixelColor(3, LinePixels(f.list) / 2), QColor(0, 0, 255));
    QVERIFY(HasColour(image, QRect(12, 0, 60, LinePixels(f.list)), QColor(255, 0, 0)));

    // On a list wider than the event log is designed the marker stops where it would end
    // there, clear of the text behind the two leading blanks.
    f.list.resize(2 * kWidth, kHeight);
    image = Picture(f.list);
    QCOMPARE(image.pixelColor(3, LinePixels(f.list) / 2), QColor(0, 0, 255));
    QVERIFY(!HasColour(image, QRect(13, 0, 40, LinePixels(f.list)), QColor(0, 0, 255)));
}

void ColourListTest::rules_data() {
    QTest::addColumn<int>("printLine");
    QTest::addColumn<int>("expectedShare");  // of the rule's length drawn in the line colour, %
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("solid") << 1 << 100;
    QTest::newRow("dashed") << 2 << 60;
    QTest::newRow("invisible") << 6 << 0;
    QTest::newRow("solid inside") << 7 << 100;
}

void ColourListTest::rules() {
    QFETCH(int, printLine);
    QFETCH(int, expectedShare);
    ListFixture f(0);
    f.list.SetLineColor(QColor(0, 160, 0));
    f.list.SetPrintLine(printLine);
    f.list.AddItem(QStringLiteral("  a"), 0, 0, 1);
    f.list.AddItem(QStringLiteral("  b"), 0, 0, 1);
    const QImage image = Picture(f.list);
    const int ruleY = LinePixels(f.list);  // along the top of the second line
    int green = 0;
    for (int x = 100; x < 400; ++x) green += image.pixelColor(x, ruleY) == QColor(0, 160, 0);
    const int share = green * 100 / 300;
    if (expectedShare == 0 || expectedShare == 100) {
        QCOMPARE(share, expectedShare);
    } else {
        QVERIFY2(share > 20 && share < 90, qPrintable(QString::number(share)));
    }
}

void ColourListTest::outOfRangeIndicesAreHarmless() {
    ListFixture f(2);
    QCOMPARE(f.list.list(-1), QString());
    QCOMPARE(f.list.list(2), QString());
    QCOMPARE(f.list.list(1), QStringLiteral("  line 1"));
    f.list.SetFColor(10, Qt::red);
    f.list.SetFColor(-1, Qt::red);
    f.list.AddItem(QStringLiteral("  odd colours"), 12, -3, 0);
    QCOMPARE(Picture(f.list).pixelColor(3, LinePixels(f.list) / 2), QColor(Qt::black));
    f.list.SetListIndex(1);  // stored only
    QCOMPARE(f.list.ListIndex(), -1);
    f.list.SetListCount(40);
    QCOMPARE(f.list.ListCount(), 3);
}

void ColourListTest::fullListDropsTheFarEnd() {
    ListFixture f(0);
    for (int i = 0; i < ColourList::kMaxLines; ++i) f.list.AddItem(QString::number(i), 0, 0, 0);
    f.list.AddItem(QStringLiteral("top"), 0, 0, 0);
    QCOMPARE(f.list.ListCount(), ColourList::kMaxLines);
    QCOMPARE(f.list.list(0), QStringLiteral("top"));
    QCOMPARE(f.list.list(ColourList::kMaxLines - 1), QStringLiteral("1"));  // "0" went
    f.list.AddItem(QStringLiteral("end"), 0, 0, 1);
    QCOMPARE(f.list.ListCount(), ColourList::kMaxLines);
    QCOMPARE(f.list.list(ColourList::kMaxLines - 1), QStringLiteral("end"));
    QCOMPARE(f.list.list(0), QString::number(ColourList::kMaxLines - 1));
}

CORVANTIS_UI_TEST_MAIN(ColourListTest)
#include "colour_list_test.moc"
