#include "ui/main/analysis_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "ui/controls/units.h"
#include "ui/main/list_mirror.h"
#include "ui/main/window_design.h"

namespace corvantis::ui {

namespace {

// The panel's places are designed on the whole form, whose left edge lies this far to the left.
QRect AreaRect(double left, double top, double width, double height) {
    return PxRect(left - design::kAnalysisLeft, top, width, height);
}

const QColor kDefenderListColour(128, 255, 128);
const QColor kAttackerListColour(255, 192, 192);

QFont CourierFont(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(points);
    return font;
}

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* AddLabel(QWidget* panel, const QString& name, QRect place) {
    auto* label = new QLabel(panel);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(CourierFont(8.25));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Calls a handler when a mouse button is released over a widget, and another when one is
// pressed over a list's lines, once the line under the pointer is the list's current line.
class ReleaseFilter : public QObject {
public:
    ReleaseFilter(QObject* parent, std::function<void()> onRelease,
                  std::function<void()> onPress = {})
        : QObject(parent), onRelease_(std::move(onRelease)), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && onRelease_) {
            onRelease_();
        } else if (event->type() == QEvent::MouseButtonPress && onPress_) {
            // The line under the pointer is the one shown, so select it first.
            if (auto* list = qobject_cast<QListWidget*>(watched->parent())) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                list->setCurrentItem(list->itemAt(mouse->position().toPoint()));
            }
            onPress_();
        }
        return false;
    }

private:
    std::function<void()> onRelease_;
    std::function<void()> onPress_;
};

// The lists as designed, in the order of `AnalysisPanel::ListIndex`.
struct ListPlace {
    const char* name;
    int left, top, width, height;
    bool defender;
};
constexpr ListPlace kLists[] = {
    {"DefenderMovesRank", 7560, 1590, 4215, 1410, true},
    {"AttackerMovesRank", 7560, 3030, 4215, 1410, false},
    {"List1D", 11820, 1620, 3495, 1320, true},
    {"List1A", 11850, 3030, 3345, 1320, false},
    {"List2D", 12060, 4470, 2850, 690, true},
    {"List2A", 12090, 5250, 3000, 900, false},
    {"List3", 12690, 6690, 3210, 690, false},
    // The history: whole lines across the foot of the panel, a few at a time.
    {"Undo", 7560, 8610, 11880, 960, false},
    {"List1", 10260, 7560, 2200, 1000, false},
};

// The buttons of the panel, each running its step once per click.
struct Step {
    const char* caption;
    int left, top, width, height;
    Command command;
};
constexpr Step kSteps[] = {
    {"Red/GreenRandom", 7590, 4530, 1965, 405, Command::RedGreenRandom},
    {"GetAttackerRank", 7590, 4980, 1965, 405, Command::GetAttackerRank},
    {"GetDefenderRank", 7590, 5400, 1950, 420, Command::GetDefenderRank},
    {"RankOfGreen", 7590, 6510, 1800, 405, Command::RankOfGreen},
    {"PathAroundKing", 7590, 6915, 1800, 405, Command::PathAroundKing},
    {"CheckKingCapture", 7590, 7320, 1800, 405, Command::CheckKingCapture},
    {"RouteFromKing", 7590, 7740, 1800, 405, Command::RouteFromKing},
    {"GreenRandom", 9960, 4560, 1965, 390, Command::GreenRandom},
    {"RedRandom", 9960, 4950, 1965, 405, Command::RedRandom},
    {"MakeRedAutoMove", 9960, 5370, 1965, 405, Command::MakeRedAutoMove},
    {"MakeGreenAutoMove", 9960, 5790, 1965, 405, Command::MakeGreenAutoMove},
    {"AutoGame", 9960, 6990, 1965, 405, Command::AutoGame},
};

}  // namespace

QSize AnalysisPanel::DesignedSize() {
    return PxSize(design::kFormWidth - design::kAnalysisLeft, design::kClientHeight);
}

