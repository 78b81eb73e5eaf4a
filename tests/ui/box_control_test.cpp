// The push button: its two events for every mouse button, the pressed frame, the unchanged
// look when disabled, and its face, edges and picture as painted, also at pixel ratio 2.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/box_control.h"

using namespace corvantis::ui;

namespace {

// The image is sized in device pixels but painted in widget units: a 48 by 48 widget at ratio 2
// gives 96 by 96. The transparent fill keeps chance memory contents out of the comparisons.
QImage Render(QWidget& widget, qreal ratio = 1) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// Coordinates are device pixels whatever the ratio, so at ratio 2 the middle of a 48-pixel widget
// is 48, not 24.
QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

}  // namespace

// Qt Test runs the private slots as tests, except that one ending in _data supplies the rows for
// the slot it is named after.
class BoxControlTest : public QObject {
    Q_OBJECT
private slots:
    void pressAndReleaseAnywhere_data();
    void pressAndReleaseAnywhere();
    void disabledTakesNoInputAndLooksTheSame();
    void faceEdgesAndNewColour();
    void pictureLiesOverCaptionNearTheMiddle();
    void picturesStaySharpAtRatioTwo();
};

// The box is 40 by 24, so the points with 300, -40, -5 and 90 lie outside it: a release must be
// reported wherever it happens.
void BoxControlTest::pressAndReleaseAnywhere_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("left, released inside") << Qt::LeftButton << QPoint(12, 6);
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(300, -40);
    QTest::newRow("right, released outside") << Qt::RightButton << QPoint(-5, 90);
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(1, 1);
}

void BoxControlTest::pressAndReleaseAnywhere() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    BoxControl box;
    box.resize(40, 24);
    box.SetBackColor(QColor(0, 200, 0));
    QSignalSpy down(&box, &BoxControl::MouseDown);
    QSignalSpy up(&box, &BoxControl::MouseUp);

    QTest::mousePress(&box, button, Qt::ShiftModifier, QPoint(10, 5));
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 0);
    QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(down.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    // At 15 twips to the pixel, the press at (10, 5) arrives as 150 and 75.
    QCOMPARE(down.at(0).at(2).toDouble(), 150.0);  // twips
    QCOMPARE(down.at(0).at(3).toDouble(), 75.0);
    QCOMPARE(box.BorderStyle(), 1);
    QCOMPARE(At(Render(box), 20, 0), QColor(Qt::black));  // the frame line covers the top edge

    QTest::mouseRelease(&box, button, Qt::NoModifier, releaseAt);
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(0).value<Qt::MouseButton>(), button);
    // Positions outside are not clamped: 300 becomes 4500 and -5 becomes -75.
    QCOMPARE(up.at(0).at(2).toDouble(), releaseAt.x() * 15.0);
    QCOMPARE(box.BorderStyle(), 0);
    // The same top edge pixel is white again, so the pressed frame has gone from the painting and
    // not just from the property.
    QCOMPARE(At(Render(box), 20, 0), QColor(Qt::white));
}

void BoxControlTest::disabledTakesNoInputAndLooksTheSame() {
    BoxControl box;
    box.resize(60, 26);
    box.SetCaption(QStringLiteral("OK"));
    const QImage enabled = Render(box);
    box.SetEnabled(false);
    // Compares whole images, so any greying of the caption or face would fail.
    QCOMPARE(Render(box), enabled);
    QSignalSpy down(&box, &BoxControl::MouseDown);
    QSignalSpy up(&box, &BoxControl::MouseUp);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(down.count() + up.count(), 0);
    QCOMPARE(box.BorderStyle(), 0);

    // Disabled between press and release: no click, and the pressed look does not stick.
    box.SetEnabled(true);
    QTest::mousePress(&box, Qt::LeftButton);
    box.SetEnabled(false);
    QTest::mouseRelease(&box, Qt::LeftButton);
    QCOMPARE(up.count(), 0);
    QCOMPARE(box.BorderStyle(), 0);
}

