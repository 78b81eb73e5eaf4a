/*
 * Gives a window test its own main window over a private copy of the data folder, and drives the
 * board with simulated mouse events. The working folder and XDG_DATA_HOME belong to the whole
 * process, so the constructor saves and redirects both before it builds the window, and the
 * destructor restores them after the window is gone. Hover and Drag take board rows and columns,
 * which CellPoint turns into widget positions.
 */
#include "tests/ui/support/window_fixture.h"

#include <QDir>
#include <QFile>

#include "files/layout_file.h"
#include "tests/support/position.h"

namespace corvantis::testing {

WindowFixture::WindowFixture(bool start, bool scripted) : previousFolder_(QDir::currentPath()) {
    const QDir data(QStringLiteral(CORVANTIS_TEST_DATA_DIR));
    for (const QString& name : data.entryList(QDir::Files)) {
        QFile::copy(data.filePath(name), dir_.filePath(name));
    }
    // Moves logs and other relative paths land in the private folder.
    QDir::setCurrent(dir_.path());
    // An unset variable and an empty one both read back as empty, so this flag tells the
    // destructor whether to restore or unset.
    hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    previousDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toLocal8Bit());
    window_ = std::make_unique<ui::MainWindow>(dir_.path(), scripted ? &prompter : nullptr);
    window_->setPauseScale(0);
    if (start) {
        // A failed QVERIFY leaves only this constructor.
        QVERIFY(window_->Startup());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
}

WindowFixture::~WindowFixture() {
    window_.reset();
    QDir::setCurrent(previousFolder_);
    if (hadDataHome_) {
        qputenv("XDG_DATA_HOME", previousDataHome_);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

void WindowFixture::LoadRows(const std::vector<std::string>& rows) {
    const QString path = file(QStringLiteral("rows.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(LayoutOf(rows) + "\n"));
    // Closing flushes the buffered rows to disk before LoadLayout reads them.
    out.close();
    // The window names the layout itself, as the game tells it a layout was loaded.
    QVERIFY(files::LoadLayout(game(), window_->settings(), window_->paths(), path.toStdString()));
}

QPoint WindowFixture::CellPoint(int row, int col) const {
    return window_->boardView()->cellCentre(row, col).toPoint();
}

void WindowFixture::Hover(int row, int col) {
    QTest::mouseMove(window_->boardView(), CellPoint(row, col));
}

void WindowFixture::Drag(int fromRow, int fromCol, int toRow, int toCol) {
    ui::BoardView* board = window_->boardView();
    QTest::mouseMove(board, CellPoint(fromRow, fromCol));
    QTest::mousePress(board, Qt::LeftButton, {}, CellPoint(fromRow, fromCol));
    QTest::mouseMove(board, CellPoint(toRow, toCol));
    QTest::mouseRelease(board, Qt::LeftButton, {}, CellPoint(toRow, toCol));
}

}  // namespace corvantis::testing