AnalysisPanel::AnalysisPanel(const Game& game, const classic::Analysis& analysis, QWidget* parent)
    : QWidget(parent), game_(game), analysis_(analysis) {
    setObjectName(QStringLiteral("AnalysisArea"));
    resize(DesignedSize());
    label5_ = AddLabel(this, QStringLiteral("Label5"), AreaRect(7560, 30, 3700, 330));
    label1_ = AddLabel(this, QStringLiteral("Label1"), AreaRect(7560, 375, 8000, 780));
    label1_->setWordWrap(true);
    label6_ = AddLabel(this, QStringLiteral("Label6"), AreaRect(11310, 30, 4500, 330));
    label2_ = AddLabel(this, QStringLiteral("Label2"), AreaRect(16350, 1920, 3000, 4000));
    label2_->setWordWrap(true);
    AddLabel(this, QStringLiteral("Label4"), AreaRect(7560, 1200, 4000, 330));

    // The caption wraps onto two lines beside the box, as it must to fit before the next column.
    const QString autoCaption = QStringLiteral("Computer Moves Auto after User Move");
    autoReply_ = new QCheckBox(this);
    autoReply_->setObjectName(QStringLiteral("Check1"));
    autoReply_->setGeometry(AreaRect(7590, 5940, 300, 480));
    autoReply_->setAccessibleName(autoCaption);
    auto* caption = new QLabel(autoCaption, this);
    caption->setWordWrap(true);
    caption->setGeometry(AreaRect(7890, 5940, 2000, 480));
    caption->installEventFilter(new ReleaseFilter(caption, [this] { autoReply_->toggle(); }));
    connect(autoReply_, &QCheckBox::toggled, this, &AnalysisPanel::autoReplyToggled);

    for (const Step& step : kSteps) {
        auto* button = new QPushButton(QString::fromLatin1(step.caption), this);
        button->setGeometry(AreaRect(step.left, step.top, step.width, step.height));
        connect(button, &QPushButton::clicked, this,
                [this, command = step.command] { emit commandRequested(command); });
        buttons_.push_back(button);
    }
    // The hidden trigger of the options dialog.
    auto* trigger = new QPushButton(QStringLiteral("Command2Trigger SetCol"), this);
    trigger->setGeometry(AreaRect(12480, 1230, 2625, 345));
    connect(trigger, &QPushButton::clicked, this,
            [this] { emit commandRequested(Command::ApplySettings); });
    trigger->setObjectName(QStringLiteral("Command2"));
    trigger->hide();

    label3_ = AddLabel(this, QStringLiteral("Label3"), AreaRect(9540, 6555, 1560, 285));
    label3_->setText(QStringLiteral("Rank of Green"));
}

AnalysisPanel::~AnalysisPanel() = default;

void AnalysisPanel::SetInView(bool inView) {
    if (inView && !ListsMade()) MakeLists();
}

