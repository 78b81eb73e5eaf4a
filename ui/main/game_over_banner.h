// The line over the board: while a game is over, who won and how to play on; while it goes on,
// what the player should know now (whose turn it is, the computer thinking, a suggested move).
#pragma once

#include <QLabel>

namespace corvantis::ui {

class GameOverBanner : public QLabel {
    Q_OBJECT

public:
    explicit GameOverBanner(QWidget* board);

    // The end of the game shows while the game is over, whatever the status says.
    void ShowState(bool over, bool kingCaptured);
    // One line while the game goes on; empty hides the banner.
    void ShowStatus(const QString& status);
    const QString& status() const { return status_; }
    // Lies across the top of the board, as wide as the board surface.
    void FitToBoard();

    static QString TextFor(bool kingCaptured);

private:
    void Refresh();

    bool over_ = false;
    bool kingCaptured_ = false;
    QString status_;
};

}  // namespace corvantis::ui