void BoxControlTest::faceEdgesAndNewColour() {
    BoxControl box;
    box.resize(50, 30);
    box.SetBackColor(QColor(200, 30, 30));
    QImage image = Render(box);
    QCOMPARE(At(image, 0, 15), QColor(Qt::white));   // left edge
    QCOMPARE(At(image, 25, 0), QColor(Qt::white));   // top edge
    // The width is 750 twips; 20 less is 730, or 48.67 pixels, which falls in pixel 48. For the
    // bottom edge, 450 - 20 = 430 gives 28.67, so pixel 28.
    QCOMPARE(At(image, 48, 15), QColor(Qt::black));  // right edge, 20 twips inside
    QCOMPARE(At(image, 25, 28), QColor(Qt::black));  // bottom edge
    // The dark line lies one pixel in, so the outermost column still shows the face.
    QCOMPARE(At(image, 49, 15), QColor(200, 30, 30));
    QCOMPARE(At(image, 25, 15), QColor(200, 30, 30));

    // A new face colour must leave the edges as they were.
    box.SetBackColor(QColor(10, 10, 220));
    image = Render(box);
    QCOMPARE(At(image, 25, 15), QColor(10, 10, 220));
    QCOMPARE(At(image, 48, 15), QColor(Qt::black));
}

void BoxControlTest::pictureLiesOverCaptionNearTheMiddle() {
    BoxControl box;
    box.resize(48, 48);
    box.SetBackColor(Qt::white);
    box.SetForeColor(Qt::red);
    box.SetFontSize(28);
    box.SetFontBold(true);
    box.SetCaption(QStringLiteral("WWW"));
    box.SetPictureSize(QSize(16, 16));
    box.SetPictureFunction([](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::blue); });
    const QImage image = Render(box);
    // For a 16-pixel picture, blue at both 16 and 29 allows a left edge from 14 to 16: near the
    // middle, not exactly on it.
    QCOMPARE(At(image, 24, 24), QColor(Qt::blue));
    QCOMPARE(At(image, 16, 16), QColor(Qt::blue));
    QCOMPARE(At(image, 29, 29), QColor(Qt::blue));
    // The caption still shows around the picture.
    bool captionVisible = false;
    // Row 36 lies below the picture. Where the letters fall depends on the font, so the whole row
    // is searched for one pixel that is clearly red, which neither the white face nor the blue
    // picture can give.
    for (int x = 0; x < 48 && !captionVisible; ++x) {
        captionVisible = At(image, x, 36).red() > 200 && At(image, x, 36).blue() < 50;
    }
    QVERIFY(captionVisible);
}

void BoxControlTest::picturesStaySharpAtRatioTwo() {
    QPixmap small(16, 16), large(32, 32);
    small.fill(Qt::red);
    large.fill(Qt::green);
    QIcon icon;
    icon.addPixmap(small);
    icon.addPixmap(large);
    BoxControl box;
    box.resize(48, 48);
    box.SetPicture(icon);
    // The two pixmaps differ in colour, so green can only come from the large one; the small one
    // scaled up would be red.
    QCOMPARE(At(Render(box, 2), 48, 48), QColor(Qt::green));  // the 32-pixel pixmap was used

    // White against blue makes any blended edge pixel a third colour, which the loop below would
    // catch.
    box.SetBackColor(Qt::white);
    box.SetPictureFunction([](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::blue); });
    const QImage image = Render(box, 2);
    // Every device pixel across the picture's edge is either picture or face: nothing blended.
    for (int x = 20; x < 70; ++x) {
        const QColor c = At(image, x, 48);
        QVERIFY2(c == QColor(Qt::blue) || c == QColor(Qt::white), qPrintable(c.name()));
    }
}

CORVANTIS_UI_TEST_MAIN(BoxControlTest)
#include "box_control_test.moc"
