#include "ui/main/game_over_banner.h"

namespace corvantis::ui {

GameOverBanner::GameOverBanner(QWidget* board) : QLabel(board) {
    setObjectName(QStringLiteral("GameOverLine"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setMargin(3);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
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

QString GameOverBanner::TextFor(bool kingCaptured) {
    return (kingCaptured ? QStringLiteral("King Captured: the attackers have won.")
                         : QStringLiteral("King at Home: the defenders have won.")) +
           QStringLiteral("\nReset, Load or Undo to play on");
}

void GameOverBanner::ShowState(bool over, bool kingCaptured) {
    over_ = over;
    kingCaptured_ = kingCaptured;
    Refresh();
}

void GameOverBanner::ShowStatus(const QString& status) {
    if (status == status_) return;
    status_ = status;
    Refresh();
}

void GameOverBanner::Refresh() {
    const bool shown = over_ || !status_.isEmpty();
    if (shown) setText(over_ ? TextFor(kingCaptured_) : status_);
    FitToBoard();
    setVisible(shown);
    if (shown) raise();
}

void GameOverBanner::FitToBoard() {
    if (parentWidget() == nullptr) return;
    const int width = parentWidget()->width();
    setGeometry(0, 0, width, heightForWidth(width));
}

}  // namespace corvantis::ui
