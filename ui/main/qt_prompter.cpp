/*
 * Answers the window's questions by passing them to the dialogs that show them. Messages go to the
 * one shared MsgForm, and file questions all go through a single hidden FileNameDialog that is set
 * up anew each time. The new game dialog is built for each call, and its file question comes back
 * through GetFileName.
 */
#include "ui/main/qt_prompter.h"

#include <QMessageBox>

#include "ui/controls/file_name_dialog.h"
#include "ui/controls/msg_form.h"
#include "ui/main/new_game_dialog.h"

namespace corvantis::ui {

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent), gf1_(new FileNameDialog(parent)) {
    gf1_->setObjectName(QStringLiteral("gf1"));
    gf1_->hide();
}

int QtPrompter::MsgboxA(const QString& prompt, const QString& style) {
    return MsgForm::Instance().MsgboxA(prompt, style);
}

void QtPrompter::PlainMessage(const QString& text) {
    // The diagnostic buttons use the plain system box, not the styled one.
    QMessageBox::information(parent_, QString(), text);
}

QString QtPrompter::GetFileName(const QString& title, const QString& fileTypes,
                                const QString& fileTypesName, const QString& defaultDir,
                                const QString& mode) {
    // Every property is set on each call, since the dialog is reused: otherwise a layout question
    // could still show the "*.otg" filter of a game record.
    gf1_->SetTitle(title);
    gf1_->SetFileTypes(fileTypes);
    gf1_->SetFileTypesName(fileTypesName);
    gf1_->SetDefaultDir(defaultDir);
    return gf1_->GetFileName(mode);
}

}  // namespace corvantis::ui

namespace corvantis::ui {

std::optional<files::NewGameChoice> QtPrompter::ChooseNewGame(const files::NewGameChoice& current,
                                                              const QString& layoutFolder) {
    NewGameDialog dialog(
        [this, layoutFolder] {
            return GetFileName(QStringLiteral("Select a layout to play"), QStringLiteral("*.txt"),
                               QStringLiteral("Game Files"), layoutFolder, QStringLiteral("OPEN"));
        },
        parent_);
    dialog.SetChoice(current);
    // Cancelling gives no value at all, so the caller can tell it from accepting the choice
    // unchanged.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

}  // namespace corvantis::ui