void AnalysisPanel::MakeLists() {
    for (std::size_t i = 0; i < kListCount; ++i) {
        const ListPlace& place = kLists[i];
        auto* widget = new QListWidget(this);
        widget->setObjectName(QString::fromLatin1(place.name));
        widget->setGeometry(AreaRect(place.left, place.top, place.width, place.height));
        widget->setFont(CourierFont(8.25));
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base,
                         place.defender ? kDefenderListColour : kAttackerListColour);
        widget->setPalette(palette);
        // Stacked where they stood when they were made with the panel: over the read-outs,
        // under the box and the buttons.
        widget->stackUnder(autoReply_);
        widget->show();
        lists_[i] = widget;
    }
    QListWidget* history = lists_[kUndo];
    history->setPalette(QApplication::palette());
    // Scroll bars reach the rest of a long line and the older lines.
    history->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    history->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every line is a position of one board, as long as any other: a new line needs no layout
    // of the others, which a long game would otherwise pay for at every move.
    history->setUniformItemSizes(true);
    history_ = std::make_unique<HistoryMirror>(history);

    // A line of the attacker's reasons is shown whole: lines can be wider than the list.
    QListWidget* reasons = lists_[kAttackerMovesRank];
    connect(reasons, &QListWidget::itemClicked, this,
            [this, reasons](QListWidgetItem* item) { emit reasonLineClicked(reasons->row(item)); });
    // Pressing a ranked move shows it on the board; releasing hides it.
    const classic::Analysis& analysis = analysis_;
    for (const auto& [ranked, scored] : {std::pair{lists_[kList1D], &analysis.defender.scored},
                                         std::pair{lists_[kList1A], &analysis.attacker.scored}}) {
        ranked->viewport()->installEventFilter(new ReleaseFilter(
            ranked, [this] { emit rankedMoveReleased(); },
            [this, ranked = ranked, scored = scored] { PressOnRankedList(ranked, *scored); }));
    }
    history->viewport()->installEventFilter(new ReleaseFilter(history, [this, history] {
        if (history->currentRow() >= 0) emit historyLineClicked(history->currentRow());
    }));

    ShowAnalysis();
    ShowHistory();
}

void AnalysisPanel::PressOnRankedList(QListWidget* widget, const RankedList<ScoredMove>& list) {
    if (!widget->currentItem()) return;
    // The widget mirrors the game's list line for line: the pressed line is its row's entry.
    const auto row = static_cast<std::size_t>(widget->currentRow());
    if (row >= list.size() || widget->currentItem()->text() != ToQ(Text(list[row]))) return;
    emit rankedMovePressed(list[row].move);
}

void AnalysisPanel::ShowAnalysis() {
    const classic::Analysis& a = analysis_;
    label3_->setText(ToQ(a.rankOfGreen));
    if (!ListsMade()) return;
    MirrorLines(lists_[kAttackerMovesRank], a.attacker.reasons.Lines());
    MirrorLines(lists_[kList2A], a.attacker.moves.Lines());
    MirrorLines(lists_[kList1A], a.attacker.scored.Lines());
    MirrorLines(lists_[kList3], a.attacker.best.Lines());
    MirrorLines(lists_[kDefenderMovesRank], a.defender.reasons.Lines());
    MirrorLines(lists_[kList2D], a.defender.moves.Lines());
    MirrorLines(lists_[kList1D], a.defender.scored.Lines());
    MirrorLines(lists_[kList1], a.randomMoves.Lines());
}

void AnalysisPanel::ShowHistory() {
    if (history_) history_->Show(game_.Undo());
}

void AnalysisPanel::ShowCellInfo(const CellInfo& info, const std::string& weights) {
    label5_->setText(ToQ(info.label5));
    label1_->setText(ToQ(info.label1));
    label2_->setText(ToQ(info.label2));
    label6_->setText(ToQ(weights));
}

void AnalysisPanel::ShowRankOfGreen(const std::string& text) {
    label3_->setText(ToQ(text));
}

QLabel* AnalysisPanel::readOut(int label) const {
    switch (label) {
        case 1:
            return label1_;
        case 2:
            return label2_;
        case 5:
            return label5_;
        case 6:
            return label6_;
        default:
            return nullptr;
    }
}

QListWidget* AnalysisPanel::list(const QString& name) {
    for (std::size_t i = 0; i < kListCount; ++i) {
        if (name != QLatin1String(kLists[i].name)) continue;
        if (!ListsMade()) MakeLists();
        return lists_[i];
    }
    return nullptr;
}

void AnalysisPanel::SetStepsEnabled(bool enabled) {
    for (QPushButton* b : buttons_) b->setEnabled(enabled);
}

QPushButton* AnalysisPanel::button(const QString& caption) const {
    for (QPushButton* b : buttons_) {
        if (b->text() == caption) return b;
    }
    return nullptr;
}

}  // namespace corvantis::ui
