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

void Game::ClearEventLog() {
    eventLog_.Clear();
    host_->EventLogChanged();
}

bool Game::StartLayout(std::string_view line, const std::string& name, std::string* problem) {
    auto refuse = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    if (line.empty()) return refuse("the first line is empty");
    auto field = [line](std::size_t at) {
        return LeadingNumber(line.substr(std::min(at, line.size()), 2));
    };
    const long long rows = field(0), cols = field(2), kingRow = field(4), kingCol = field(6);
    if (rows < 1 || rows > kMaxBoardSize || cols < 1 || cols > kMaxBoardSize) {
        return refuse("the board size " + std::to_string(rows) + " x " + std::to_string(cols) +
                      " is outside 1..14");
    }
    if (kingRow < 1 || kingRow > rows || kingCol < 1 || kingCol > cols) {
        return refuse("the King at row " + std::to_string(kingRow) + ", column " +
                      std::to_string(kingCol) + " is not on a playing cell of the " +
                      std::to_string(rows) + " x " + std::to_string(cols) + " board");
    }
    if (problem) problem->clear();
    // Any load drops an edit under way.
    editorShowing = false;
    board_.SetupBoard(static_cast<int>(rows), static_cast<int>(cols));
    PlaceBoardState(line.substr(4));
    HideMoveOverlay();
    HideHint();
    litTargets_.clear();
    SetGameOver(false, false);
    SetToMove(rules_.firstToMove == rules::Side::Attackers ? CellAttacker : CellDefender);
    undo_.Clear();
    redo_.clear();
    host_->HistoryChanged();
    host_->BoardChanged();
    RefreshAnalysis();
    if (ruleBased_) ruleBased_->NewGame();
    eventLog_.Clear();
    // Marker colour 8 is the log's background: this line starts without the blanks that keep
    // the text clear of the marker.
    AddEventLine("Loaded Layout: " + name, 0, 8);
    SetBoardEnabled(true);
    host_->LayoutLoaded(name);
    return true;
}

}  // namespace corvantis
