/*
 * Builds the dialog in code and keeps the answers nowhere but in its controls: SetChoice fills
 * them, Choice reads them back. A change of rule set runs RulesChanged, which redoes the texts and
 * the level list and then calls LayoutChanged, and that decides which controls are enabled. Combo
 * rows are matched to rule sets, sides and levels purely by position, so each list must be filled
 * in the order of the array it is read back from.
 */
#include "ui/main/new_game_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace corvantis::ui {

namespace {

using search::Level;

// The row of the computer box is an index into this array. Choice clamps that row to 0..2, so a
// fourth side would need the bound there raised too.
constexpr ComputerSide kSides[] = {ComputerSide::Attackers, ComputerSide::Defenders,
                                   ComputerSide::Nobody};

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The house rules have one fixed text and their other fields are not looked at. For any other set
// the sentence is put together from its fields: a corner home, capture from two sides and an edge
// fort give "...the King wins in a corner and is taken between two attackers. Edge fort.",
// followed by the repetition rule.
QString NewGameDialog::Summary(const rules::RuleSet& rules) {
    if (rules.house) {
        return QStringLiteral(
            "The game's own rules: the defenders move first, the edge counts against the King, "
            "and he wins in a corner.");
    }
    QString text = QStringLiteral("The attackers move first; the King wins ");
    text += rules.kingHome == rules::KingHome::EdgeCell ? QStringLiteral("on any edge cell")
                                                        : QStringLiteral("in a corner");
    text += rules.kingCapture == rules::KingCapture::TwoSides
                ? QStringLiteral(" and is taken between two attackers.")
                : QStringLiteral(" and is taken on four sides, never on the edge.");
    QStringList more;
    if (rules.shieldwall != rules::Shieldwall::None) more << QStringLiteral("shieldwall");
    if (rules.edgeFort) more << QStringLiteral("edge fort");
    if (rules.encirclement) more << QStringLiteral("encirclement");
    if (!more.isEmpty()) {
        // The extras form a sentence of their own, so just the first gets a capital: "Shieldwall,
        // edge fort." The check above guarantees there is a first one.
        more.front()[0] = more.front()[0].toUpper();
        text += QLatin1Char(' ') + more.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    text += rules.repetition == rules::Repetition::DefendersLose
                ? QStringLiteral(" Repeating a position loses for the defenders.")
                : QStringLiteral(" The third repetition draws.");
    return text;
}

NewGameDialog::NewGameDialog(std::function<QString()> chooseFile, QWidget* parent)
    : QDialog(parent), chooseFile_(std::move(chooseFile)) {
    setObjectName(QStringLiteral("NewGameDialog"));
    setWindowTitle(QStringLiteral("New game"));
    auto* form = new QFormLayout;

    rules_ = new QComboBox(this);
    rules_->setObjectName(QStringLiteral("cboRules"));
    for (const rules::RuleSet& set : rules::AllRuleSets()) rules_->addItem(QString(set.name));
    form->addRow(QStringLiteral("&Rules:"), rules_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblRules"));
    summary_->setWordWrap(true);
    // Room for the longest summary, so that the dialog keeps its size from set to set.
    summary_->setMinimumHeight(4 * summary_->fontMetrics().lineSpacing());
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(QString(), summary_);

    auto* layout = new QGridLayout;
    ownLayout_ = new QRadioButton(this);
    ownLayout_->setObjectName(QStringLiteral("optOwnLayout"));
    fileLayout_ = new QRadioButton(QStringLiteral("A layout &file:"), this);
    fileLayout_->setObjectName(QStringLiteral("optLayoutFile"));
    layoutFile_ = new QLineEdit(this);
    layoutFile_->setObjectName(QStringLiteral("txtLayoutFile"));
    browse_ = new QPushButton(QStringLiteral("&Browse..."), this);
    browse_->setObjectName(QStringLiteral("cmdBrowse"));
    layout->addWidget(ownLayout_, 0, 0, 1, 3);
    layout->addWidget(fileLayout_, 1, 0);
    layout->addWidget(layoutFile_, 1, 1);
    layout->addWidget(browse_, 1, 2);
    form->addRow(QStringLiteral("Layout:"), layout);

    computer_ = new QComboBox(this);
    computer_->setObjectName(QStringLiteral("cboComputer"));
    for (const ComputerSide side : kSides) computer_->addItem(ToQ(files::ComputerSideName(side)));
    form->addRow(QStringLiteral("&Computer plays:"), computer_);
    level_ = new QComboBox(this);
    level_->setObjectName(QStringLiteral("cboLevel"));
    for (const search::LevelInfo& level : search::kLevels) level_->addItem(QString(level.name));
    form->addRow(QStringLiteral("&Level:"), level_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    start_ = buttons->addButton(QStringLiteral("&Start"), QDialogButtonBox::AcceptRole);
    start_->setObjectName(QStringLiteral("cmdStart"));
    start_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(buttons);

    // Connected only after the boxes are filled: the first addItem already moves the current row
    // from -1 to 0, and RulesChanged would then run before the label and buttons it uses exist.
    connect(rules_, &QComboBox::currentIndexChanged, this, [this] { RulesChanged(); });
    // Listening to one radio button is enough. Both have the same parent and so exclude each
    // other, and choosing the file also toggles this one off.
    connect(ownLayout_, &QRadioButton::toggled, this, [this] { LayoutChanged(); });
    connect(layoutFile_, &QLineEdit::textChanged, this, [this] { LayoutChanged(); });
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    ownLayout_->setChecked(true);
    // Called by hand because the rules box has stood on row 0 since it was filled, so no signal
    // will come to write the first summary.
    RulesChanged();
    setMinimumWidth(460);
}

const rules::RuleSet& NewGameDialog::ChosenRules() const {
    const auto sets = rules::AllRuleSets();
    // A box with no selection reports -1, which becomes row 0, the first set.
    const int index = std::clamp(rules_->currentIndex(), 0, static_cast<int>(sets.size()) - 1);
    return sets[static_cast<std::size_t>(index)];
}

void NewGameDialog::RulesChanged() {
    const rules::RuleSet& set = ChosenRules();
    summary_->setText(Summary(set));
    ownLayout_->setText(QStringLiteral("The set's &own: %1").arg(ToQ(files::StandardLayout(set))));
    // Classic plays only the game's own rules: another set leaves it out, at Good if it was on.
    if (auto* model = qobject_cast<QStandardItemModel*>(level_->model())) {
        // Row 0 must be Classic and row 1 the level to fall back to, so the order of
        // search::kLevels matters here.
        if (QStandardItem* classic = model->item(0)) classic->setEnabled(set.house);
    }
    // Disabling an item does not deselect it, so the selection is moved as well. Going back to the
    // house rules enables Classic again but leaves the level where it is.
    if (!set.house && level_->currentIndex() == 0) level_->setCurrentIndex(1);
    LayoutChanged();
}

void NewGameDialog::LayoutChanged() {
    layoutFile_->setEnabled(fileLayout_->isChecked());
    browse_->setEnabled(fileLayout_->isChecked());
    // A file name of nothing but spaces counts as none and keeps Start disabled.
    start_->setEnabled(ownLayout_->isChecked() || !layoutFile_->text().trimmed().isEmpty());
}

void NewGameDialog::Browse() {
    if (!chooseFile_) return;
    const QString file = chooseFile_();
    if (file.isEmpty()) return;
    layoutFile_->setText(file);
    fileLayout_->setChecked(true);
}

// A rule set, side or level that is not in its list leaves that box on the row it had.
void NewGameDialog::SetChoice(const files::NewGameChoice& choice) {
    const auto sets = rules::AllRuleSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (choice.rules == sets[i].name) rules_->setCurrentIndex(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < std::size(kSides); ++i) {
        if (choice.computer == kSides[i]) computer_->setCurrentIndex(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < search::kLevels.size(); ++i) {
        if (choice.level == search::kLevels[i].level) level_->setCurrentIndex(static_cast<int>(i));
    }
    // An empty layout stands for the set's own one, the same meaning Choice gives it.
    layoutFile_->setText(ToQ(choice.layout));
    (choice.layout.empty() ? ownLayout_ : fileLayout_)->setChecked(true);
    // Needed even though the rules box has its own signal: choosing the row already shown emits
    // nothing, and the level was set after the rules. Another set asked for with Classic puts the
    // level on row 0 above, and this call moves it to row 1.
    RulesChanged();
}

files::NewGameChoice NewGameDialog::Choice() const {
    files::NewGameChoice choice;
    const rules::RuleSet& set = ChosenRules();
    choice.rules = set.name;
    // The layout stays empty when the set's own is chosen, even if a file name is still in the
    // disabled edit.
    if (fileLayout_->isChecked()) choice.layout = layoutFile_->text().trimmed().toStdString();
    choice.computer = kSides[std::clamp(computer_->currentIndex(), 0, 2)];
    const int last = static_cast<int>(search::kLevels.size()) - 1;
    choice.level =
        search::kLevels[static_cast<std::size_t>(std::clamp(level_->currentIndex(), 0, last))]
            .level;
    // A disabled row can still be selected from code, so the rule on Classic is applied once more
    // to the result.
    if (!set.house && choice.level == Level::Classic) choice.level = Level::Good;
    return choice;
}

}  // namespace corvantis::ui
