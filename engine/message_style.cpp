/*
 * Turns a style string such as "vbQuestion + vbYesNo" into icon places and a short row of buttons.
 * ParseMessageStyle lower-cases the string, cuts it at the plus signs and looks each piece up
 * twice, once among the icons and once among the buttons. A piece that neither table knows changes
 * nothing. MsgboxA shows no box here: it answers with the code of the first button the style asks
 * for.
 */
#include "engine/message_style.h"

#include <algorithm>
#include <cctype>

#include "engine/game_host.h"

namespace corvantis {

namespace {

// The token must already be lower-case and trimmed. The place returned indexes the icons array
// directly, so a new entry has to stay below kIconPlaces.
int IconPlace(std::string_view token) {
    static constexpr std::pair<std::string_view, int> kIcons[] = {
        {"vbquestion", 0}, {"vbexclamation", 1}, {"vbinformation", 2}, {"vberror", 3},
        {"vbcritical", 4}, {"vbhappy", 5},       {"vbtrash", 6},       {"vbprint", 7},
        {"vblighton", 8},  {"vbcustom", 10},
    };
    for (const auto& [name, place] : kIcons) {
        if (name == token) return place;
    }
    return -1;
}

std::vector<MessageButton> ButtonsOf(std::string_view token) {
    const MessageButton ok{"Ok", 1}, cancel{"Cancel", 2}, abort{"Abort", 3}, retry{"Retry", 4},
        ignore{"Ignore", 5}, yes{"Yes", 6}, no{"No", 7};
    if (token == "vbok" || token == "vbokonly") return {ok};
    // Same caption as vbok, but its code is 0 instead of 1.
    if (token == "vbnormal") return {{"Ok", 0}};
    if (token == "vbcancel") return {cancel};
    if (token == "vbokcancel" || token == "vbcancelok") return {ok, cancel};
    if (token == "vbabort") return {abort};
    if (token == "vbretry") return {retry};
    if (token == "vbignore") return {ignore};
    if (token == "vbabortretryignore") return {abort, retry, ignore};
    if (token == "vbretrycancel") return {retry, cancel};
    if (token == "vbyes") return {yes};
    if (token == "vbno") return {no};
    if (token == "vbyesno") return {yes, no};
    if (token == "vbyesnocancel") return {yes, no, cancel};
    if (token == "vbcontinuecancel") return {{"Continue", 6}, cancel};
    return {};
}

std::string_view Trimmed(std::string_view piece) {
    const auto first = piece.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return piece.substr(first, piece.find_last_not_of(' ') - first + 1);
}

}  // namespace

MessageStyle ParseMessageStyle(std::string_view style) {
    std::string lower(style);
    // Taking the character as unsigned char matters: std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    MessageStyle result;
    std::string_view rest = lower;
    while (true) {
        const auto plus = rest.find('+');
        const std::string_view token = Trimmed(rest.substr(0, plus));
        if (const int place = IconPlace(token); place >= 0) result.icons[place] = true;
        if (token == "vbcontinuecancel") result.icons[2] = true;
        // Only three button places exist; buttons beyond them are dropped.
        for (const MessageButton& button : ButtonsOf(token)) {
            // "vbYesNo + vbRetryCancel" keeps Yes, No and Retry.
            if (result.buttons.size() < MessageStyle::kButtonPlaces)
                result.buttons.push_back(button);
        }
        if (plus == std::string_view::npos) break;
        rest.remove_prefix(plus + 1);
    }
    if (result.buttons.empty()) result.buttons.push_back({"Ok", 1});
    return result;
}

int GameHost::MsgboxA(const std::string& /*prompt*/, const std::string& style) {
    // Parsing leaves at least one button, so front() exists. "vbYesNo" answers 6, and an empty
    // style answers 1.
    return ParseMessageStyle(style).buttons.front().code;
}

}  // namespace corvantis
