// The file-dialog control: a "..." button that fills the control, and GetFileName, which asks
// for a file through the standard open or save dialog and keeps the current folder unchanged.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QVariant>
#include <QWidget>

#include "ui/controls/file_dialog_runner.h"

class QPushButton;

namespace corvantis::ui {

class FileNameDialog : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant title READ title WRITE SetTitle)
    Q_PROPERTY(QString FileTypes READ FileTypes WRITE SetFileTypes)
    Q_PROPERTY(QString FileTypesName READ FileTypesName WRITE SetFileTypesName)
    Q_PROPERTY(QString DefaultDir READ DefaultDir WRITE SetDefaultDir)
    Q_PROPERTY(QString DefFileName READ DefFileName WRITE SetDefFileName)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QIcon Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    explicit FileNameDialog(QWidget* parent = nullptr);

    // "SAVE" in any letter case runs the save dialog, anything else the open dialog. Returns the
    // full path chosen, or "" when the user cancels.
    QString GetFileName(const QString& mode);
    // The filter offered: "Graphics Files (*.ico *.jpg)" for "Graphics Files" and "*.ico;*.jpg".
    QString FilterText() const;

    // The dialog runner of this control (not owned); null returns to the program's default.
    void SetRunner(FileDialogRunner* runner) { runner_ = runner; }
    // The runner every control uses unless given its own (not owned); null: Qt's dialogs.
    static void SetDefaultRunner(FileDialogRunner* runner);

    QVariant title() const { return title_; }
    void SetTitle(const QVariant& title) { title_ = title; }
    QString FileTypes() const { return fileTypes_; }
    void SetFileTypes(const QString& types) { fileTypes_ = types; }
    QString FileTypesName() const { return fileTypesName_; }
    void SetFileTypesName(const QString& name) { fileTypesName_ = name; }
    QString DefaultDir() const { return defaultDir_; }
    void SetDefaultDir(const QString& folder) { defaultDir_ = folder; }
    // "0" means no name.
    QString DefFileName() const { return defFileName_; }
    void SetDefFileName(const QString& name) { defFileName_ = name; }
    QString Caption() const;
    void SetCaption(const QString& caption);
    QIcon Picture() const;
    void SetPicture(const QIcon& picture);
    QFont Font() const;
    void SetFont(const QFont& font);
    QColor BackColor() const;
    void SetBackColor(const QColor& colour);

signals:
    void Click();
    void DblClick();  // declared with the control's events; never raised
    void KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void KeyPress(int charCode);
    void KeyUp(int keyCode, Qt::KeyboardModifiers shift);
    // Positions in twips, relative to the button.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FileDialogRequest Request(const QString& mode) const;
    void PassOnKey(QEvent* event);
    void PassOnMouse(QEvent* event);

    QPushButton* button_;
    FileDialogRunner* runner_ = nullptr;
    QVariant title_{0};
    QString fileTypes_;
    QString fileTypesName_;
    QString defaultDir_;
    QString defFileName_{QStringLiteral("0")};
};

}  // namespace corvantis::ui
