// The Classic attacker: the tactic pass and the King's routes credit target cells, then every
// legal attacker move is tried, filtered and scored, and one of the best is drawn and played. It
// reads the game through its const accessors and plays through the game's operations.
#pragma once

#include <string>
#include <string_view>

#include "engine/classic/analysis.h"
#include "engine/classic/random.h"
#include "engine/game.h"

namespace corvantis::classic {

class Attacker {
public:
    Attacker(Game& game, AttackerAnalysis& analysis, Random& random);
    Attacker(const Attacker&) = delete;
    Attacker& operator=(const Attacker&) = delete;

    const AttackerAnalysis& analysis() const { return analysis_; }

    // The button "GetAttackerRank": the tactic pass, then every legal attacker move tried,
    // filtered and scored into the analysis.
    void GetAttackerRank();
    // Ranks, then plays one of the moves of the best score, drawn at random: false when no move
    // was played.
    bool MakeRedAutoMove();
    // How much the position threatens the attackers: the King's routes and open edges, and the
    // attackers a defender move could take.
    int AttackerDangerPenalty() const;
    // Whether a defender move could take an attacker standing on the cell.
    bool WouldBeCaptured(int row, int col) const;
    // Credits every cell of a list of keys or cell texts with its base weight and the rank, and
    // lists the reason.
    void AddAttackerCandidate(std::string_view cells, int rank, std::string label);
    // The tactic pass: `RA` and `AttackerMovesRank` start from nothing and every tactic credits.
    void RankAttackerTactics();
    void CheckKingCapture();
    // The keys of the empty cells from beside (row, col) up to a piece of `code`, line by line.
    std::string PathAroundKing(CellCode code, int row, int col) const;
    // `RA0` from the corners, the King's neighbours and the edges a defender reaches.
    void SetBaseWeights(int weight);
    // `RA0` = 10 on every cell around and on the board, as a new game has it.
    void ResetBaseWeights();
    // Credits the King's route to Home, or the border cells in its reach, and sets `RA0`.
    void KingRouteTactic();

    // The diagnostic buttons "CheckKingCapture", "PathAroundKing" and "RouteFromKing", and a
    // click on a line of `AttackerMovesRank`: each shows its answer in the plain message box.
    void CheckKingCaptureButton();
    void PathAroundKingButton();
    void RouteFromKingButton();
    void ShowAttackerMovesRankLine(int index);

private:
    Game& game_;
    AttackerAnalysis& analysis_;
    Random& random_;
};

}  // namespace corvantis::classic
