/*
 * Flattens each message onto one line and appends it to the list that messages() returns, in the
 * order the messages came.
 */
#include "cli/console_host.h"

namespace corvantis::cli {

namespace {

std::string OneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Dropping '\r' makes "a\r\nb" and "a\nb" both come out as "a / b".
        if (text[i] == '\r') continue;
        if (text[i] == '\n') {
            line += " / ";
        } else {
            line += text[i];
        }
    }
    return line;
}

}  // namespace

int ConsoleHost::MsgboxA(const std::string& prompt, const std::string& style) {
    messages_.push_back(style + " | " + OneLine(prompt));
    return GameHost::MsgboxA(prompt, style);
}

void ConsoleHost::PlainMessage(const std::string& text) {
    messages_.push_back("plain | " + OneLine(text));
}

}  // namespace corvantis::cli
