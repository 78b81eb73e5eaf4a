#include "ui/main/painted_icon.h"

#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace corvantis::ui {

namespace {

// Grey of the same lightness, at half strength: the usual look of an unavailable command.
void MakeDisabled(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int grey = qGray(p);
            line[x] = qRgba(grey, grey, grey, qAlpha(p) / 2);
        }
    }
}

class PaintedIconEngine : public QIconEngine {
public:
    PaintedIconEngine(IconPainter paint, QList<QSize> offered)
        : paint_(std::move(paint)), offered_(std::move(offered)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode != QIcon::Disabled) {
            paint_(*painter, rect);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = Render(rect.size() * ratio, mode);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    // `size` is in device pixels: a dense screen asks for the larger size.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return Render(size, mode);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap picture = pixmap(size, mode, state);
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // Any size can be drawn; these are offered to those that ask which (window decorations).
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return offered_; }
    QIconEngine* clone() const override { return new PaintedIconEngine(paint_, offered_); }
    QString key() const override { return QStringLiteral("corvantis-painted"); }

private:
    QPixmap Render(const QSize& size, QIcon::Mode mode) const {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint_(painter, QRectF(QPointF(0, 0), size));
        }
        if (mode == QIcon::Disabled) MakeDisabled(image);
        return QPixmap::fromImage(std::move(image));
    }

    IconPainter paint_;
    QList<QSize> offered_;
};

// Waits for the first paint of the widget it watches, then sets the window's icon as soon as the
// frame is done and goes.
class IconAfterFirstPaint : public QObject {
public:
    IconAfterFirstPaint(QWidget& window, QWidget& painted, QIcon icon)
        : QObject(&painted), window_(&window), icon_(std::move(icon)) {
        painted.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, window_, [window = window_, icon = icon_] {
                if (window) window->setWindowIcon(icon);
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QIcon icon_;
};

}  // namespace

void SetWindowIconAfterFirstPaint(QWidget& window, QWidget& painted, QIcon icon) {
    new IconAfterFirstPaint(window, painted, std::move(icon));
}

QList<QSize> DefaultIconSizes() {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
}

QIcon PaintedIcon(IconPainter paint, QList<QSize> offered) {
    return QIcon(new PaintedIconEngine(std::move(paint), std::move(offered)));
}

}  // namespace corvantis::ui
