// The analysis area to the right of the board: the read-outs of the cell under the pointer, the
// computer players' ranked lists, the history, the box "Computer Moves Auto after User Move" and
// the buttons that run one step each. It shows the game's analysis and history and reports what
// the person asks for; it changes nothing itself.
// At the window's designed size the panel lies beyond the right edge, so its lists, the costly
// part of it, are made only when the panel first comes into view or one of them is asked for.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "engine/classic/analysis.h"
#include "engine/game.h"
#include "ui/main/command.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace corvantis::ui {

class HistoryMirror;

class AnalysisPanel : public QWidget {
    Q_OBJECT

public:
    // The panel's size as designed.
    static QSize DesignedSize();

    AnalysisPanel(const Game& game, const classic::Analysis& analysis, QWidget* parent);
    ~AnalysisPanel() override;

    // Whether any of the panel can be seen in the window; the lists are made the first time.
    void SetInView(bool inView);
    bool ListsMade() const { return lists_[0] != nullptr; }

    // What the game holds now.
    void ShowAnalysis();
    void ShowHistory();
    // The game's read-outs of a cell, and the Classic players' weights there.
    void ShowCellInfo(const CellInfo& info, const std::string& weights);
    void ShowRankOfGreen(const std::string& text);

    QCheckBox* autoReplyBox() const { return autoReply_; }
    // The read-outs `Label1`, `Label2`, `Label5` and `Label6`; nullptr for any other number.
    QLabel* readOut(int label) const;
    // A list by its name, made first if need be; nullptr for a name the panel does not have.
    QListWidget* list(const QString& name);
    // A step button by its caption; nullptr when there is none.
    QPushButton* button(const QString& caption) const;
    // The step buttons run the rule-based players, which play only the game's own rules.
    void SetStepsEnabled(bool enabled);

signals:
    void commandRequested(Command command);
    void autoReplyToggled(bool on);
    // A line of the history list clicked: the position to bring back.
    void historyLineClicked(int line);
    // A line of the attacker's reasons clicked: it is to be shown whole.
    void reasonLineClicked(int line);
    // A ranked move of `List1D` or `List1A` pressed, to be shown on the board, and let go.
    void rankedMovePressed(Move move);
    void rankedMoveReleased();

private:
    enum ListIndex {
        kDefenderMovesRank,
        kAttackerMovesRank,
        kList1D,
        kList1A,
        kList2D,
        kList2A,
        kList3,
        kUndo,
        kList1,
        kListCount
    };
    void MakeLists();
    void PressOnRankedList(QListWidget* widget, const RankedList<ScoredMove>& list);

    const Game& game_;
    const classic::Analysis& analysis_;
    std::array<QListWidget*, kListCount> lists_{};
    std::unique_ptr<HistoryMirror> history_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    QCheckBox* autoReply_ = nullptr;
    std::vector<QPushButton*> buttons_;
};

}  // namespace corvantis::ui
