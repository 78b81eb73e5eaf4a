/*
 * Logs a message box before answering it, from the script while it lasts and then through
 * GameHost.
 */
#include "tests/support/recording_host.h"

namespace corvantis::testing {

int RecordingHost::MsgboxA(const std::string& prompt, const std::string& style) {
    messages.push_back({prompt, style});
    if (answers.empty()) return GameHost::MsgboxA(prompt, style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace corvantis::testing
