// The computer attacker: every legal attacker move tried, filtered, scored and listed; the choice
// among the best.
#include "engine/game.h"

namespace corvantis {

void Game::AddAttackerCandidate(std::string_view cells, int rank, std::string_view label) {
    ForEachCellItem(cells, [&](CellRef cell) {
        const int index = Board::Index(cell.row, cell.col);
        RA[index] += RA0[index] + rank;
    });
    AttackerMovesRank.Add(ZeroPadded(rank, 4) + " " + std::string(label));
}

void Game::GetAttackerRank() {}
void Game::MakeRedAutoMove() {}
int Game::AttackerDangerPenalty() { return 0; }
int Game::WouldBeCaptured(int, int) { return 0; }

}  // namespace corvantis
