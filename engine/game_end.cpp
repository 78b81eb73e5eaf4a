// The end of the game: the message of each end, a draw by repetition and a resignation, and the
// board that takes no move until a load or a position from before the end comes back.
#include "engine/game.h"

namespace corvantis {

// Gives the winner and reason for an ending. EndingOf searches this table backwards, so each
// ending needs its own pair: Repetition is a draw by repetition, while RepetitionLost is the same
// reason with the attackers as winners.
rules::GameResult ResultOf(GameEnding ending) {
    using rules::Reason;
    using rules::Winner;
    switch (ending) {
        case GameEnding::None:
            return {};
        case GameEnding::KingCaptured:
            return {Winner::Attackers, Reason::KingCaptured};
        case GameEnding::KingHome:
            return {Winner::Defenders, Reason::KingEscaped};
        case GameEnding::Repetition:
            return {Winner::Draw, Reason::Repetition};
        case GameEnding::DefendersResigned:
            return {Winner::Attackers, Reason::Resigned};
        case GameEnding::AttackersResigned:
            return {Winner::Defenders, Reason::Resigned};
        case GameEnding::EdgeFort:
            return {Winner::Defenders, Reason::EdgeFort};
        case GameEnding::Encircled:
            return {Winner::Attackers, Reason::Encircled};
        case GameEnding::AttackersWithoutMove:
            return {Winner::Defenders, Reason::NoLegalMove};
        case GameEnding::DefendersWithoutMove:
            return {Winner::Attackers, Reason::NoLegalMove};
        case GameEnding::RepetitionLost:
            return {Winner::Attackers, Reason::Repetition};
        case GameEnding::RepetitionLostByAttackers:
            return {Winner::Defenders, Reason::Repetition};
    }
    return {};
}

// The inverse of ResultOf, found by trying each listed ending until its result matches. An ending
// missing from this list can't be found and comes back as None, as does a result that no ending
// has.
GameEnding EndingOf(const rules::GameResult& result) {
    for (const GameEnding ending :
         {GameEnding::KingCaptured, GameEnding::KingHome, GameEnding::Repetition,
          GameEnding::DefendersResigned, GameEnding::AttackersResigned, GameEnding::EdgeFort,
          GameEnding::Encircled, GameEnding::AttackersWithoutMove, GameEnding::DefendersWithoutMove,
          GameEnding::RepetitionLost, GameEnding::RepetitionLostByAttackers}) {
        if (ResultOf(ending) == result) return ending;
    }
    return GameEnding::None;
}

void Game::EndGameBy(rules::End end) {
    // Outside the house rules every real end takes its wording from the rules core; the fixed
    // messages in the switch belong to the house rules.
    if (end != rules::End::None && !rules_.house) {
        EndGameWith(EndingOf(rules::ResultOf(end)));
        return;
    }
    switch (end) {
        case rules::End::None:
            return;
        case rules::End::KingCaptured:
            EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok",
                    GameEnding::KingCaptured);
            return;
        // A King beside a corner is stored as the same ending as a King on it; only the message
        // and its style differ.
        case rules::End::KingBesideCorner:
            EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok",
                    GameEnding::KingHome);
            return;
        case rules::End::KingEnteredHome:
        case rules::End::KingOnCorner:
            EndGameKingAtHome();
            return;
        case rules::End::KingOnEdge:
        case rules::End::EdgeFort:
        case rules::End::Encircled:
            EndGameWith(EndingOf(rules::ResultOf(end)));
            return;
    }
}

// Builds the message from the result. A draw names no winner, and only a win by the defenders gets
// the happy style.
void Game::EndGameWith(GameEnding ending) {
    const rules::GameResult result = ResultOf(ending);
    const std::string won = result.winner == rules::Winner::Draw ? ""
                            : result.winner == rules::Winner::Attackers
                                ? ": the attackers have won"
                                : ": the defenders have won";
    EndGame(rules::EndText(rules_, result) + won + "\nClick Reset to start a new game",
            result.winner == rules::Winner::Defenders ? "vbhappy+vbok" : "vbcritical+vbok", ending);
}

void Game::EndGameKingAtHome() {
    EndGame("King at Home !\nClick Reset to start a new game", "vbhappy+vbok",
            GameEnding::KingHome);
}

void Game::EndGame(const std::string& prompt, const std::string& style, GameEnding ending) {
    HideMoveOverlay();
    // The ending is set before the message box, so whatever runs while the box is open already
    // finds it in place.
    SetEnding(ending);
    if (!quiet_) {
        host_->MsgboxA(prompt, style);
        host_->ProcessEvents();
    }
    SetBoardEnabled(false);
}

// Looks at the position as it now stands, so toMove_ must already name the side that moves next.
void Game::EndIfRepeated() {
    if (GameOver()) return;
    const bool standard = !rules_.house;
    if (!standard && playMode_ != PlayMode::PersonAtBoard) return;
    const rules::Side toMove =
        toMove_ == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders;
    const rules::GameResult repeated = rules::RepetitionResult(rules_, toMove);
    // The count starts at 1 for the position on the board, so 3 means it also stood twice in the
    // undo history with the same side to move.
    if (repeated.over() && TimesPositionStood() >= 3) {
        const GameEnding ending = EndingOf(repeated);
        if (standard) {
            EndGameWith(ending);
        } else {
            // The game's own rules end it quietly: the line over the board says so.
            HideMoveOverlay();
            SetEnding(ending);
            SetBoardEnabled(false);
        }
        return;
    }
    // Having no legal move ends the game only outside the house rules.
    if (!standard) return;
    rules::MoveList moves;
    const bool attackers = toMove_ == CellAttacker;
    RulesPosition(toMove).GenerateMoves(moves);
    if (moves.size == 0) {
        switch (rules_.noMove) {
            case rules::NoMove::Loses:
                // The ending names the side that is stuck, and the other side wins:
                // AttackersWithoutMove gives the defenders the game.
                EndGameWith(attackers ? GameEnding::AttackersWithoutMove
                                      : GameEnding::DefendersWithoutMove);
                break;
        }
    }
}

void Game::Resign() {
    if (GameOver()) return;
    // Against the computer the person's side resigns, even when it isn't its turn; with no
    // computer side, the side to move does.
    const CellCode resigning = computerSide_ == ComputerSide::Nobody ? toMove_ : PersonSide();
    HideMoveOverlay();
    HideHint();
    SetEnding(resigning == CellAttacker ? GameEnding::AttackersResigned
                                        : GameEnding::DefendersResigned);
    SetBoardEnabled(false);
}

// Tells the host only about a real change, after storing it. Undo and loading pass None here to
// reopen a game; the board is enabled separately by the caller.
void Game::SetEnding(GameEnding ending) {
    if (ending_ == ending) return;
    ending_ = ending;
    host_->GameOverChanged();
}

}  // namespace corvantis
