// The game's position and what is shown with it: the board and its text forms, the reach tables
// and the rules core's copy refreshed after every change, the board's enabling, the move
// overlay and the hint, the event log.
#include "engine/game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/consistency.h"

namespace corvantis {

Game::Game(GameHost* host) : host_(host ? host : &defaultHost_) {
    board_.SetupBoard(1, 1);
    position_ = RulesPosition(rules::Side::Defenders);
}

void Game::SetHost(GameHost* host) {
    host_ = host ? host : &defaultHost_;
}

void Game::PlaceBoardState(std::string_view text) {
    board_.DecodeBoardState(text);
    // Whatever the text says of the King's cell, the King stands there.
    board_.at(board_.KingRow, board_.KingCol) = CellDefender;
}

void Game::DecodeBoardState(std::string_view text) {
    PlaceBoardState(text);
    host_->BoardChanged();
    RefreshAnalysis();
}

std::string Game::LayoutLine() const {
    return TwoDigits(board_.BoardRows) + TwoDigits(board_.BoardCols) + EncodeBoardState();
}

rules::Position Game::RulesPosition(rules::Side toMove) const {
    return rules::Position::FromBoard(board_, toMove, rules_);
}

void Game::CountPieces() {
    pieceCounts_ = board_.CountPieces();
    host_->PieceCountsChanged(pieceCounts_.defenders, pieceCounts_.attackers);
}

void Game::RefreshAnalysis() {
    position_ =
        RulesPosition(toMove_ == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders);
    reach_.ComputeReach(position_);
    reach_.ComputeCaptureSpots(board_);
    CountPieces();
#ifdef CORVANTIS_CHECKS
    if (const std::string problem = PositionProblem(*this); !problem.empty()) {
        std::fprintf(stderr, "corvantis: inconsistent position: %s\n%s\n", problem.c_str(),
                     LayoutLine().c_str());
        std::abort();
    }
#endif
}

void Game::SetBoardEnabled(bool enabled) {
    if (boardEnabled_ == enabled) return;
    boardEnabled_ = enabled;
    host_->BoardEnabledChanged(enabled);
}

void Game::HideMoveOverlay() {
    if (!overlay_.lineVisible && !overlay_.markerVisible) return;
    overlay_.lineVisible = false;
    overlay_.markerVisible = false;
    host_->OverlayChanged();
}

void Game::ShowHint(int fromRow, int fromCol, int toRow, int toCol) {
    if (!board_.IsPlayingCell(fromRow, fromCol) || !board_.IsPlayingCell(toRow, toCol)) return;
    overlay_.hintVisible = true;
    overlay_.hintFromRow = fromRow;
    overlay_.hintFromCol = fromCol;
    overlay_.hintToRow = toRow;
    overlay_.hintToCol = toCol;
    host_->OverlayChanged();
}

void Game::HideHint() {
    if (!overlay_.hintVisible) return;
    overlay_.hintVisible = false;
    host_->OverlayChanged();
}

void Game::AddEventLine(std::string text, int textColour, int markerColour) {
    eventLog_.InsertFirst({std::move(text), textColour, markerColour});
    host_->EventLogChanged();
}

}  // namespace corvantis
