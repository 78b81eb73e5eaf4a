// The embedded web view of the help window: a text browser named "webctl" that navigates to the
// address written to Url; a missing page is reported inside the view itself.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace corvantis::ui {

class WebBrowser : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE SetUrl)

public:
    explicit WebBrowser(QWidget* parent = nullptr);

    // The address last navigated to ("" at first).
    QString Url() const { return url_; }
    void SetUrl(const QString& address);
    QTextBrowser* View() const { return webctl_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* webctl_;
    QString url_;
};

}  // namespace corvantis::ui
