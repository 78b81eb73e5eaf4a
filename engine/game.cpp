#include "engine/game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/consistency.h"

namespace corvantis {

char RowLetter(int row) {
    return row >= 1 && row <= 16 ? static_cast<char>('A' + row - 1) : '?';
}

std::string CellName(int row, int col) {
    return RowLetter(row) + std::to_string(col);
}

Game::Game(GameHost* host) : host_(host ? host : &defaultHost_) {
    rng_.seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    board_.SetupBoard(1, 1);
    ResetBaseWeights();
}

void Game::SetHost(GameHost* host) {
    host_ = host ? host : &defaultHost_;
}

double Game::NextRandom() {
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

void Game::SetupBoard(int rows, int cols) {
    board_.SetupBoard(rows, cols);
    HideMoveOverlay();
    litTargets_.clear();
    SetBoardEnabled(true);
    SetGameOver(false, false);
    undo_.Clear();
    undoEnds_.clear();
    redo_.clear();
    host_->HistoryChanged();
    ClearEventLog();
}

void Game::DecodeBoardState(std::string_view text) {
    board_.DecodeBoardState(text);
    // Whatever the text says of the King's cell, the King stands there.
    board_.at(board_.KingRow, board_.KingCol) = CellDefender;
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

void Game::SetGameOver(bool over, bool kingCaptured) {
    if (gameOver_ == over && kingCaptured_ == kingCaptured) return;
    gameOver_ = over;
    kingCaptured_ = kingCaptured;
    host_->GameOverChanged();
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
    // Any load drops an edit under way.
    editorShowing = false;
    host_->BoardChanged();
    RefreshAnalysis();
    SetBaseWeights(400);
    SetCorners(CellHome);
    undo_.Clear();
    undoEnds_.clear();
    redo_.clear();
    host_->HistoryChanged();
    HideMoveOverlay();
    litTargets_.clear();
    ClearEventLog();
    CountPieces();
    // Marker colour 8 is the log's background: this line starts without the blanks that keep
    // the text clear of the marker.
    AddEventLine("Loaded Layout: " + path, 0, 8);
    SetGameOver(false, false);
    SetBoardEnabled(true);
    host_->LayoutLoaded(path);
}

}  // namespace corvantis
