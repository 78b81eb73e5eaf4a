// The person's drag on the board: press, pointer moves and release, the target test that decides
// whether a piece may be dropped on the cell under the pointer, and the hover read-outs.
#include "engine/game.h"

namespace corvantis {

void Game::LightTargets(int row, int col) {
    if (!board_.IsPlayingCell(row, col)) return;
    const CellCode code = board_.at(row, col);
    if (code != CellDefender && code != CellAttacker) return;
    const auto targets = reach_.Targets(row, col);
    if (targets.empty()) return;
    litTargets_.assign(targets.begin(), targets.end());
    host_->OverlayChanged();
}

bool Game::PersonMayDrag(CellCode code) const {
    // A person at the board picks up nothing while it is the computer's turn.
    if (playMode_ == PlayMode::PersonAtBoard && PersonSide() != toMove_) return false;
    switch (computerSide_) {
        case ComputerSide::Attackers:
            // As the game always has: any cell but an attacker's or a Home cell starts a drag.
            return code != CellAttacker && code != CellHome;
        case ComputerSide::Defenders:
            return code == CellAttacker;
        case ComputerSide::Nobody:
            break;
    }
    return code == toMove_;
}

void Game::PressOnBoard(MouseButton button, int row, int col) {
    if (!boardEnabled_ || Busy()) return;
    HideHint();
    if (button == MouseButton::Right && !overlay_.lineVisible) {
        // The reach shown is that of the cell last under the pointer.
        LightTargets(DragOverRow, DragOverCol);
        return;
    }
    const bool overOutside = DragOverRow < Board::kLow + 1 || DragOverCol < Board::kLow + 1;
    if (overlay_.lineVisible && (overOutside || board_.at(DragOverRow, DragOverCol) == CellEmpty)) {
        return;
    }
    DragFromRow = -1;
    if (!board_.IsPlayingCell(row, col)) return;
    if (!PersonMayDrag(board_.at(row, col))) return;
    DragFromRow = row;
    DragFromCol = col;
    overlay_.lineFromRow = overlay_.lineToRow = row;
    overlay_.lineFromCol = overlay_.lineToCol = col;
    overlay_.markerRow = row;
    overlay_.markerCol = col;
    overlay_.lineVisible = true;
    overlay_.markerVisible = true;
    host_->OverlayChanged();
}

bool Game::IsAcceptableTarget(int fromRow, int fromCol, int targetRow, int targetCol) const {
    const Board& b = board_;
    if (!b.IsPlayingCell(fromRow, fromCol) || !b.IsPlayingCell(targetRow, targetCol)) return false;
    return position_.IsDropTarget(Board::Index(fromRow, fromCol),
                                  Board::Index(targetRow, targetCol));
}

bool Game::IsLegalMove(CellCode side, int fromRow, int fromCol, int toRow, int toCol) const {
    const Board& b = board_;
    if (!b.IsPlayingCell(fromRow, fromCol) || !b.IsPlayingCell(toRow, toCol)) return false;
    if (b.at(fromRow, fromCol) != side || (side != CellAttacker && side != CellDefender))
        return false;
    return position_.IsLegal(
        rules::MakeMoveOf(Board::Index(fromRow, fromCol), Board::Index(toRow, toCol)));
}

void Game::PointerOverBoard(int row, int col) {
    if (!boardEnabled_ || Busy()) return;
    if (!board_.IsPlayingCell(row, col)) {
        // Leaving the board ends the drag; the line stays until the next move or release.
        DragOverRow = DragOverCol = -1;
        DragFromRow = -1;
        return;
    }
    DragOverRow = row;
    DragOverCol = col;
    if (IsAcceptableTarget(DragFromRow, DragFromCol, row, col)) {
        overlay_.lineToRow = row;
        overlay_.lineToCol = col;
        overlay_.lineVisible = true;
        host_->OverlayChanged();
    } else if (overlay_.lineVisible) {
        overlay_.lineVisible = false;
        host_->OverlayChanged();
    }
}

void Game::ReleaseOnBoard(MouseButton button) {
    if (!boardEnabled_ || Busy()) return;
    if (button == MouseButton::Right && !overlay_.lineVisible) {
        litTargets_.clear();
        HideMoveOverlay();
        host_->BoardChanged();
        return;
    }
    if (DragOverRow == -1) {
        HideMoveOverlay();
        return;
    }
    if (board_.at(DragOverRow, DragOverCol) == CellAttacker) {
        HideMoveOverlay();
        DragOverRow = -1;
        DragFromRow = -1;
        return;
    }
    CompleteUserMove(DragOverRow, DragOverCol);
    // A refused drop must not leave the marker behind on the board.
    HideMoveOverlay();
    // The drag ends with the release: pointer moves before the next press must not measure
    // targets from a cell that may by now hold another piece, or a Home corner the King left.
    DragFromRow = -1;
}

void Game::CancelDrag() {
    DragFromRow = -1;
    litTargets_.clear();
    HideMoveOverlay();
    host_->BoardChanged();
}

CellInfo Game::ShowCellInfo(int row, int col) const {
    CellInfo info;
    if (!board_.IsPlayingCell(row, col)) return info;
    const CellCode code = board_.at(row, col);
    info.label5 = "Index=" + SignedText(board_.CellIndexOf(row, col)) + " R=" + SignedText(row) +
                  " C=" + SignedText(col) + " Who=" + SignedText(code);
    if (code < 0) {
        if (reach_.ReachFlag(CellAttacker, row, col)) info.label1 += "Red ";
        if (reach_.ReachFlag(CellDefender, row, col)) info.label1 += "Green";
        info.label1 += " can move here";
    } else {
        info.label1 =
            "P=" + SignedText(code) + " this piece can move to " + reach_.ReachList(row, col);
    }
    if (!reach_.AttackerCaptureSpots.empty())
        info.label2 += "P0 RED can capture at " + reach_.AttackerCaptureSpots;
    if (!reach_.DefenderCaptureSpots.empty())
        info.label2 += " and P1 GREEN can capture at " + reach_.DefenderCaptureSpots;
    if (!reach_.KingCaptureSpots.empty())
        info.label2 += " King capture at " + reach_.KingCaptureSpots;
    return info;
}

}  // namespace corvantis
