/*
 * Runs one search at a time on a worker thread and hands progress and result back as queued calls,
 * which run on the thread this object lives in. Start numbers each search, and its reports carry
 * that number. Abandon moves the number on, so a report still waiting in the event queue is
 * dropped when it arrives.
 */
#include "ui/main/computer_thinker.h"

#include <QMetaObject>

namespace corvantis::ui {

ComputerThinker::ComputerThinker(std::size_t tableBytes, QObject* parent)
    : QObject(parent), searcher_(tableBytes) {}

ComputerThinker::~ComputerThinker() {
    Abandon();
}

bool ComputerThinker::Start(Purpose purpose, const rules::Position& root,
                            std::vector<std::uint64_t> history, const search::Limits& limits) {
    if (thinking_) return false;
    Join();
    purpose_ = purpose;
    side_ = root.toMove();
    progress_ = {};
    stop_ = false;
    thinking_ = true;
    const std::uint64_t generation = ++generation_;
    thread_ = std::thread([this, generation, root, history = std::move(history), limits] {
        const search::Result result = searcher_.Search(
            root, history, limits, &stop_, [this, generation](const search::Progress& p) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, p] {
                        if (generation != generation_ || !thinking_) return;
                        progress_ = p;
                        emit progressed();
                    },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            this,
            [this, generation, result] {
                if (generation != generation_ || !thinking_) return;
                thinking_ = false;
                // The thread is joined before the signal goes out, so a slot connected to it can
                // call Start at once.
                Join();
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void ComputerThinker::MoveNow() {
    // Only the flag is raised: thinking_ and the generation stay as they are, so the result is
    // still accepted and reported.
    if (thinking_) stop_ = true;
}

void ComputerThinker::Abandon() {
    stop_ = true;
    thinking_ = false;
    ++generation_;
    Join();
}

void ComputerThinker::NewGame() {
    if (thinking_) return;
    Join();
    searcher_.Clear();
}

void ComputerThinker::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace corvantis::ui
