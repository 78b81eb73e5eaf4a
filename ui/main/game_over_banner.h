// The line over the board: while a game is over, who won and how to play on; while it goes on,
// what the player should know now (whose turn it is, the computer thinking, a suggested move).
#pragma once

#include <QLabel>

#include "engine/game.h"

namespace corvantis::ui {

class BoardView;

class GameOverBanner : public QLabel {
    Q_OBJECT

public:
    explicit GameOverBanner(BoardView* board);

    // The end of the game shows while the game is over, whatever the status says, named as the
    // rules name it.
    void ShowEnding(GameEnding ending, const rules::RuleSet& rules);
    // One line while the game goes on; empty hides the banner.
    void ShowStatus(const QString& status);
    const QString& status() const { return status_; }
    // Lies across the top of the board, as wide as the board surface; a line of the game going
    // on keeps clear of the column numbers, under the board, when there is room there.
    void FitToBoard();

    static QString TextFor(GameEnding ending, const rules::RuleSet& rules);

private:
    void Refresh();

    GameEnding ending_ = GameEnding::None;
    rules::RuleSet rules_;
    QString status_;
};

}  // namespace corvantis::ui
