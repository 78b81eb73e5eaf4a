// The window's questions and file choices on real Qt dialogs.
#pragma once

#include "ui/main/prompter.h"

class QWidget;

namespace corvantis::ui {

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : parent_(parent) {}
    int MsgboxA(const QString& prompt, const QString& style) override;
    void PlainMessage(const QString& text) override;
    QString GetFileName(const QString& title, const QString& fileTypes, const QString& fileTypesName,
                        const QString& defaultDir, const QString& mode) override;

private:
    QWidget* parent_;
};

}  // namespace corvantis::ui
