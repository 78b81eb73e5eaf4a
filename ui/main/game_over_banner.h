// The line over the board while a game is over: who won, and how to play on.
#pragma once

#include <QLabel>

namespace corvantis::ui {

class GameOverBanner : public QLabel {
    Q_OBJECT

public:
    explicit GameOverBanner(QWidget* board);

    // Shown while the game is over; hidden when play goes on.
    void ShowState(bool over, bool kingCaptured);
    // Lies across the top of the board, as wide as the board surface.
    void FitToBoard();

    static QString TextFor(bool kingCaptured);
};

}  // namespace corvantis::ui
