/*
 * Shows a push button whose clicks, keys and mouse events go out as the control's own signals, and
 * asks for a file name on request. A click opens no dialog by itself: it emits Click, and the
 * dialog runs when GetFileName is called. That builds a request from the stored properties and
 * hands it to a runner. The event filter only watches the button, so the button still handles its
 * events as usual.
 */
#include "ui/controls/file_name_dialog.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

// Only the pointer is kept, so whoever sets it must keep the runner alive or set null before it
// goes.
FileDialogRunner* defaultRunner = nullptr;

FileDialogRunner& QtDialogs() {
    static QtFileDialogRunner dialogs;
    return dialogs;
}

// Stored folders may use "\" as separator; the dialog starts in the folder itself.
QString StartFolder(QString folder) {
    // "C:\Games" becomes "C:/Games/". The closing slash is needed because the runner appends the
    // file name directly.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

FileNameDialog::FileNameDialog(QWidget* parent) : QWidget(parent), button_(new QPushButton(this)) {
    button_->setObjectName(QStringLiteral("Command1"));
    button_->setText(QStringLiteral("..."));
    // Keys and mouse events go to the button, which covers the whole control, so they have to be
    // picked up there.
    button_->installEventFilter(this);
    connect(button_, &QPushButton::clicked, this, &FileNameDialog::Click);
}

void FileNameDialog::SetDefaultRunner(FileDialogRunner* runner) {
    defaultRunner = runner;
}

QString FileNameDialog::GetFileName(const QString& mode) {
    const QString currentFolder = QDir::currentPath();
    // The control's own runner comes first, then the program's default, then Qt's dialogs.
    FileDialogRunner& runner =
        runner_ != nullptr ? *runner_ : (defaultRunner != nullptr ? *defaultRunner : QtDialogs());
    QString chosen = runner.Run(Request(mode));
    // Whatever the dialog did to the current folder, relative names keep their meaning.
    QDir::setCurrent(currentFolder);
    return chosen;
}

QString FileNameDialog::FilterText() const {
    QStringList patterns;
    for (const QString& pattern : fileTypes_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Skipping empty parts does not catch blank ones: "*.ico; ;*.jpg" still yields a part of
        // one space, which is dropped here.
        if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
    }
    // With no pattern left, the filter accepts every file name.
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    return QStringLiteral("%1 (%2)").arg(fileTypesName_, patterns.join(QLatin1Char(' ')));
}

FileDialogRequest FileNameDialog::Request(const QString& mode) const {
    FileDialogRequest request;
    request.mode = mode.toUpper() == QStringLiteral("SAVE") ? FileDialogRequest::Mode::Save
                                                            : FileDialogRequest::Mode::Open;
    // The top-level window, so that the dialog belongs to it and not to the small button control.
    request.parent = window();
    request.title = title_.toString();
    request.filter = FilterText();
    request.startFolder = StartFolder(defaultDir_);
    request.fileName = defFileName_ == QStringLiteral("0") ? QString() : defFileName_;
    return request;
}

QString FileNameDialog::Caption() const {
    return button_->text();
}
void FileNameDialog::SetCaption(const QString& caption) {
    button_->setText(caption);
}
QIcon FileNameDialog::Picture() const {
    return button_->icon();
}
void FileNameDialog::SetPicture(const QIcon& picture) {
    button_->setIcon(picture);
}
QFont FileNameDialog::Font() const {
    return button_->font();
}
void FileNameDialog::SetFont(const QFont& font) {
    button_->setFont(font);
}
QColor FileNameDialog::BackColor() const {
    return button_->palette().color(QPalette::Button);
}

void FileNameDialog::SetBackColor(const QColor& colour) {
    QPalette face = button_->palette();
    face.setColor(QPalette::Button, colour);
    button_->setPalette(face);
}

void FileNameDialog::resizeEvent(QResizeEvent* /*event*/) {
    button_->setGeometry(rect());
}

bool FileNameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == button_) {
        PassOnKey(event);
        PassOnMouse(event);
    }
    return QWidget::eventFilter(watched, event);
}

void FileNameDialog::PassOnKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        emit KeyUp(key->key(), key->modifiers());
        return;
    }
    // KeyDown comes before KeyPress. Keys that produce no text, such as the arrows, send KeyDown
    // alone; otherwise KeyPress carries the first UTF-16 unit of the text.
    emit KeyDown(key->key(), key->modifiers());
    if (!key->text().isEmpty()) emit KeyPress(key->text().at(0).unicode());
}

void FileNameDialog::PassOnMouse(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove) {
        return;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double x = Twips(mouse->position().x()), y = Twips(mouse->position().y());
    if (type == QEvent::MouseButtonPress) emit MouseDown(mouse->button(), mouse->modifiers(), x, y);
    if (type == QEvent::MouseButtonRelease) emit MouseUp(mouse->button(), mouse->modifiers(), x, y);
    // A move has no single button that caused it, so the set of buttons held is sent. Without
    // mouse tracking, Qt reports moves only while a button is down.
    if (type == QEvent::MouseMove) emit MouseMove(mouse->buttons(), mouse->modifiers(), x, y);
}

}  // namespace corvantis::ui
