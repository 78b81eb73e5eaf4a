// The help window "Corvantis Help": modeless and resizable, it shows the help page beside the
// program in its web view; closing it removes it, the next Help opens it again.
#pragma once

#include <QString>
#include <QWidget>

namespace corvantis::ui {

class WebBrowser;

// The address of "corvantis.htm" in the program's folder: "file:///", the folder, the page's
// name. Blanks in the folder stay as they are; "#", "?" and "%" are escaped.
QString HelpAddress(const QString& appPath);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    WebBrowser* Browser() const { return webBrowser1_; }

    // Opens the help window (creating it when it is not open), navigates it to the help page and
    // brings it up without blocking the caller.
    static HelpWindow* ShowHelp(const QString& appPath, QWidget* owner = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WebBrowser* webBrowser1_;
};

}  // namespace corvantis::ui
