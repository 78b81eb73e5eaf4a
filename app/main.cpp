// corvantis: the game.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <iostream>

#include "app/command_line.h"
#include "ui/controls/program_fonts.h"
#include "ui/main/application_identity.h"
#include "ui/main/main_window.h"

namespace {

struct ProgramFolder {
    QString path;
    bool installed = false;
};

// The shipped files lie beside the executable in a build, or in the installed data folder.
ProgramFolder FindProgramFolder() {
    const QString here = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(here + QStringLiteral("/../share/corvantis"));
    if (QFileInfo::exists(here + QStringLiteral("/all.col"))) return {here, false};
    if (QFileInfo::exists(installed + QStringLiteral("/all.col"))) return {installed, true};
    return {here, false};
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = corvantis::app::AnswerWithoutWindow(argc, argv, std::cout)) {
        return *status;
    }
    QApplication app(argc, argv);
    corvantis::ui::UseProgramFonts();
    corvantis::ui::SetApplicationIdentity();
    const ProgramFolder folder = FindProgramFolder();
    corvantis::ui::MainWindow window(folder.path, nullptr, {}, folder.installed);
    if (!window.Startup()) return 1;
    window.show();
    // --screenshot FILE: the window as it first appears, written to FILE (used for the README).
    const QStringList args = QCoreApplication::arguments();
    if (const auto at = args.indexOf(QStringLiteral("--screenshot"));
        at > 0 && at + 1 < args.size()) {
        QTimer::singleShot(500, &window, [&window, file = args[at + 1]] {
            const bool saved = window.grab().save(file);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    // --quit-after-paint: ends once the window has been painted (for start-up measurements).
    if (args.contains(QStringLiteral("--quit-after-paint"))) {
        QTimer::singleShot(0, &window, [&window] {
            window.repaint();
            QCoreApplication::quit();
        });
    }
    return QApplication::exec();
}
