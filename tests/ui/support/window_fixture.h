// A main window started on a private copy of the program folder, with pauses cut to nothing and
// every question answered by a script.
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/ui/support/scripted_prompter.h"
#include "ui/main/main_window.h"

namespace corvantis::testing {

class WindowFixture {
public:
    // Copies the shipped files into a fresh folder and starts the window there. Without a
    // script the window asks with its real message box and file dialog.
    explicit WindowFixture(bool start = true, bool scripted = true);
    ~WindowFixture();

    ui::MainWindow& window() { return *window_; }
    Game& game() { return window_->game(); }
    classic::Players& classic() { return window_->classic(); }
    QString folder() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // The user's data folder the window records moves logs in: inside the private folder.
    QString dataFolder() const { return dir_.filePath(QStringLiteral("data/corvantis")); }
    // Loads rows ('.', 'H', 'd', 'a', 'K') as a layout file of the program folder.
    void LoadRows(const std::vector<std::string>& rows);

    // The mouse on the board, by cell.
    QPoint CellPoint(int row, int col) const;
    void Drag(int fromRow, int fromCol, int toRow, int toCol);
    void Hover(int row, int col);

    ScriptedPrompter prompter;

private:
    QTemporaryDir dir_;
    QString previousFolder_;
    QByteArray previousDataHome_;
    bool hadDataHome_ = false;
    std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace corvantis::testing
