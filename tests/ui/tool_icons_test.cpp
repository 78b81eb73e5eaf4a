/*
 * Checks that the command pictures and the application icon are drawn afresh for each size, differ
 * from one another and leave the caller's painter as it was. AllPictures feeds both the
 * data-driven test and the pairwise comparison, so a picture added there is covered by both.
 * ImageOf turns an icon into pixels of one format, which the comparisons rely on. The last two
 * tests call the paint functions directly on an image.
 */
#include "ui/main/tool_icons.h"
#include "tests/ui/support/ui_test_main.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace corvantis::ui {
namespace {

struct Named {
    const char* name;
    QIcon icon;
};

std::vector<Named> AllPictures() {
    return {{"replay", ToolIconOf(ToolIcon::ReplayMovesLog)},
            {"edit", ToolIconOf(ToolIcon::EditLayout)},
            {"load", ToolIconOf(ToolIcon::LoadLayout)},
            {"save", ToolIconOf(ToolIcon::SaveLayout)},
            {"reset", ToolIconOf(ToolIcon::ResetBoard)},
            {"undo", ToolIconOf(ToolIcon::Undo)},
            {"application", ApplicationIcon()}};
}

// QImage comparison also looks at the pixel format, so images are brought to ARGB32 first. The
// explicit ratio keeps the size in pixels independent of the screen the test runs on.
QImage ImageOf(const QIcon& icon, int size, qreal ratio = 1.0, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), ratio, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ToolIconsTest : public QObject {
    Q_OBJECT

private slots:
    void pictures_data() {
        QTest::addColumn<QIcon>("icon");
        for (const Named& p : AllPictures()) QTest::newRow(p.name) << p.icon;
    }

    // On a dense screen the picture is drawn for the device's pixels, not enlarged.
    void pictures() {
        QFETCH(QIcon, icon);
        const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(dense.size(), QSize(32, 32));
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        // scaled() repeats pixels by default, so an icon that only blew up its 16-pixel picture
        // would give this very image.
        const QImage enlarged = ImageOf(icon, 16).scaled(32, 32);
        QVERIFY(dense.toImage().convertToFormat(QImage::Format_ARGB32) != enlarged);

        const QImage image = ImageOf(icon, 32);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        int solid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) solid += qAlpha(image.pixel(x, y)) == 255;
        }
        // Integer division: 32 * 32 / 5 is 204, so at least 205 pixels must be fully opaque.
        QVERIFY2(solid > image.width() * image.height() / 5, "a picture, not a few specks");

        const QImage disabled = ImageOf(icon, 32, 1.0, QIcon::Disabled);
        for (int y = 0; y < disabled.height(); ++y) {
            for (int x = 0; x < disabled.width(); ++x) {
                const QRgb p = disabled.pixel(x, y);
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
                QVERIFY(qAlpha(p) <= 128);
            }
        }
    }

    void everyCommandHasItsOwnPicture() {
        const std::vector<Named> pictures = AllPictures();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            for (std::size_t j = i + 1; j < pictures.size(); ++j) {
                // Seven pictures make 21 pairs; a failure names the first of the two.
                QVERIFY2(ImageOf(pictures[i].icon, 24) != ImageOf(pictures[j].icon, 24),
                         pictures[i].name);
            }
        }
    }

    // A button paints its edges after its picture with the same painter.
    void paintingLeavesThePainterAsItWas() {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // An offset other than zero, so a transform reset by the paint functions would show.
        painter.translate(3, 2);
        const QPen pen(Qt::red, 1.0);
        painter.setPen(pen);
        PaintToolIcon(painter, QRectF(0, 0, 25, 23), ToolIcon::SaveLayout);
        PaintApplicationIcon(painter, QRectF(0, 0, 25, 23));
        QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 2));
        QCOMPARE(painter.pen(), pen);
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }

    // A wide button gets the square picture in its middle, not a stretched one.
    void wideRectangleCentresTheSquare() {
        QImage image(48, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&image);
            PaintToolIcon(painter, image.rect(), ToolIcon::SaveLayout);
        }
        // The square starts at (48 - 16) / 2 = 16. The columns checked below are the two ends of
        // each empty strip, 0 to 15 and 32 to 47.
        QCOMPARE(image.copy(16, 0, 16, 16), ImageOf(ToolIconOf(ToolIcon::SaveLayout), 16));
        for (int y = 0; y < 16; ++y) {
            for (const int x : {0, 15, 32, 47}) QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        }
    }
};

}  // namespace corvantis::ui

CORVANTIS_UI_TEST_MAIN(corvantis::ui::ToolIconsTest)
#include "tool_icons_test.moc"
