// The window's questions and file choices on the program's own message box and file dialog.
#pragma once

#include "ui/controls/prompter.h"

class QWidget;

namespace corvantis::ui {

class FileNameDialog;

class QtPrompter final : public Prompter {
public:
    // The file dialog control `gf1` is made invisible inside `parent`.
    explicit QtPrompter(QWidget* parent);
    int MsgboxA(const QString& prompt, const QString& style) override;
    void PlainMessage(const QString& text) override;
    QString GetFileName(const QString& title, const QString& fileTypes,
                        const QString& fileTypesName, const QString& defaultDir,
                        const QString& mode) override;
    std::optional<files::NewGameChoice> ChooseNewGame(const files::NewGameChoice& current,
                                                      const QString& layoutFolder) override;

private:
    QWidget* parent_;
    FileNameDialog* gf1_;
};

}  // namespace corvantis::ui
