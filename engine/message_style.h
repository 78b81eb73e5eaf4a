// The style string of the message box ("vbQuestion + vbYesNo"): which icon places show and
// which buttons, with their captions and result codes, fill the three button places.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// Result codes of the message box buttons.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

struct MessageButton {
    std::string caption;
    int code = 0;
    friend bool operator==(const MessageButton&, const MessageButton&) = default;
};

struct MessageStyle {
    static constexpr int kIconPlaces = 11;
    static constexpr int kButtonPlaces = 3;
    std::array<bool, kIconPlaces> icons{};
    std::vector<MessageButton> buttons;  // at most three; a style without buttons gets "Ok" 1
};

MessageStyle ParseMessageStyle(std::string_view style);

}  // namespace corvantis
