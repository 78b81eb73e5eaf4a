// A host for tests: records what the game asked for and answers questions from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/game_host.h"

namespace corvantis::testing {

class RecordingHost : public GameHost {
public:
    struct Message {
        std::string prompt;
        std::string style;
    };

    int MsgboxA(const std::string& prompt, const std::string& style) override;
    void PlainMessage(const std::string& text) override { plainMessages.push_back(text); }
    void Pause(int milliseconds) override { pauses.push_back(milliseconds); }
    void MarkCaptured(int row, int col) override { captureMarks.push_back({row, col}); }
    void GameOverChanged() override { ++gameOverChanges; }

    // Answers given in turn; when none is left the first button of the style answers.
    std::deque<int> answers;
    std::vector<Message> messages;
    std::vector<std::string> plainMessages;
    std::vector<int> pauses;
    std::vector<std::pair<int, int>> captureMarks;
    int gameOverChanges = 0;
};

}  // namespace corvantis::testing
