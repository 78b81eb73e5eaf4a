#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/message_style.h"

namespace corvantis {
namespace {

struct StyleCase {
    const char* style;
    std::vector<MessageButton> buttons;
    int icon;  // -1: no icon
};

class MessageStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MessageStyleTest, ButtonsAndIcon) {
    const StyleCase& c = GetParam();
    const MessageStyle style = ParseMessageStyle(c.style);
    EXPECT_EQ(style.buttons, c.buttons);
    for (int place = 0; place < MessageStyle::kIconPlaces; ++place) {
        EXPECT_EQ(style.icons[place], place == c.icon) << c.style << " icon " << place;
    }
}

// The case's name: its style with every run of other characters than letters and digits as one
// "_", so that the styles that differ only in case or blanks keep names of their own.
std::string StyleCaseName(const ::testing::TestParamInfo<StyleCase>& info) {
    std::string name;
    for (const char* c = info.param.style; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += *c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name.empty() ? "no_style" : name;
}

const MessageButton kOk{"Ok", 1}, kCancel{"Cancel", 2}, kYes{"Yes", 6}, kNo{"No", 7};

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageStyleTest,
    ::testing::Values(StyleCase{"", {kOk}, -1}, StyleCase{"vbnormal", {{"Ok", 0}}, -1},
                      StyleCase{"vbQuestion + vbYesNo", {kYes, kNo}, 0},
                      StyleCase{"vbYesNo+vbquestion", {kYes, kNo}, 0},
                      StyleCase{"VBQUESTION+VBYESNO", {kYes, kNo}, 0},
                      StyleCase{"vbyesno+vbcancel", {kYes, kNo, kCancel}, -1},
                      StyleCase{"vbquestion+vbYesNoCancel", {kYes, kNo, kCancel}, 0},
                      StyleCase{"vbcontinuecancel", {{"Continue", 6}, kCancel}, 2},
                      StyleCase{"vbcancelok", {kOk, kCancel}, -1},
                      StyleCase{"Vbcritical+vbok", {kOk}, 4}, StyleCase{"vbhappy+vbok", {kOk}, 5},
                      StyleCase{"vb ok", {kOk}, -1},  // a blank inside a token matches nothing
                      StyleCase{"vbyesnocancel+vbok", {kYes, kNo, kCancel}, -1},
                      StyleCase{
                          "vbabortretryignore", {{"Abort", 3}, {"Retry", 4}, {"Ignore", 5}}, -1},
                      StyleCase{"vbcustom", {kOk}, 10}),
    StyleCaseName);

}  // namespace
}  // namespace corvantis
