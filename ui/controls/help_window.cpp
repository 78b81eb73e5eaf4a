#include "ui/controls/help_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "ui/controls/units.h"
#include "ui/controls/web_browser.h"

namespace corvantis::ui {

namespace {

constexpr double kBrowserTop = 45;  // twips

}  // namespace

QString HelpAddress(const QString& appPath) {
    // Made from the path rather than pasted together as text, so that "#", "?" or "%" in a
    // folder's name is part of the path and not the start of a fragment, a query or an escape.
    const QString page = QDir(appPath).absoluteFilePath(QStringLiteral("corvantis.htm"));
    return QUrl::fromLocalFile(page).toString();
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), webBrowser1_(new WebBrowser(this)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Corvantis Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1_->setGeometry(PxRect(0, kBrowserTop, 7080, 5145));
    resize(PxSize(7185, 5190));
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The view fills the window below its top; a window made very small gives it no size at all.
void HelpWindow::resizeEvent(QResizeEvent* /*event*/) {
    webBrowser1_->setGeometry(0, Px(kBrowserTop), width(), std::max(0, height() - Px(kBrowserTop)));
}

HelpWindow* HelpWindow::ShowHelp(const QString& appPath, QWidget* owner) {
    static QPointer<HelpWindow> window;
    if (window.isNull()) window = new HelpWindow(owner);
    window->Browser()->SetUrl(HelpAddress(appPath));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace corvantis::ui
