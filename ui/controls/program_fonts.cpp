/*
 * Builds the application, sans and monospace fonts from ordered family lists with a style hint for
 * systems that have none of them.
 */
#include "ui/controls/program_fonts.h"

#include <QApplication>

namespace corvantis::ui {

QFont ProgramFont() {
    // Starting from the application's font keeps its size, since only the families and the hint
    // are replaced below.
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kSansFamily), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont ProgramFont(int points, bool bold) {
    QFont font = ProgramFont();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QFont ProgramMonoFont(int points) {
    QFont font(QString::fromLatin1(kMonoFamily), points);
    font.setFamilies({QString::fromLatin1(kMonoFamily), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    return font;
}

void UseProgramFonts() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(kSansFamily));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QString::fromLatin1(kMonoFamily));
    QApplication::setFont(ProgramFont());
}

}  // namespace corvantis::ui
