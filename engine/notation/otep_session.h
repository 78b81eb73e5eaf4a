// The engine protocol's conversation on threads: the lines read from the host, the brain's answers
// and the end of input are posted here from wherever they arise, and one loop hands them to the
// engine in the order they came and sends its answers. Reading the host and writing to it is the
// caller's; nothing here touches a stream.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/notation/otep_engine.h"

namespace corvantis::notation {

struct OtepEvent {
    enum class Kind { Line, EndOfInput, Thought, Progress };
    Kind kind = Kind::EndOfInput;
    std::string text;  // the line, or the word on the search
    Thought thought;
    int ticket = 0;  // of the progress
};

class OtepMailbox {
public:
    void PostLine(std::string line);
    void PostEndOfInput();
    void PostThought(Thought thought);
    void PostProgress(int ticket, std::string text);

    // The oldest event, waiting for one if there is none.
    OtepEvent Take();

private:
    void Post(OtepEvent event);

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<OtepEvent> events_;
};

// Starts the conversation ("hello") and talks until goodbye or the end of input, sending each
// answer as it is made.
void RunConversation(OtepEngine& engine, OtepMailbox& mailbox,
                     const std::function<void(const std::string&)>& send);

}  // namespace corvantis::notation
