// corvantis: the game.
#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "files/program_paths.h"
#include "ui/controls/program_fonts.h"
#include "ui/main/application_identity.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    if (const auto status = corvantis::app::AnswerWithoutWindow(argc, argv, std::cout)) {
        return *status;
    }
    QApplication app(argc, argv);
    // The application object has taken Qt's own options out of argv: the rest are the game's.
    const auto options =
        corvantis::app::ReadGameOptions(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
    if (!options) return corvantis::app::kUsageStatus;
    corvantis::ui::UseProgramFonts();
    corvantis::ui::SetApplicationIdentity();
    const corvantis::files::ProgramFolder folder =
        corvantis::files::FindProgramFolder(corvantis::files::ExecutableFolder());
    corvantis::ui::MainWindow window(QString::fromStdString(folder.path), nullptr, {},
                                     folder.installed);
    if (!window.Startup()) return 1;
    window.show();
    // --screenshot FILE: the window as it first appears, written to FILE (used for the README).
    if (!options->screenshot.empty()) {
        QTimer::singleShot(500, &window,
                           [&window, file = QString::fromLocal8Bit(options->screenshot)] {
                               const bool saved = window.grab().save(file);
                               QCoreApplication::exit(saved ? 0 : 1);
                           });
    }
    // --quit-after-paint: ends once the window has been shown and asked to repaint (for start-up
    // measurements). The window system may not have exposed it yet: no frame need be painted.
    if (options->quitAfterPaint) {
        QTimer::singleShot(0, &window, [&window] {
            window.repaint();
            QCoreApplication::quit();
        });
    }
    return QApplication::exec();
}
