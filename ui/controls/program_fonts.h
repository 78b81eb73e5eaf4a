// The faces the windows are drawn in, named by the program rather than left to the system's font
// matching, which on a bare system can answer a monospace face for the default font.
#pragma once

#include <QFont>

namespace corvantis::ui {

// The windows ask for "Arial" and "Courier New" and were measured in them; these are their
// metric twins from the fonts-liberation package, which the Debian package depends on.
inline constexpr char kSansFamily[] = "Liberation Sans";
inline constexpr char kMonoFamily[] = "Liberation Mono";

// The application's font: the sans twin at the platform's default size.
QFont ProgramFont();

// Makes ProgramFont the application's font and sends "Arial" and "Courier New" to their twins
// where those faces are not installed. Called once the QApplication exists, by the game and by
// every window test, so the tests measure text in the game's own font.
void UseProgramFonts();

}  // namespace corvantis::ui
