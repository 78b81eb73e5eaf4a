#include "ui/main/game_over_banner.h"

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
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kPointSize);
    font.setBold(true);
    setFont(font);
    // Clicks go through to the board, which takes none while the game is over anyway.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225, 235));
    colours.setColor(QPalette::WindowText, QColor(20, 20, 20));
    setPalette(colours);
    hide();
}

QString GameOverBanner::TextFor(GameEnding ending) {
    QString how;
    switch (ending) {
        case GameEnding::KingCaptured:
            how = QStringLiteral("King Captured: the attackers have won.");
            break;
        case GameEnding::Repetition:
            how = QStringLiteral("Drawn: the same position has stood three times.");
            break;
        case GameEnding::DefendersResigned:
            how = QStringLiteral("Green resigned: the attackers have won.");
            break;
        case GameEnding::AttackersResigned:
            how = QStringLiteral("Red resigned: the defenders have won.");
            break;
        case GameEnding::KingHome:
        case GameEnding::None:
            how = QStringLiteral("King at Home: the defenders have won.");
            break;
    }
    return how + QStringLiteral("\nReset, Load or Undo to play on");
}

void GameOverBanner::ShowEnding(GameEnding ending) {
    ending_ = ending;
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
    if (shown) setText(over ? TextFor(ending_) : status_);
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
