#include "ui/controls/web_browser.h"

#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

constexpr double kEmptyStrip = 250;  // twips left empty below the view

// A browser that shows a short notice in place of a page it cannot load.
class HelpView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (loaded.isValid() || type == QTextDocument::ImageResource ||
            type == QTextDocument::StyleSheetResource) {
            return loaded;
        }
        return QStringLiteral("<html><body><h3>Page not found</h3><p>%1</p></body></html>")
            .arg(name.toDisplayString().toHtmlEscaped());
    }
};

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent), webctl_(new HelpView(this)) {
    webctl_->setObjectName(QStringLiteral("webctl"));
    webctl_->setGeometry(rect());
    webctl_->show();
}

void WebBrowser::SetUrl(const QString& address) {
    url_ = address;
    webctl_->setSource(QUrl(address, QUrl::TolerantMode));
}

// A control made very small leaves the view at no size rather than a negative one.
void WebBrowser::resizeEvent(QResizeEvent* /*event*/) {
    webctl_->setGeometry(0, 0, width(), std::max(0, height() - Px(kEmptyStrip)));
}

}  // namespace corvantis::ui
