// A searching level's thinking, on a worker thread so that the window keeps answering. The
// searcher works on its own copy of the position; what it finds reaches the window's thread by
// queued calls, and the window plays it through the game's own operation. Abandoning (a new
// game, closing the window) stops the search and waits for the thread, which ends within the
// searcher's next stop check.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/search/level.h"
#include "engine/search/searcher.h"

namespace corvantis::ui {

class ComputerThinker : public QObject {
    Q_OBJECT

public:
    // What the search is for: a move the computer plays, or a hint for the person.
    enum class Purpose { Move, Hint };

    explicit ComputerThinker(std::size_t tableBytes, QObject* parent = nullptr);
    ~ComputerThinker() override;

    // Starts thinking for the side to move of `root` within `limits`; `history` as the searcher
    // takes it. Nothing starts while a search is under way.
    bool Start(Purpose purpose, const rules::Position& root, std::vector<std::uint64_t> history,
               const search::Limits& limits);
    bool thinking() const { return thinking_; }
    Purpose purpose() const { return purpose_; }
    rules::Side side() const { return side_; }
    // The last completed iteration of the search under way (depth 0 before the first).
    const search::Progress& progress() const { return progress_; }
    // Ends the search: `finished` follows with the best move found so far.
    void MoveNow();
    // Ends the search and waits for it; nothing is reported.
    void Abandon();
    // Forgets what earlier searches learned; only between searches.
    void NewGame();

signals:
    void progressed();
    void finished(corvantis::search::Result result);

private:
    void Join();

    search::Searcher searcher_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    // Counts the searches, so that a report of an abandoned one is dropped.
    std::uint64_t generation_ = 0;
    bool thinking_ = false;
    Purpose purpose_ = Purpose::Move;
    rules::Side side_ = rules::Side::Defenders;
    search::Progress progress_;
};

}  // namespace corvantis::ui
