// Writes the program's icon, drawn in code, as PNG files of the icon theme's sizes:
//   corvantis-export-icons FOLDER   → FOLDER/16x16.png, FOLDER/32x32.png, ...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ui/main/tool_icons.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        corvantis::ui::PaintApplicationIcon(painter, QRectF(0, 0, size, size));
        painter.end();
        if (!image.save(
                QStringLiteral("%1/%2x%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size)))
            return 1;
    }
    return 0;
}
