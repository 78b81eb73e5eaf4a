// The window's side of the game's host. Pauses keep the window running, questions and notices go
// through the prompter, and the busy pointer shows while the game is at work. Once the program
// is closing every pause returns at once and every question answers Cancel, so whatever the game
// has under way finishes consistently. What the game reports about itself goes to a `GameView`.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "engine/game_host.h"

namespace corvantis::ui {

class Prompter;

// Shows what the game reports: the board, the lists, the counters, the end of the game.
class GameView {
public:
    virtual void BoardChanged() = 0;
    virtual void CellChanged(int row, int col) = 0;
    virtual void OverlayChanged() = 0;
    virtual void MarkCaptured(int row, int col) = 0;
    virtual void EventLogChanged() = 0;
    virtual void AnalysisChanged() = 0;
    virtual void PieceCountsChanged(int defenders, int attackers) = 0;
    virtual void HistoryChanged() = 0;
    virtual void LayoutLoaded(const std::string& path) = 0;
    virtual void BoardEnabledChanged(bool enabled) = 0;
    virtual void GameOverChanged() = 0;
    virtual void RecordingStopped() = 0;
    virtual void TurnChanged() = 0;
    virtual bool AnswerMove(CellCode side) = 0;

protected:
    ~GameView() = default;
};

class WindowHost : public QObject, public GameHost {
    Q_OBJECT

public:
    WindowHost(GameView& view, Prompter& prompter);

    // From now on every pause returns at once and every question answers Cancel.
    void BeginClosing();
    bool closing() const { return closing_; }
    // Pauses take this share of their time (tests shorten them).
    void setPauseScale(double scale) { pauseScale_ = scale; }
    // Runs inside every pause, as the person's clicks would while a move is shown (for tests).
    void setPauseHook(std::function<void()> hook) { pauseHook_ = std::move(hook); }

    void Pause(int milliseconds) override;
    void ProcessEvents() override;
    int MsgboxA(const std::string& prompt, const std::string& style) override;
    void PlainMessage(const std::string& text) override;
    // Nested calls keep the pointer busy until the outermost ends.
    void SetBusy(bool busy) override;

    void BoardChanged() override { view_.BoardChanged(); }
    void CellChanged(int row, int col) override { view_.CellChanged(row, col); }
    void OverlayChanged() override { view_.OverlayChanged(); }
    void MarkCaptured(int row, int col) override { view_.MarkCaptured(row, col); }
    void EventLogChanged() override { view_.EventLogChanged(); }
    void AnalysisChanged() override { view_.AnalysisChanged(); }
    void PieceCountsChanged(int defenders, int attackers) override {
        view_.PieceCountsChanged(defenders, attackers);
    }
    void HistoryChanged() override { view_.HistoryChanged(); }
    void LayoutLoaded(const std::string& path) override { view_.LayoutLoaded(path); }
    void BoardEnabledChanged(bool enabled) override { view_.BoardEnabledChanged(enabled); }
    void GameOverChanged() override { view_.GameOverChanged(); }
    void RecordingStopped() override { view_.RecordingStopped(); }
    void TurnChanged() override { view_.TurnChanged(); }
    bool AnswerMove(CellCode side) override { return !closing_ && view_.AnswerMove(side); }

signals:
    // The program is ending: every pause under way returns.
    void closingStarted();

private:
    GameView& view_;
    Prompter& prompter_;
    double pauseScale_ = 1.0;
    std::function<void()> pauseHook_;
    int busyDepth_ = 0;
    bool closing_ = false;
};

}  // namespace corvantis::ui
