/*
 * Lets the game wait and ask questions while the window keeps running, and cuts both short once
 * closing starts. BeginClosing sets the flag before it signals, and the signal ends the local
 * event loops that Pause waits in.
 */
#include "ui/main/window_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "engine/message_style.h"
#include "ui/controls/msg_form.h"
#include "ui/controls/prompter.h"

namespace corvantis::ui {

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

WindowHost::WindowHost(GameView& view, Prompter& prompter) : view_(view), prompter_(prompter) {
    // This flag is static, so a new host clears what an earlier one may have set.
    MsgForm::SetClosing(false);
}

void WindowHost::BeginClosing() {
    closing_ = true;
    MsgForm::SetClosing(true);
    emit closingStarted();
}

void WindowHost::Pause(int milliseconds) {
    if (closing_) return;
    if (pauseHook_) pauseHook_();
    // The hook may have started the closing, and a loop begun after the signal would miss it.
    if (closing_) return;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(milliseconds * pauseScale_), &loop, &QEventLoop::quit);
    connect(this, &WindowHost::closingStarted, &loop, &QEventLoop::quit);
    loop.exec();
}

void WindowHost::ProcessEvents() {
    if (!closing_) QCoreApplication::processEvents();
}

int WindowHost::MsgboxA(const std::string& prompt, const std::string& style) {
    if (closing_) return kAnswerCancel;
    return prompter_.MsgboxA(ToQ(prompt), ToQ(style));
}

void WindowHost::PlainMessage(const std::string& text) {
    if (!closing_) prompter_.PlainMessage(ToQ(text));
}

void WindowHost::SetBusy(bool busy) {
    if (busy) {
        // The pointer is set on the step from 0 to 1 only, and a surplus false at 0 is ignored.
        if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::BusyCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace corvantis::ui
