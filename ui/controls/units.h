// Lengths and colours as the windows are designed: twips (1/1440 inch, 15 to a pixel at 96 dots
// per inch; Qt scales pixels for dense screens) and colours as red + 256 × green + 65536 × blue.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>
#include <cstdint>

namespace corvantis::ui {

inline constexpr double kTwipsPerPixel = 15.0;

// Twips to device-independent pixels, rounded to the nearest pixel.
inline int Px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double PxF(double twips) {
    return twips / kTwipsPerPixel;
}
inline double Twips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline QRect PxRect(double left, double top, double width, double height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}
inline QSize PxSize(double width, double height) {
    return {Px(width), Px(height)};
}

// A stored colour value: red in the lowest byte. Values with the highest bit set name a system
// colour; those are translated with the application palette.
QColor ColourOf(std::int32_t value);
std::int32_t ValueOf(const QColor& colour);
inline std::int32_t Rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// The standard 16-colour palette, 0 black to 15 white.
QColor BasicColour(int index);

}  // namespace corvantis::ui
