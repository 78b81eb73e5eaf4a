// Runs the standard open or save dialog for the file-dialog control; tests put a scripted
// runner in its place so that no test waits on a real dialog.
#pragma once

#include <QString>

class QWidget;

namespace corvantis::ui {

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QWidget* parent = nullptr;
    QString title;
    QString filter;       // "Game Files (*.txt)"
    QString startFolder;  // ends in "/"
    QString fileName;     // placed in the name field; may be empty
};

class FileDialogRunner {
public:
    virtual ~FileDialogRunner() = default;
    // The full path chosen, or "" when the user cancels or the dialog fails.
    virtual QString Run(const FileDialogRequest& request) = 0;
};

// Qt's standard file dialogs.
class QtFileDialogRunner : public FileDialogRunner {
public:
    QString Run(const FileDialogRequest& request) override;
};

}  // namespace corvantis::ui
