// The diagnostic buttons of the analysis area: each works out one part of the computer players'
// reasoning and shows it, in the plain message box or in `Label3`.
#include "engine/game.h"
#include "engine/king_routes.h"

namespace corvantis {

void Game::CheckKingCaptureButton() {
    CheckKingCapture();
    host_->AnalysisChanged();
    // The five values of this read-out are never filled in.
    host_->PlainMessage("Compx= 0\nUserX= 0\n 0 0 0");
}

void Game::PathAroundKingButton() {
    host_->PlainMessage(PathAroundKing(CellDefender, board_.KingRow, board_.KingCol));
}

void Game::ShowAttackerMovesRankLine(int index) {
    const auto& reasons = analysis_.attacker.reasons;
    if (index < 0 || static_cast<std::size_t>(index) >= reasons.size()) return;
    host_->PlainMessage(Text(reasons[static_cast<std::size_t>(index)]));
}

// The button shows nothing: the run is worked out and dropped.
void Game::RouteFromKingButton() {
    int status = routes::kNoRoute;
    KingEdgeRun(status);
}

std::string Game::RankOfGreen() {
    analysis_.rankOfGreen = std::to_string(AttackerDangerPenalty());
    return analysis_.rankOfGreen;
}

}  // namespace corvantis
