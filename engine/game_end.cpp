// The end of the game: the message of each end, and the board that takes no move until a load
// or a position from before the end comes back.
#include "engine/game.h"

namespace corvantis {

void Game::EndGameBy(rules::End end) {
    switch (end) {
        case rules::End::None:
            return;
        case rules::End::KingCaptured:
            EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok", true);
            return;
        case rules::End::KingBesideCorner:
            EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok");
            return;
        case rules::End::KingEnteredHome:
        case rules::End::KingOnCorner:
            EndGameKingAtHome();
            return;
    }
}

void Game::EndGameKingAtHome() {
    EndGame("King at Home !\nClick Reset to start a new game", "vbhappy+vbok");
}

void Game::EndGame(const std::string& prompt, const std::string& style, bool kingCaptured) {
    HideMoveOverlay();
    SetGameOver(true, kingCaptured);
    host_->MsgboxA(prompt, style);
    host_->ProcessEvents();
    SetBoardEnabled(false);
}

void Game::SetGameOver(bool over, bool kingCaptured) {
    if (gameOver_ == over && kingCaptured_ == kingCaptured) return;
    gameOver_ = over;
    kingCaptured_ = kingCaptured;
    host_->GameOverChanged();
}

}  // namespace corvantis
