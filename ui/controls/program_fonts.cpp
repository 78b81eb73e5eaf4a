#include "ui/controls/program_fonts.h"

#include <QApplication>

namespace corvantis::ui {

QFont ProgramFont() {
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kSansFamily), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void UseProgramFonts() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(kSansFamily));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QString::fromLatin1(kMonoFamily));
    QApplication::setFont(ProgramFont());
}

}  // namespace corvantis::ui
