// The files shipped in the data folder for the windows: the default piece symbols, the desktop
// icon and the help page.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>

#include "tests/ui/support/ui_test_main.h"

namespace corvantis::ui {

namespace {

QString DataFile(const char* name) {
    return QStringLiteral(CORVANTIS_TEST_DATA_DIR "/") + name;
}

// The hue family of a pixel: which of red and green clearly leads.
enum class Tint { Red, Green, Neither };
// A lead of 60 or less counts as no tint: red 200 over green 150 gives Neither, red 200 over green
// 130 gives Red. Blue is not looked at, so a strong blue is Neither too.
Tint TintOf(QRgb p) {
    if (qRed(p) > qGreen(p) + 60) return Tint::Red;
    if (qGreen(p) > qRed(p) + 60) return Tint::Green;
    return Tint::Neither;
}

}  // namespace

// Reads the shipped files straight from the test data folder and never opens a game window. The
// symbols test runs once per row of symbols_data; the other two run once each.
class ShippedFilesTest : public QObject {
    Q_OBJECT

private slots:
    void symbols_data() {
        QTest::addColumn<QString>("file");
        // The tint travels as an int, which a test column takes without a metatype declaration for
        // the enum; symbols() casts it back.
        QTest::addColumn<int>("tint");
        QTest::newRow("defender") << "player00.ico" << int(Tint::Green);
        QTest::newRow("attacker") << "player10.ico" << int(Tint::Red);
        QTest::newRow("Home") << "home0.ico" << int(Tint::Neither);
        QTest::newRow("King") << "king0.ico" << int(Tint::Green);
    }

    // Each symbol reads through the platform's image readers in every size the board and the
    // options dialog may want, on a transparent background, in its side's colour.
    void symbols() {
        QFETCH(QString, file);
        QFETCH(int, tint);
        QImageReader reader(DataFile(file.toUtf8().constData()));
        QCOMPARE(reader.format(), QByteArray("ico"));
        // Sorted and free of duplicates, so the last element is the largest size found.
        std::set<int> sizes;
        // A file without images skips this loop, but then fails on the wanted sizes below.
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            // Converting a null image gives a null image, so a failed read is still caught by the
            // next check. ARGB32 makes the alpha and colour values directly readable.
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sizes.insert(image.width());
            const int s = image.width();
            for (const QPoint corner : {QPoint(0, 0), QPoint(s - 1, 0), QPoint(0, s - 1)}) {
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
            }
            // The multiplication comes first because 82 / 100 alone would be 0 in integers. A 16
            // pixel image is sampled at (8, 13), a 48 pixel one at (24, 39), so the same part of
            // the drawing is tested at each size.
            const QRgb lowerMiddle = image.pixel(s / 2, s * 82 / 100);
            // Almost full opacity is enough: 250 of 255 leaves room for slight blending.
            QVERIFY(qAlpha(lowerMiddle) >= 250);
            // Rows marked Neither skip the colour check, so their symbols may have any hue at this
            // point.
            if (Tint(tint) != Tint::Neither) QCOMPARE(int(TintOf(lowerMiddle)), tint);
        }
        // Further sizes are allowed; these four must be present.
        for (const int wanted : {16, 32, 48, 64}) QVERIFY(sizes.count(wanted));
        // Loading by file name alone, without choosing an image, must give the largest size, so
        // code that does so scales down and not up from a small image.
        QCOMPARE(QImage(DataFile(file.toUtf8().constData())).width(), *sizes.rbegin());
    }

