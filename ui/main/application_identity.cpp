#include "ui/main/application_identity.h"

#include <QApplication>
#include <QGuiApplication>

namespace corvantis::ui {

void SetApplicationIdentity() {
    // The name is also the window's class (WM_CLASS), which the desktop entry's StartupWMClass
    // names; the desktop file name ties the window to that entry where the window system asks.
    QApplication::setApplicationName(QStringLiteral("corvantis"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvantis.Corvantis"));
}

}  // namespace corvantis::ui
