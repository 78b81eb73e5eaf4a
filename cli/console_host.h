// The console's host: no window, no waiting; every message is written down, and every question
// is answered with the first button of its style, as pressing Enter would.
#pragma once

#include <string>
#include <vector>

#include "engine/game_host.h"

namespace corvantis::cli {

class ConsoleHost final : public GameHost {
public:
    int MsgboxA(const std::string& prompt, const std::string& style) override;
    void PlainMessage(const std::string& text) override;

    // "style | prompt" with line breaks written " / ".
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

}  // namespace corvantis::cli
