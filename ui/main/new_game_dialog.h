// File > New game...: one dialog for the rule set, its layout or a layout file, the side the
// computer plays and its level. Classic is offered only with the game's own rules: the rule-based
// players play no other.
#pragma once

#include <QDialog>
#include <functional>

#include "files/play_choices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvantis::ui {

class NewGameDialog : public QDialog {
    Q_OBJECT

public:
    // `chooseFile` asks for a layout file ("" when cancelled).
    NewGameDialog(std::function<QString()> chooseFile, QWidget* parent = nullptr);

    void SetChoice(const files::NewGameChoice& choice);
    files::NewGameChoice Choice() const;

    // One line on what sets the rules apart, as the dialog shows it.
    static QString Summary(const rules::RuleSet& rules);

    // The controls, for tests.
    QComboBox* rulesBox() const { return rules_; }
    QComboBox* computerBox() const { return computer_; }
    QComboBox* levelBox() const { return level_; }
    QRadioButton* ownLayoutButton() const { return ownLayout_; }
    QRadioButton* fileLayoutButton() const { return fileLayout_; }
    QLineEdit* layoutFileEdit() const { return layoutFile_; }
    QPushButton* startButton() const { return start_; }

private:
    const rules::RuleSet& ChosenRules() const;
    // The layout line, the level list and the summary follow the rule set.
    void RulesChanged();
    void LayoutChanged();
    void Browse();

    std::function<QString()> chooseFile_;
    QComboBox* rules_ = nullptr;
    QLabel* summary_ = nullptr;
    QRadioButton* ownLayout_ = nullptr;
    QRadioButton* fileLayout_ = nullptr;
    QLineEdit* layoutFile_ = nullptr;
    QPushButton* browse_ = nullptr;
    QComboBox* computer_ = nullptr;
    QComboBox* level_ = nullptr;
    QPushButton* start_ = nullptr;
};

}  // namespace corvantis::ui
