// The Classic defender: target cells scored by fixed tactics (the attacker's preferred move among
// them), every legal defender move ranked by the score of its target, the best one played. It
// reads the game through its const accessors and plays through the game's operations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/classic/analysis.h"
#include "engine/classic/attacker.h"
#include "engine/classic/random.h"
#include "engine/game.h"

namespace corvantis::classic {

class Defender {
public:
    Defender(Game& game, Attacker& attacker, DefenderAnalysis& analysis, Random& random);
    Defender(const Defender&) = delete;
    Defender& operator=(const Defender&) = delete;

    const DefenderAnalysis& analysis() const { return analysis_; }

    // The button "GetDefenderRank": the defender's tactics score target cells, then every
    // legal defender move is ranked by the score of its target.
    void GetDefenderRank();
    // "MakeGreenAutoMove": ranks and plays the best defender move: false when no move was
    // played.
    bool MakeGreenAutoMove();
    void AddDefenderCandidate(std::string_view cells, int score, std::string reason);
    struct RedCapture {
        int row = 0, col = 0, score = 0;
    };
    RedCapture FindRedCapture() const;
    bool DefenderWouldBeCaptured(int row, int col) const;

private:
    // No move reaches a scored cell: any legal defender move, drawn at random.
    bool PlayRandomDefenderMove();
    // The ranking after the King-at-Home test.
    void ScoreDefenderTargets();
    void ClearKingEdgePath();
    void RankDefenderMoves();

    Game& game_;
    Attacker& attacker_;
    DefenderAnalysis& analysis_;
    Random& random_;
    bool rankDone_ = false;  // the last ranking built its lists
    // The King's entry into a corner the last ranking found instead of ranking.
    std::optional<Move> kingEntry_;
};

}  // namespace corvantis::classic
