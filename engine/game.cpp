#include "engine/game.h"

#include <chrono>

namespace corvantis {

char RowLetter(int row) { return row >= 1 && row <= 16 ? static_cast<char>('A' + row - 1) : '?'; }

std::string CellName(int row, int col) { return RowLetter(row) + std::to_string(col); }

Game::Game(GameHost* host) : host_(host ? host : &defaultHost_) {
    rng_.seed(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    board_.SetupBoard(1, 1);
    ResetBaseWeights();
}

void Game::SetHost(GameHost* host) { host_ = host ? host : &defaultHost_; }

double Game::NextRandom() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }

void Game::SetupBoard(int rows, int cols) {
    board_.SetupBoard(rows, cols);
    HideMoveOverlay();
    litTargets_.clear();
    SetBoardEnabled(true);
    gameOver_ = false;
    kingCaptured_ = false;
    undo_.Clear();
    host_->HistoryChanged();
    ClearEventLog();
}

void Game::DecodeBoardState(std::string_view text) {
    board_.DecodeBoardState(text);
    host_->BoardChanged();
    RefreshAnalysis();
}

std::string Game::LayoutLine() const {
    return TwoDigits(board_.BoardRows) + TwoDigits(board_.BoardCols) + EncodeBoardState();
}

void Game::CountPieces() {
    pieceCounts_ = board_.CountPieces();
    host_->PieceCountsChanged(pieceCounts_.defenders, pieceCounts_.attackers);
}

void Game::RefreshAnalysis() {
    reach_.ComputeReach(board_);
    reach_.ComputeCaptureSpots(board_);
    CountPieces();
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

void Game::AddEventLine(std::string text, int textColour, int markerColour, bool atEnd) {
    eventLog_.Add({std::move(text), textColour, markerColour}, atEnd);
    host_->EventLogChanged();
}

void Game::ClearEventLog() {
    eventLog_.Clear();
    host_->EventLogChanged();
}

void Game::ResetBaseWeights() {
    for (int r = -1; r <= board_.BoardRows + 1; ++r) {
        for (int c = -1; c <= board_.BoardCols + 1; ++c) RA0[Board::Index(r, c)] = 10;
    }
}

void Game::LayoutLoaded(const std::string& path) {
    host_->BoardChanged();
    RefreshAnalysis();
    SetBaseWeights(400);
    SetCorners(CellHome);
    undo_.Clear();
    host_->HistoryChanged();
    editorShowing = false;
    HideMoveOverlay();
    litTargets_.clear();
    ClearEventLog();
    CountPieces();
    AddEventLine("Loaded Layout: " + path, 0, 0);
    gameOver_ = false;
    kingCaptured_ = false;
    SetBoardEnabled(true);
}

}  // namespace corvantis
