/*
 * Turns stored colour numbers into QColor and back, and looks up the sixteen basic colours. A
 * stored number is either a packed red, green and blue or a reference into the application
 * palette.
 */
#include "ui/controls/units.h"

#include <QApplication>
#include <QPalette>

namespace corvantis::ui {

namespace {

// The system colours of the old colour numbering that the program's controls use.
QColor SystemColour(std::uint32_t index) {
    // Read at each call, so the answer follows a palette changed while the program runs.
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 0x05:
            return palette.color(QPalette::Base);  // window background
        case 0x08:
            return palette.color(QPalette::Text);  // window text
        case 0x0F:
            return palette.color(QPalette::Button);  // button face
        case 0x12:
            return palette.color(QPalette::ButtonText);  // button text
        case 0x0D:
            return palette.color(QPalette::Highlight);
        case 0x0E:
            return palette.color(QPalette::HighlightedText);
        case 0x10:
            return palette.color(QPalette::Dark);  // button shadow
        case 0x14:
            return palette.color(QPalette::Light);  // button highlight
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ColourOf(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The sign bit marks a system colour and the low byte picks it: 0x80000005 gives the palette's
    // Base.
    if (bits & 0x80000000u) return SystemColour(bits & 0xFFu);
    return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
            static_cast<int>((bits >> 16) & 0xFF)};
}

std::int32_t ValueOf(const QColor& colour) {
    // Alpha is dropped, and a system colour comes back as the plain colour it resolved to.
    return Rgb(colour.red(), colour.green(), colour.blue());
}

QColor BasicColour(int index) {
    static constexpr int kPalette[16][3] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    // The mask wraps an index outside the table: 16 gives 0, -1 gives 15.
    const auto* c = kPalette[index & 15];
    return {c[0], c[1], c[2]};
}

}  // namespace corvantis::ui
