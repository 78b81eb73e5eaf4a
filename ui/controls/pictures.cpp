#include "ui/controls/pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace corvantis::ui {

QImage LoadPicture(const QString& path, QString* problem) {
    auto fail = [&](const QString& why) {
        if (problem) *problem = why;
        return QImage();
    };
    const QFileInfo info(path);
    if (!info.isFile()) return fail(QStringLiteral("The file does not exist."));
    if (info.suffix().compare(QStringLiteral("wmf"), Qt::CaseInsensitive) == 0) {
        return fail(QStringLiteral("Windows metafiles cannot be shown on this system."));
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return fail(QStringLiteral("The file is not a picture that can be read."));
    // An icon file holds several sizes; the largest draws best when scaled to a cell. Each size
    // is checked before its area is taken, and the area is taken in 64 bits: a header may claim
    // any size at all.
    int best = 0;
    qint64 bestArea = -1;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QSize size = reader.size();
        if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
            return fail(QStringLiteral("The picture is too large."));
        }
        const qint64 area = qint64{size.width()} * size.height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    QImageReader chosen(path);
    chosen.setDecideFormatFromContent(true);
    if (best > 0) chosen.jumpToImage(best);
    QImage image = chosen.read();
    if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
        return fail(QStringLiteral("The file is not a picture that can be read."));
    }
    if (problem) problem->clear();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace corvantis::ui
