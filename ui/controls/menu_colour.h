// Paints a window's menu bar and all its drop-down menus in one colour (the scheme's menu bar
// colour); a window without a menu bar is left as it is.
#pragma once

#include <QColor>

class QMenuBar;
class QWidget;

namespace corvantis::ui {

void ColourMenuBar(QMenuBar* bar, const QColor& colour);
// The menu bar of `window`, if it has one.
void ColourWindowMenuBar(QWidget* window, const QColor& colour);

}  // namespace corvantis::ui
