/*
 * A locked queue joins the threads that post events to the one loop that drives the engine, so the
 * engine's methods are called here from a single thread and need no lock. Each Post method fills
 * the fields that its kind uses. RunConversation takes one event at a time, calls the matching
 * engine method and sends what it returns before it takes the next.
 */
#include "engine/notation/otep_session.h"

#include <utility>

namespace corvantis::notation {

void OtepMailbox::PostLine(std::string line) {
    Post({OtepEvent::Kind::Line, std::move(line), {}, 0});
}

void OtepMailbox::PostEndOfInput() {
    Post({OtepEvent::Kind::EndOfInput, {}, {}, 0});
}

void OtepMailbox::PostThought(Thought thought) {
    Post({OtepEvent::Kind::Thought, {}, std::move(thought), 0});
}

void OtepMailbox::PostProgress(int ticket, std::string text) {
    Post({OtepEvent::Kind::Progress, std::move(text), {}, ticket});
}

void OtepMailbox::Post(OtepEvent event) {
    {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    // The lock is already released here, so the woken thread does not run straight into a held
    // mutex.
    posted_.notify_one();
}

OtepEvent OtepMailbox::Take() {
    std::unique_lock lock(mutex_);
    // The test covers wakeups without cause and events posted before the wait began; front() below
    // needs a queue that is not empty.
    posted_.wait(lock, [this] { return !events_.empty(); });
    OtepEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void RunConversation(OtepEngine& engine, OtepMailbox& mailbox,
                     const std::function<void(const std::string&)>& send) {
    for (const std::string& line : engine.Start()) send(line);
    while (!engine.Done()) {
        const OtepEvent event = mailbox.Take();
        std::vector<std::string> answer;
        switch (event.kind) {
            case OtepEvent::Kind::Line:
                answer = engine.OnLine(event.text);
                break;
            case OtepEvent::Kind::EndOfInput:
                answer = engine.OnEndOfInput();
                break;
            case OtepEvent::Kind::Thought:
                answer = engine.OnThought(event.thought);
                break;
            case OtepEvent::Kind::Progress:
                answer = engine.OnProgress(event.ticket, event.text);
                break;
        }
        for (const std::string& line : answer) send(line);
    }
}

}  // namespace corvantis::notation
