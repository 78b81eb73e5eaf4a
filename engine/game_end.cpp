// The end of the game: the message of each end, a draw by repetition and a resignation, and the
// board that takes no move until a load or a position from before the end comes back.
#include "engine/game.h"

namespace corvantis {

void Game::EndGameBy(rules::End end) {
    switch (end) {
        case rules::End::None:
            return;
        case rules::End::KingCaptured:
            EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok",
                    GameEnding::KingCaptured);
            return;
        case rules::End::KingBesideCorner:
            EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok",
                    GameEnding::KingHome);
            return;
        case rules::End::KingEnteredHome:
        case rules::End::KingOnCorner:
            EndGameKingAtHome();
            return;
    }
}

void Game::EndGameKingAtHome() {
    EndGame("King at Home !\nClick Reset to start a new game", "vbhappy+vbok",
            GameEnding::KingHome);
}

void Game::EndGame(const std::string& prompt, const std::string& style, GameEnding ending) {
    HideMoveOverlay();
    SetEnding(ending);
    host_->MsgboxA(prompt, style);
    host_->ProcessEvents();
    SetBoardEnabled(false);
}

void Game::EndIfRepeated() {
    if (playMode_ != PlayMode::PersonAtBoard || GameOver() || TimesPositionStood() < 3) return;
    HideMoveOverlay();
    SetEnding(GameEnding::Repetition);
    SetBoardEnabled(false);
}

void Game::Resign() {
    if (GameOver()) return;
    const CellCode resigning = computerSide_ == ComputerSide::Nobody ? toMove_ : PersonSide();
    HideMoveOverlay();
    HideHint();
    SetEnding(resigning == CellAttacker ? GameEnding::AttackersResigned
                                        : GameEnding::DefendersResigned);
    SetBoardEnabled(false);
}

void Game::SetEnding(GameEnding ending) {
    if (ending_ == ending) return;
    ending_ = ending;
    host_->GameOverChanged();
}

}  // namespace corvantis
