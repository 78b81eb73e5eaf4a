/*
 * Turns a request into a call of Qt's static file dialogs, which return only when the user has
 * finished; the name is appended directly to the folder, which therefore needs its closing slash.
 */
#include "ui/controls/file_dialog_runner.h"

#include <QFileDialog>

namespace corvantis::ui {

QString QtFileDialogRunner::Run(const FileDialogRequest& request) {
    const QString start = request.startFolder + request.fileName;
    if (request.mode == FileDialogRequest::Mode::Save) {
        // The program asks about overwriting a file itself.
        return QFileDialog::getSaveFileName(request.parent, request.title, start, request.filter,
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    }
    return QFileDialog::getOpenFileName(request.parent, request.title, start, request.filter);
}

}  // namespace corvantis::ui
