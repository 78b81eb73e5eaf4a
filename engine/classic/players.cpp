/*
 * Owns one set of Classic players wired to a shared analysis and random generator, and passes the
 * game's new-layout and move requests on to them.
 */
#include "engine/classic/players.h"

namespace corvantis::classic {

Players::Players(Game& game)
    : game_(game),
      attacker_(game, analysis_.attacker, random_),
      defender_(game, attacker_, analysis_.defender, random_),
      randomMover_(game, analysis_.randomMoves, random_),
      autoGame_(game, attacker_, defender_) {
    attacker_.ResetBaseWeights();
    game_.AttachRuleBasedPlayers(this);
}

Players::~Players() {
    // Players attached to the game after these stay in place.
    if (game_.ruleBasedPlayers() == this) game_.AttachRuleBasedPlayers(nullptr);
}

void Players::NewGame() {
    // The reset puts 10 everywhere first, because SetBaseWeights writes only chosen cells and
    // weights of the previous layout would remain in the others.
    attacker_.ResetBaseWeights();
    attacker_.SetBaseWeights(400);
}

void Players::PlayMove(CellCode side) {
    if (side == CellAttacker) {
        attacker_.MakeRedAutoMove();
    } else {
        defender_.MakeGreenAutoMove();
    }
}

std::string Players::RankOfGreen() {
    // Stored as well as returned, so the analysis shows the same value.
    analysis_.rankOfGreen = std::to_string(attacker_.AttackerDangerPenalty());
    return analysis_.rankOfGreen;
}

std::string Players::WeightsText(int row, int col) const {
    if (!game_.board().IsPlayingCell(row, col)) return {};
    const int index = Board::Index(row, col);
    return "RA0=" + SignedText(analysis_.attacker.baseWeight[index]) +
           " RA=" + SignedText(analysis_.attacker.rank[index]) +
           " : RD=" + SignedText(analysis_.defender.rank[index]);
}

}  // namespace corvantis::classic
