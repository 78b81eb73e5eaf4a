// What the game needs from whoever shows it: the window, the console or a test.
// Every call has a harmless default, so a host implements only what it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/cell.h"
#include "engine/event_log.h"

namespace corvantis {

class GameHost {
public:
    virtual ~GameHost() = default;

    // The whole board, or one cell of it, no longer looks as drawn.
    virtual void BoardChanged() {}
    virtual void CellChanged(int /*row*/, int /*col*/) {}
    // The move line, the move marker or the lit cells changed.
    virtual void OverlayChanged() {}
    // A captured piece is about to disappear: draw the red cross on its cell.
    virtual void MarkCaptured(int /*row*/, int /*col*/) {}

    virtual void EventLogChanged() {}
    // The computer players' lists or tables changed.
    virtual void AnalysisChanged() {}
    virtual void PieceCountsChanged(int /*defenders*/, int /*attackers*/) {}
    virtual void HistoryChanged() {}
    // A layout has been loaded and a new game starts on it (a replay step's load included).
    virtual void LayoutLoaded(const std::string& /*path*/) {}

    // Waits while the window keeps running; returns at once when the program is closing.
    virtual void Pause(int /*milliseconds*/) {}
    // Lets pending window events run.
    virtual void ProcessEvents() {}
    // The styled message box; returns the code of the chosen button.
    virtual int MsgboxA(const std::string& prompt, const std::string& style);
    // The plain system message box of the diagnostic buttons.
    virtual void PlainMessage(const std::string& /*text*/) {}
    virtual void SetBusy(bool /*busy*/) {}
    // The board surface takes, or stops taking, the person's mouse input.
    virtual void BoardEnabledChanged(bool /*enabled*/) {}
    // The game has ended, or goes on again (`Game::GameOver`, `Game::KingWasCaptured`).
    virtual void GameOverChanged() {}
    // Recording stopped by itself (the moves log could not be written).
    virtual void RecordingStopped() {}
    // The side to move changed (`Game::SideToMove`).
    virtual void TurnChanged() {}
    // The computer is to move for `side`: true when the host's own player takes it on, perhaps
    // later; false leaves it to the game's rule-based player, at once.
    virtual bool AnswerMove(CellCode /*side*/) { return false; }
};

}  // namespace corvantis
