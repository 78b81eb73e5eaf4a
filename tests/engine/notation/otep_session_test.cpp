/*
 * Runs the engine's conversation on one thread and the brain's search on another, so that host
 * lines can arrive while a move is still being sought. Host lines and the brain's thought both
 * enter through the mailbox; what the engine sends lands in Sent, where the test thread waits for
 * a number of lines. The search is held at a gate until the test or a stop opens it, which fixes
 * the order of events without sleeps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/notation/otep_session.h"

namespace corvantis::notation {
namespace {

const std::string kRules =
    "rules dim:7 name:Brandub surf:n atkf:y ks:w nj:n cj:n cenh: cenhe: "
    "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/";

// A brain whose search runs on a thread of its own and answers d2-f2 once the test lets it, or at
// once when it is stopped; its answer goes through the mailbox as a real search's would.
class ThreadedBrain final : public EngineBrain {
public:
    explicit ThreadedBrain(OtepMailbox& mailbox) : mailbox_(mailbox) {}
    // The release must come before the joins: a search still held at the gate would keep the
    // destructor waiting forever.
    ~ThreadedBrain() override {
        Release();
        for (std::thread& search : searches_) search.join();
    }

    std::string SetRules(const RulesRecord& rules) override {
        position_ = SettingsOf(rules).start;
        return {};
    }
    std::string SetPosition(const PositionGrid& grid, Side) override {
        position_ = grid;
        return {};
    }
    PositionGrid Position() const override { return position_; }
    std::string PlayMove(const MoveRecord&, Side) override { return {}; }
    void StartThinking(const ThinkRequest& request) override {
        // The ticket is copied into the thread, since the request is a reference that may be gone
        // when the search answers.
        searches_.emplace_back([this, ticket = request.ticket] {
            {
                std::unique_lock lock(mutex_);
                // Nothing sets released_ back, so a search started after the release answers at
                // once.
                go_.wait(lock, [this] { return released_; });
            }
            Thought thought{ticket, {{{ReadMoveRecord("d2-f2", {7, 7}).value()}, 0}}};
            mailbox_.PostThought(thought);
        });
    }
    void UpdateClock(const Clock&) override {}
    void StopThinking() override {
        ++stops;
        Release();
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        go_.notify_all();
    }

    // Has no lock, so the test reads it after joining the conversation thread.
    int stops = 0;

private:
    OtepMailbox& mailbox_;
    PositionGrid position_;
    std::mutex mutex_;
    std::condition_variable go_;
    bool released_ = false;
    std::vector<std::thread> searches_;
};

// What the engine sent, for the test to wait on.
class Sent {
public:
    void Add(const std::string& line) {
        {
            const std::lock_guard lock(mutex_);
            lines_.push_back(line);
        }
        added_.notify_all();
    }
    // The lines once there are `count` of them; the wait only guards against a hang.
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        added_.wait_for(lock, std::chrono::seconds(30), [&] { return lines_.size() >= count; });
        return lines_;
    }

private:
    std::mutex mutex_;
    std::condition_variable added_;
    std::vector<std::string> lines_;
};

TEST(OtepSession, TheHostIsAnsweredWhileTheBrainThinks) {
    OtepMailbox mailbox;
    ThreadedBrain brain(mailbox);
    OtepEngine engine(brain);
    Sent sent;
    std::thread talk([&] {
        RunConversation(engine, mailbox, [&](const std::string& line) { sent.Add(line); });
    });
    mailbox.PostLine(kRules);
    mailbox.PostLine("play attackers");
    // Rank 2 goes from 3t3 to 5t1, which is d2-f2 already played, but the brain is still held and
    // no such move was sent.
    mailbox.PostLine("move /3t3/5t1/3T3/ttTKTtt/3T3/3t3/3t3/");
    EXPECT_EQ(sent.WaitFor(2),
              (std::vector<std::string>{
                  "hello", "error 0 move: the engine is still thinking and has sent no move"}));
    brain.Release();
    EXPECT_EQ(sent.WaitFor(3).back(), "move d2-f2");
    mailbox.PostLine("goodbye");
    talk.join();
    EXPECT_TRUE(engine.Done());
}

TEST(OtepSession, TheEndOfInputEndsTheConversationDuringASearch) {
    OtepMailbox mailbox;
    ThreadedBrain brain(mailbox);
    OtepEngine engine(brain);
    Sent sent;
    std::thread talk([&] {
        RunConversation(engine, mailbox, [&](const std::string& line) { sent.Add(line); });
    });
    mailbox.PostLine(kRules);
    mailbox.PostLine("play attackers");
    // The test itself releases nothing, so the join below returns only if the end of input stops
    // the search.
    mailbox.PostEndOfInput();
    talk.join();
    EXPECT_EQ(brain.stops, 1);
    // The conversation is over, so the list is final: the stopped search's d2-f2 was not sent.
    EXPECT_EQ(sent.WaitFor(1), std::vector<std::string>{"hello"});
}

}  // namespace
}  // namespace corvantis::notation
