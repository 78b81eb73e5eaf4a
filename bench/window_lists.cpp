// What a move costs the main window's history and event-log lists as a game grows long: each
// step saves a position and writes an event line, as a move does, and the window shows both,
// returning to the event loop after each step as a game does between moves, so that the lists'
// layout and painting are counted too. Prints the time per step for each thousand steps; a flat
// column is what the lists promise.
//   corvantis_window_lists_bench [STEPS]   (default 10000; QT_QPA_PLATFORM=offscreen works)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "ui/controls/program_fonts.h"
#include "ui/controls/prompter.h"
#include "ui/main/main_window.h"

namespace {

class Silent : public corvantis::ui::Prompter {
public:
    int MsgboxA(const QString&, const QString&) override { return 1; }
    void PlainMessage(const QString&) override {}
    QString GetFileName(const QString&, const QString&, const QString&, const QString&,
                        const QString&) override {
        return {};
    }
    std::optional<corvantis::files::NewGameChoice> ChooseNewGame(
        const corvantis::files::NewGameChoice&, const QString&) override {
        return std::nullopt;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    corvantis::ui::UseProgramFonts();
    const int steps = argc > 1 ? std::atoi(argv[1]) : 10000;
    // The shipped files, copied so that the configuration the window writes lands elsewhere.
    QTemporaryDir folder;
    const QDir shipped(QCoreApplication::applicationDirPath());
    for (const QString& name :
         shipped.entryList({QStringLiteral("*.col"), QStringLiteral("*.txt"),
                            QStringLiteral("*.ico"), QStringLiteral("*.htm")})) {
        QFile::copy(shipped.filePath(name), folder.filePath(name));
    }
    Silent prompter;
    corvantis::ui::MainWindow window(folder.path(), &prompter, folder.path());
    if (!window.Startup()) return 1;
    window.show();
    // Wide enough for the analysis panel, and with it the history list, to be shown.
    window.resize(1260, 700);
    QTest::qWait(100);
    corvantis::Game& game = window.game();
    constexpr int kBlock = 1000;
    std::printf("# steps       microseconds per step\n");
    QElapsedTimer timer;
    for (int done = 0; done < steps; done += kBlock) {
        timer.start();
        for (int i = 0; i < kBlock; ++i) {
            game.SaveUndoStateOnly();
            game.AddEventLine("  Player 1 Move A1 > A2", corvantis::log_colour::kText,
                              corvantis::log_colour::kDefenders);
            QCoreApplication::processEvents();
        }
        std::printf("%5d-%5d   %8.1f\n", done, done + kBlock,
                    static_cast<double>(timer.nsecsElapsed()) / 1000.0 / kBlock);
    }
    return 0;
}
