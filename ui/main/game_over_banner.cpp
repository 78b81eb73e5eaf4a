#include "ui/main/game_over_banner.h"

#include "ui/controls/program_fonts.h"
#include "ui/main/board_view.h"

namespace corvantis::ui {

namespace {

constexpr int kPointSize = 9;
constexpr int kSmallestPointSize = 6;

}  // namespace

GameOverBanner::GameOverBanner(BoardView* board) : QLabel(board) {
    setObjectName(QStringLiteral("GameOverLine"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setMargin(3);
    setFont(ProgramFont(kPointSize, true));
    // Clicks go through to the board, which takes none while the game is over anyway.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225, 235));
    colours.setColor(QPalette::WindowText, QColor(20, 20, 20));
    setPalette(colours);
    hide();
}

QString GameOverBanner::TextFor(GameEnding ending, const rules::RuleSet& rules) {
    QString how;
    // Under a standard rule set the King's capture and escape and a repetition are named as the
    // rules name them, and so is every end those sets add.
    const bool named =
        !rules.house || (ending != GameEnding::KingCaptured && ending != GameEnding::Repetition &&
                         ending != GameEnding::KingHome);
    switch (ending) {
        case GameEnding::DefendersResigned:
            how = QStringLiteral("Green resigned: the attackers have won.");
            break;
        case GameEnding::AttackersResigned:
            how = QStringLiteral("Red resigned: the defenders have won.");
            break;
        case GameEnding::KingCaptured:
            how = QStringLiteral("King Captured: the attackers have won.");
            break;
        case GameEnding::Repetition:
            how = QStringLiteral("Drawn: the same position has stood three times.");
            break;
        case GameEnding::KingHome:
        case GameEnding::None:
            how = QStringLiteral("King at Home: the defenders have won.");
            break;
        case GameEnding::EdgeFort:
        case GameEnding::Encircled:
        case GameEnding::AttackersWithoutMove:
        case GameEnding::DefendersWithoutMove:
        case GameEnding::RepetitionLost:
        case GameEnding::RepetitionLostByAttackers:
            break;
    }
    const bool resigned =
        ending == GameEnding::DefendersResigned || ending == GameEnding::AttackersResigned;
    if (named && !resigned && ending != GameEnding::None) {
        const rules::GameResult result = ResultOf(ending);
        how = QString::fromStdString(rules::EndText(rules, result));
        if (result.winner == rules::Winner::Attackers)
            how += QStringLiteral(": the attackers have won");
        if (result.winner == rules::Winner::Defenders)
            how += QStringLiteral(": the defenders have won");
        how += QLatin1Char('.');
    }
    return how + QStringLiteral("\nReset, Load or Undo to play on");
}

void GameOverBanner::ShowEnding(GameEnding ending, const rules::RuleSet& rules) {
    ending_ = ending;
    rules_ = rules;
    Refresh();
}

void GameOverBanner::ShowStatus(const QString& status) {
    if (status == status_) return;
    status_ = status;
    Refresh();
}

void GameOverBanner::Refresh() {
    const bool over = ending_ != GameEnding::None;
    const bool shown = over || !status_.isEmpty();
    // One line of the game going on takes little room; the end of the game stands out.
    setMargin(over ? 3 : 1);
    if (shown) setText(over ? TextFor(ending_, rules_) : status_);
    FitToBoard();
    setVisible(shown);
    if (shown) raise();
}

void GameOverBanner::FitToBoard() {
    const auto* board = qobject_cast<const BoardView*>(parentWidget());
    if (board == nullptr) return;
    const int width = board->width();
    QFont shown = font();
    shown.setPointSize(kPointSize);
    int top = 0;
    if (ending_ == GameEnding::None && board->look().showGridLetters) {
        // Under the board, in a smaller face if need be; over the numbers only when even the
        // smallest does not fit there.
        const int room = board->RoomBelow();
        QFont below = shown;
        for (int points = kPointSize; points >= kSmallestPointSize; --points) {
            below.setPointSize(points);
            if (QFontMetrics(below).height() + 2 * margin() <= room) {
                shown = below;
                top = -1;
                break;
            }
        }
    }
    setFont(shown);
    const int height = heightForWidth(width);
    if (top < 0) top = board->height() - height;
    setGeometry(0, top, width, height);
}

}  // namespace corvantis::ui
