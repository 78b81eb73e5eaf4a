// A move, from the person's drop or a player's choice to the board: the rules core judges it, the
// game records it in the history, shows its arrow, makes it, shows each capture and brings the
// end it may bring.
#include <algorithm>

#include "engine/game.h"

namespace corvantis {

namespace {

rules::Side SideOf(CellCode code) {
    return code == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders;
}

rules::Move MoveOf(int fromRow, int fromCol, int toRow, int toCol) {
    return rules::MakeMoveOf(Board::Index(fromRow, fromCol), Board::Index(toRow, toCol));
}

}  // namespace

void Game::CompleteUserMove(int row, int col) {
    if (!overlay_.lineVisible || GameOver()) return;
    const int fromRow = DragFromRow, fromCol = DragFromCol;
    if (!board_.IsPlayingCell(fromRow, fromCol) || !board_.IsPlayingCell(row, col) ||
        (row == fromRow && col == fromCol)) {
        return;
    }
    BusyScope busy(*this);
    const CellCode piece = board_.at(fromRow, fromCol);
    // A drop the rules refuse moves nothing: onto a piece, the centre for any piece but the King,
    // a cell off the piece's lines; nor, with a person at the board, a piece whose side is not
    // to move.
    if ((piece != CellAttacker && piece != CellDefender) ||
        !RulesPosition(SideOf(piece)).IsLegal(MoveOf(fromRow, fromCol, row, col)) ||
        (playMode_ == PlayMode::PersonAtBoard && piece != toMove_)) {
        HideMoveOverlay();
        return;
    }
    HideMoveOverlay();
    // The King's entry into Home is a move like any other: in the history, the moves log and the
    // event log, so that Undo takes back exactly this move.
    PlaySideMove(piece, fromRow, fromCol, row, col, true);
    const ComputerSide answering =
        piece == CellAttacker ? ComputerSide::Defenders : ComputerSide::Attackers;
    if (autoReply_ && computerSide_ == answering) {
        AnswerMove(piece == CellAttacker ? CellDefender : CellAttacker);
    }
}

void Game::PlayAttackerMove(int fromRow, int fromCol, int toRow, int toCol) {
    PlaySideMove(CellAttacker, fromRow, fromCol, toRow, toCol);
}

void Game::PlayDefenderMove(int fromRow, int fromCol, int toRow, int toCol) {
    PlaySideMove(CellDefender, fromRow, fromCol, toRow, toCol);
}

void Game::PlaySideMove(CellCode side, int fromRow, int fromCol, int toRow, int toCol,
                        bool byPerson) {
    if (GameOver()) return;
    BusyScope busy(*this);
    // Among the computer players a defender's move that leaves the King beside a corner wins; a
    // person's King must go into the corner.
    const Judgement judged =
        Judge(side, fromRow, fromCol, toRow, toCol, byPerson ? rules_.ForPerson() : rules_);
    MakeRecordedMove(fromRow, fromCol, toRow, toCol, !byPerson && !quiet_);
    SettleMove(side, judged);
}

void Game::SettleMove(CellCode side, const Judgement& judged) {
    // A move that ends the game takes what it encloses too (nothing under the game's own rules).
    if (judged.end == rules::End::None || judged.captured > 0) ShowCaptures(side, judged);
    RefreshAnalysis();
    if (judged.end != rules::End::None) {
        EndGameBy(judged.end);
        return;
    }
    EndIfRepeated();
}

Game::Judgement Game::Judge(CellCode side, int fromRow, int fromCol, int toRow, int toCol,
                            const rules::RuleSet& rules) const {
    rules::Position p = rules::Position::FromBoard(board_, SideOf(side), rules);
    rules::Undo undo;
    p.Make(MoveOf(fromRow, fromCol, toRow, toCol), undo);
    Judgement judged{p.end(), undo.captured, {}};
    std::copy_n(undo.capturedAt.begin(), undo.captured, judged.capturedAt.begin());
    return judged;
}

void Game::MakeRecordedMove(int fromRow, int fromCol, int toRow, int toCol, bool showArrow) {
    SaveUndoState();
    if (showArrow) ShowMoveArrow(fromRow, fromCol, toRow, toCol);
    MakeMove(fromRow, fromCol, toRow, toCol);
}

void Game::MakeMove(int fromRow, int fromCol, int toRow, int toCol) {
    const bool kingMoves = board_.IsKingCell(fromRow, fromCol);
    board_.MovePiece(fromRow, fromCol, toRow, toCol);
    HideHint();
    host_->CellChanged(fromRow, fromCol);
    host_->CellChanged(toRow, toCol);

    const CellCode code = board_.at(toRow, toCol);
    SetToMove(code == CellAttacker ? CellDefender : CellAttacker);
    const std::string mover = kingMoves ? "King " : "Player" + SignedText(PieceNumber(code)) + " ";
    AddEventLine(
        "  " + mover + "Move " + CellName(fromRow, fromCol) + " > " + CellName(toRow, toCol),
        log_colour::kText, kingMoves ? log_colour::kText : LogColourOf(code));
}

void Game::ShowMoveArrow(int fromRow, int fromCol, int toRow, int toCol) {
    overlay_.lineFromRow = fromRow;
    overlay_.lineFromCol = fromCol;
    overlay_.lineToRow = toRow;
    overlay_.lineToCol = toCol;
    overlay_.markerRow = fromRow;
    overlay_.markerCol = fromCol;
    overlay_.lineVisible = true;
    overlay_.markerVisible = true;
    host_->OverlayChanged();
    host_->Pause(1000);
    HideMoveOverlay();
}

void Game::ShowCaptures(CellCode mover, const Judgement& judged) {
    HideMoveOverlay();
    for (int n = 0; n < judged.captured; ++n) {
        const int at = judged.capturedAt[static_cast<std::size_t>(n)];
        const int row = Board::RowOfIndex(at), col = Board::ColOfIndex(at);
        if (!quiet_) {
            MarkCaptured(row, col);
            host_->Pause(1000);
        }
        board_.atIndex(at) = CellEmpty;
        AddEventLine(
            "  Player" + SignedText(PieceNumber(mover)) + " captures " + CellName(row, col),
            log_colour::kText, LogColourOf(mover));
        host_->CellChanged(row, col);
    }
}

void Game::MarkCaptured(int row, int col) {
    host_->MarkCaptured(row, col);
}

void Game::ShiftPiece(int fromRow, int fromCol, int toRow, int toCol) {
    board_.MovePiece(fromRow, fromCol, toRow, toCol);
    RefreshAnalysis();
    host_->BoardChanged();
}

}  // namespace corvantis
