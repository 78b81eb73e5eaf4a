// Reading the picture files of the piece symbols: icons, bitmaps, JPEG and GIF through Qt's image
// readers, refusing anything that is not a readable, reasonably sized picture.
#pragma once

#include <QImage>
#include <QString>

namespace corvantis::ui {

// Pictures larger than this on either side are refused rather than decoded.
inline constexpr int kMaxPictureSide = 4096;

// The picture of the file (the largest image of an icon file); a null image and a reason for
// the player when it cannot be read.
QImage LoadPicture(const QString& path, QString* problem = nullptr);

}  // namespace corvantis::ui
