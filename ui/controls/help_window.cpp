#include "ui/controls/help_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "ui/controls/units.h"
#include "ui/controls/web_browser.h"

namespace corvantis::ui {

namespace {

constexpr double kBrowserTop = 45;  // twips

}  // namespace

QString HelpAddress(const QString& appPath) {
    QString folder = appPath;
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) folder.chop(1);
    // An absolute path's own leading "/" is the third slash of "file:///".
    if (folder.startsWith(QLatin1Char('/'))) folder.remove(0, 1);
    return QStringLiteral("file:///") + folder + QStringLiteral("/corvantis.htm");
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
