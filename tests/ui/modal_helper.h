// Acts on a modal window once it is shown, from inside its event loop, so a test never blocks on
// it; the helper polls until the window is visible and then runs the action once. A check that
// fails inside the action leaves the window open: it is then closed, so the test ends.
#pragma once

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvantis::ui::test {

inline void WhenShown(QWidget* window, std::function<void()> action) {
    auto* poll = new QTimer(window);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, action = std::move(action)] {
        if (!window->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        action();
        if (QTest::currentTestFailed() && window->isVisible()) window->close();
    });
    poll->start();
}

}  // namespace corvantis::ui::test
