#include "ui/main/qt_prompter.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "engine/message_style.h"

namespace corvantis::ui {

int QtPrompter::MsgboxA(const QString& prompt, const QString& style) {
    const MessageStyle parsed = ParseMessageStyle(style.toStdString());
    QMessageBox box(parent_);
    box.setWindowTitle(QStringLiteral("Corvantis"));
    box.setText(prompt);
    std::vector<QPushButton*> buttons;
    for (const MessageButton& b : parsed.buttons) {
        buttons.push_back(box.addButton(QString::fromStdString(b.caption), QMessageBox::AcceptRole));
    }
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == static_cast<QAbstractButton*>(buttons[i])) return parsed.buttons[i].code;
    }
    return kAnswerCancel;
}

void QtPrompter::PlainMessage(const QString& text) {
    QMessageBox::information(parent_, QString(), text);
}

QString QtPrompter::GetFileName(const QString& title, const QString& fileTypes, const QString& fileTypesName,
                                const QString& defaultDir, const QString& mode) {
    const QString current = QDir::currentPath();
    const QString filter = QStringLiteral("%1 (%2)").arg(fileTypesName, QString(fileTypes).replace(';', ' '));
    const QString path = mode.compare(QStringLiteral("SAVE"), Qt::CaseInsensitive) == 0
                             ? QFileDialog::getSaveFileName(parent_, title, defaultDir, filter)
                             : QFileDialog::getOpenFileName(parent_, title, defaultDir, filter);
    QDir::setCurrent(current);
    return path;
}

}  // namespace corvantis::ui
