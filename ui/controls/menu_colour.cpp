#include "ui/controls/menu_colour.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace corvantis::ui {

namespace {

// Styling the menu's background alone would lose the highlight of the item under the pointer,
// so the items are given theirs from the palette.
QString MenuSheet(const QString& background) {
    return QStringLiteral(
               "QMenu { background-color: %1; }"
               "QMenu::item { padding: 3px 24px 3px 20px; background-color: transparent; }"
               "QMenu::item:selected { background-color: palette(highlight);"
               " color: palette(highlighted-text); }"
               "QMenu::item:disabled { color: palette(mid); }"
               "QMenu::separator { height: 1px; background: palette(mid); margin: 3px 6px; }")
        .arg(background);
}

bool Within(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor) return true;
    }
    return false;
}

// A menu made as the bar's child follows the bar's sheet; only one made elsewhere needs its own.
void ColourMenu(QMenu* menu, const QString& background, const QMenuBar* bar) {
    if (!Within(menu, bar)) menu->setStyleSheet(MenuSheet(background));
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu(); submenu != nullptr && submenu != menu) {
            ColourMenu(submenu, background, bar);
        }
    }
}

}  // namespace

void ColourMenuBar(QMenuBar* bar, const QColor& colour) {
    if (bar == nullptr) return;
    const QString background = colour.name();
    // One sheet for the bar and the menus under it: each sheet set is read and applied at once,
    // and the window's menus are all the bar's children.
    bar->setStyleSheet(QStringLiteral("QMenuBar { background-color: %1; }").arg(background) +
                       MenuSheet(background));
    for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu(); menu != nullptr) ColourMenu(menu, background, bar);
    }
}

void ColourWindowMenuBar(QWidget* window, const QColor& colour) {
    if (window == nullptr) return;
    // A main window's own menu bar is asked for without creating one.
    if (auto* main = qobject_cast<QMainWindow*>(window); main != nullptr) {
        ColourMenuBar(qobject_cast<QMenuBar*>(main->menuWidget()), colour);
        return;
    }
    ColourMenuBar(window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly), colour);
}

}  // namespace corvantis::ui
