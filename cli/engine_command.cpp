#include "cli/engine_command.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "engine/notation/otep_session.h"
#include "engine/notation/searching_brain.h"

namespace corvantis::cli {

namespace {

using notation::OtepMailbox;

// No line of the protocol comes near this; a longer one is cut here (and then refused).
constexpr std::size_t kLongestLine = 64 * 1024;

// The host's lines until the end of input, or until the conversation is over: the wait for input
// looks up every tenth of a second, so that the thread can always be joined.
void ReadLines(int input, OtepMailbox& mailbox, const std::atomic<bool>& over) {
    std::string line;
    char buffer[4096];
    while (!over) {
        pollfd ready{input, POLLIN, 0};
        const int polled = poll(&ready, 1, 100);
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) break;
        if (polled == 0) continue;
        const ssize_t got = read(input, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                mailbox.PostLine(std::move(line));
                line.clear();
            } else if (line.size() < kLongestLine) {
                line += buffer[i];
            }
        }
    }
    // A last line without its line break is a line all the same.
    if (!line.empty()) mailbox.PostLine(std::move(line));
    mailbox.PostEndOfInput();
}

}  // namespace

int RunEngine(const EngineOptions& options, int input, std::ostream& out) {
    // A host that goes away leaves a write that fails, not a signal that kills.
    std::signal(SIGPIPE, SIG_IGN);
    const search::Level level = options.level.value_or(search::Level::Strong);
    notation::BrainOptions brainOptions;
    brainOptions.moveMs = search::BudgetOf(level).milliseconds;
    brainOptions.capped = options.level.has_value();
    brainOptions.threads = options.threads > 0 ? options.threads : search::LimitsOf(level).threads;

    OtepMailbox mailbox;
    notation::SearchingBrain brain(
        brainOptions,
        [&mailbox](notation::Thought thought) { mailbox.PostThought(std::move(thought)); },
        [&mailbox](int ticket, std::string word) {
            mailbox.PostProgress(ticket, std::move(word));
        });
    notation::OtepEngine engine(brain);
    std::atomic<bool> over{false};
    std::thread reader(ReadLines, input, std::ref(mailbox), std::cref(over));
    notation::RunConversation(engine, mailbox, [&](const std::string& line) {
        if (!(out << line << '\n' << std::flush)) mailbox.PostEndOfInput();
    });
    over = true;
    reader.join();
    return 0;
}

}  // namespace corvantis::cli
