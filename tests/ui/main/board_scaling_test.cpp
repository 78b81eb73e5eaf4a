// The board fits its area at every board size and every window size: it draws whole with its
// grid letters, it scales with the room the window gives it, and the mouse finds the same cell
// at every scale. The window opens at a size that fits its screen.
#include <QCheckBox>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "tests/support/position.h"
#include "tests/ui/support/ui_test_main.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/controls/colour_list.h"
#include "ui/main/board_geometry.h"
#include "ui/main/window_geometry.h"

using corvantis::testing::RowsOf;
using corvantis::testing::WindowFixture;
using corvantis::ui::BoardGeometry;

namespace {

// An empty board of that size with the King in the middle.
std::vector<std::string> EmptyBoard(int rows, int cols) {
    std::vector<std::string> board(static_cast<std::size_t>(rows), std::string(cols, '.'));
    board[static_cast<std::size_t>((rows - 1) / 2)][static_cast<std::size_t>((cols - 1) / 2)] = 'K';
    return board;
}

bool Ink(const QColor& colour) {
    return colour.red() + colour.green() + colour.blue() < 3 * 150;
}

int InkIn(const QImage& image, QRect area) {
    area &= image.rect();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ink += Ink(image.pixelColor(x, y));
    }
    return ink;
}

// The pixels along the image's own edge that are not background.
int InkOnTheEdge(const QImage& image) {
    const int w = image.width(), h = image.height();
    return InkIn(image, QRect(0, 0, w, 1)) + InkIn(image, QRect(0, h - 1, w, 1)) +
           InkIn(image, QRect(0, 0, 1, h)) + InkIn(image, QRect(w - 1, 0, 1, h));
}

void ResizeClient(WindowFixture& f, QSize client) {
    f.window().resize(client +
                      QSize(0, f.window().height() - f.window().centralWidget()->height()));
    QTRY_COMPARE(f.window().centralWidget()->size(), client);
}

}  // namespace

class BoardScalingTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoardDrawsWholeWithItsLetters_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("client");
        const QSize designed = corvantis::ui::DesignedClientSize();
        for (int n = 1; n <= 14; ++n) {
            for (int style = 0; style < 3; ++style) {
                QTest::addRow("%dx%d style %d", n, n, style) << n << n << style << designed;
            }
        }
        // Boards longer than wide reach down: they keep within the surface too.
        QTest::newRow("14x5") << 14 << 5 << 0 << designed;
        QTest::newRow("5x14") << 5 << 14 << 1 << designed;
        QTest::newRow("14x14 small window") << 14 << 14 << 2 << QSize(380, 520);
        QTest::newRow("13x13 large window") << 13 << 13 << 0 << QSize(900, 1000);
    }
    void everyBoardDrawsWholeWithItsLetters() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, style);
        QFETCH(QSize, client);
        WindowFixture f;
        ResizeClient(f, client);
        f.window().settings().GridStyle = style;
        f.window().settings().ShowGridLetters = 1;
        f.window().BuildSymbols();
        f.LoadRows(EmptyBoard(rows, cols));
        corvantis::ui::BoardView* view = f.window().boardView();
        const QImage image = view->grab().toImage();
        QCOMPARE(InkOnTheEdge(image), 0);

        const BoardGeometry g = view->boardGeometry();
        auto px = [&g](double twips) { return static_cast<int>(g.ToWidget(twips)); };
        const QRect board(px(g.CellX(1)), px(g.CellY(1)),
                          px(g.CellX(cols) + g.cellSize) - px(g.CellX(1)),
                          px(g.CellY(rows) + g.cellSize) - px(g.CellY(1)));
        QVERIFY(view->rect().adjusted(1, 1, -1, -1).contains(board));
        // The last row's letter at the left and the last column's number on top are there.
        const QRect lastLetter(0, px(g.CellY(rows)), board.left() - 1, px(g.cellSize));
        const QRect lastNumber(px(g.CellX(cols)), 0, px(g.cellSize), board.top() - 1);
        QVERIFY(InkIn(image, lastLetter) > 0);
        QVERIFY(InkIn(image, lastNumber) > 0);
        // The board's outer grid line is drawn inside the area (a white one in the sunk style
        // lies right and below, its dark lines left and above).
        const QRect outerLine = style == 2
                                    ? QRect(board.left(), board.top(), 2, board.height())
                                    : QRect(board.right() - 2, board.top(), 4, board.height());
        QVERIFY(InkIn(image, outerLine) >= board.height() / 2);
    }

    // A drag at the designed size and the same drag, in proportion, on a smaller and a larger
    // board: each lands on the same cell and makes the same move.
    void aDragLandsOnTheSameCellAtEverySize_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("800 x 600 screen") << QSize(400, 540);
        QTest::newRow("large") << QSize(1000, 1000);
        QTest::newRow("smallest") << corvantis::ui::MinimumClientSize();
    }
    void aDragLandsOnTheSameCellAtEverySize() {
        QFETCH(QSize, client);
        WindowFixture designed;
        designed.window().autoReplyBox()->setChecked(false);
        const QPointF from = designed.CellPoint(4, 6), to = designed.CellPoint(4, 3);
        const double designedSide = designed.window().boardView()->width();
        designed.Drag(4, 6, 4, 3);
        const auto expected = RowsOf(designed.game());

        WindowFixture f;
        f.window().autoReplyBox()->setChecked(false);
        ResizeClient(f, client);
        corvantis::ui::BoardView* board = f.window().boardView();
        const double k = board->width() / designedSide;
        QVERIFY(std::abs(k - 1.0) > 0.05);
        const QPoint a = (from * k).toPoint(), b = (to * k).toPoint();
        QCOMPARE(board->cellAt(a), QPoint(6, 4));
        QTest::mouseMove(board, a);
        QTest::mousePress(board, Qt::LeftButton, {}, a);
        QTest::mouseMove(board, b);
        QTest::mouseRelease(board, Qt::LeftButton, {}, b);
        QCOMPARE(RowsOf(f.game()), expected);
        // The pieces are drawn where the mouse finds them: the moved one shows at its new cell.
        const QImage image = board->grab().toImage();
        QVERIFY(image.pixelColor(b) != image.pixelColor(a));
    }

    // The window, its board and its log share the room: the board square and whole, the log
    // under it, at the designed size every part where it is designed.
    void theFormSharesOutTheClient_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("designed") << corvantis::ui::DesignedClientSize();
        QTest::newRow("wide") << QSize(1400, 640);
        QTest::newRow("tall") << QSize(485, 1000);
        QTest::newRow("large") << QSize(1200, 1100);
        QTest::newRow("small") << QSize(380, 520);
        QTest::newRow("smallest") << corvantis::ui::MinimumClientSize();
    }
    void theFormSharesOutTheClient() {
        QFETCH(QSize, client);
        const corvantis::ui::FormLayout layout = corvantis::ui::LayOutForm(client);
        const QRect all(QPoint(0, 0), client);
        QCOMPARE(layout.board.width(), layout.board.height());
        QVERIFY(all.contains(layout.board));
        QVERIFY(all.contains(layout.eventLog));
        QVERIFY(layout.eventLog.top() > layout.board.bottom());
        QVERIFY(layout.eventLog.height() >= 106);
        QVERIFY(layout.rightEdge >= layout.board.right());
        QVERIFY(layout.analysisLeft > layout.rightEdge);
        if (client == corvantis::ui::DesignedClientSize()) {
            QCOMPARE(layout.board, QRect(3, 29, 480, 480));
            QCOMPARE(layout.eventLog, QRect(3, 513, 480, 106));
            QCOMPARE(layout.analysisLeft, 500);
        }
    }

    // The first size: the designed one where it fits, the largest that fits elsewhere.
    void theFirstSizeFitsTheScreen_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("designed");
        QTest::newRow("1280 x 1024") << QSize(1272, 966) << true;
        QTest::newRow("1024 x 768") << QSize(1016, 710) << true;
        QTest::newRow("800 x 600") << QSize(792, 542) << false;
        QTest::newRow("640 x 480") << QSize(632, 422) << false;
    }
    void theFirstSizeFitsTheScreen() {
        QFETCH(QSize, room);
        QFETCH(bool, designed);
        const QSize first = corvantis::ui::FirstClientSize(room);
        QCOMPARE(first == corvantis::ui::DesignedClientSize(), designed);
        QVERIFY(first.width() <= room.width() && first.height() <= room.height());
        // No room is wasted: the board is as large as the room allows.
        if (!designed)
            QCOMPARE(corvantis::ui::LayOutForm(first).board.height() + 160, room.height());
    }

    void theWindowOpensInsideItsScreen() {
        WindowFixture f;
        const QRect screen = f.window().screen()->availableGeometry();
        QVERIFY(f.window().frameGeometry().width() <= screen.width());
        QVERIFY(f.window().frameGeometry().height() <= screen.height());
        const QRect client = f.window().centralWidget()->rect();
        QVERIFY(client.contains(f.window().boardView()->geometry()));
        QVERIFY(client.contains(f.window().eventLog()->geometry()));
    }
};

CORVANTIS_UI_TEST_MAIN(BoardScalingTest)
#include "board_scaling_test.moc"
