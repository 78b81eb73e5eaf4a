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

// The sans face at a size and weight, asked for exactly as the application's font is: the face
// that draws the menus draws this text too where size and weight agree, and the rest share the
// list of faces to fall back on, which the font configuration is slow to work out for each new
// name asked for.
QFont ProgramFont(int points, bool bold = false);

// The monospace twin at a size, named first as the sans twin is in the application's font: the
// font configuration then finds it without first matching "Courier New" on its own.
QFont ProgramMonoFont(int points);

// Makes ProgramFont the application's font and sends "Arial" and "Courier New" to their twins
// where those faces are not installed. Called once the QApplication exists, by the game and by
// every window test, so the tests measure text in the game's own font.
void UseProgramFonts();

}  // namespace corvantis::ui