    void desktopIconIsASquareSvg() {
        QFile file(DataFile("corvantis.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // Moves past any prolog to the root element, whose name, namespace and view box are
        // checked next.
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        QCOMPARE(xml.attributes().value("viewBox"), QStringLiteral("0 0 100 100"));
        while (!xml.atEnd()) xml.readNext();
        // The reader reports only errors it has reached, so the loop above first reads the whole
        // file. An error also makes atEnd() true, which ends that loop early on malformed XML.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
    // The help page names the program's commands by their own texts, and every link of its
    // contents leads somewhere on the page.
    void helpPage() {
        QFile file(DataFile("corvantis.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Checked on the raw source, because the parsed document below would not show a script
        // element in its text.
        QVERIFY(!html.contains("<script", Qt::CaseInsensitive));
        QTextDocument page;
        page.setHtml(html);
        QCOMPARE(page.metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Corvantis Help"));

        QStringList targets;
        QStringList anchors;
        // A block is a paragraph, and a fragment is a run of text within it that shares one
        // format. A link whose text changes format midway is therefore listed once per run, so
        // targets can hold duplicates.
        for (QTextBlock block = page.begin(); block != page.end(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.anchorHref().isEmpty()) targets << format.anchorHref();
                // Names are gathered over the whole page before any link is checked, since a link
                // may point further down.
                anchors << format.anchorNames();
            }
        }
        // Keeps the next loop from passing on a page where no links were found. The count is of
        // link runs, not of distinct targets.
        QVERIFY(targets.size() >= 10);
        for (const QString& target : targets) {
            // Only links within the page pass. For "#moves" the leading sign is dropped and
            // "moves" must be among the anchor names.
            QVERIFY2(target.startsWith('#'), qPrintable(target));
            QVERIFY2(anchors.contains(target.mid(1)), qPrintable(target));
        }

        // Tags and entities are resolved here, so the phrases are compared with the text as a
        // reader sees it. A phrase split over two paragraphs would not match, because a line break
        // stands between them.
        const QString text = page.toPlainText();
        // The search is case sensitive and accepts a phrase inside a longer one: "Reset" is
        // already met by "Reset board". When a command's text changes in the program, its entry
        // here and the help page have to follow.
        for (const char* own : {"Load a game Moves Log",
                                "Start/Stop recording moves for replay later",
                                "Rec",
                                "Create a new layout of player locations",
                                "Load a saved layout",
                                "Save current layout",
                                "Reset board",
                                "Undo last move",
                                "Player 1 remaining pieces",
                                "Player 2 remaining pieces",
                                "Options",
                                "Help",
                                "About",
                                "Exit",
                                "Load Saved",
                                "Save Current",
                                "Reset",
                                "Edit",
                                "Cancel",
                                "Computer Moves Auto after User Move",
                                "Corvantis Options",
                                "Colours",
                                "Symbols",
                                "User",
                                "Computer",
                                "Home",
                                "King",
                                "Click to set symbol",
                                "Grid Style",
                                "Flat",
                                "Raised",
                                "Sunk",
                                "Show Grid Letters",
                                "Adjust command button colours",
                                "Colour Selector",
                                "Apply changes",
                                "Exit without applying changes",
                                "Reset all options to default values",
                                "Default",
                                "Red/GreenRandom",
                                "GetAttackerRank",
                                "GetDefenderRank",
                                "RankOfGreen",
                                "PathAroundKing",
                                "CheckKingCapture",
                                "RouteFromKing",
                                "GreenRandom",
                                "RedRandom",
                                "MakeRedAutoMove",
                                "MakeGreenAutoMove",
                                "AutoGame",
                                "Rank of Green",
                                "Reset layout?",
                                "Exit?",
                                "OverWrite file?",
                                "King at Home !",
                                "King Captured !",
                                "Stop ?",
                                "corvantis.cfg",
                                "all.col",
                                "patf.txt",
                                "templayout.txt",
                                "temporarylayout.txt",
                                "moveslogfile",
                                "player00.ico",
                                "player10.ico",
                                "home0.ico",
                                "king0.ico"}) {
            // The phrase itself is the failure message, so the log shows which one is absent.
            QVERIFY2(text.contains(QString::fromUtf8(own)), own);
        }
    }
};

}  // namespace corvantis::ui

CORVANTIS_UI_TEST_MAIN(corvantis::ui::ShippedFilesTest)
#include "shipped_files_test.moc"
