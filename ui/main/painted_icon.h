// An icon painted on demand by a function, so it is drawn afresh for every size and pixel
// density instead of being scaled from one picture. The disabled look is a faded grey.
#pragma once

#include <QIcon>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <functional>

namespace corvantis::ui {

using IconPainter = std::function<void(QPainter& painter, const QRectF& rect)>;

// Sizes from 16 to 256 pixels, offered to those that ask which sizes the icon has.
QList<QSize> DefaultIconSizes();

// Any size is painted when it is asked for; `offered` are the sizes the icon says it has. The
// window system paints every offered size of a window's icon as the window is made.
QIcon PaintedIcon(IconPainter paint, QList<QSize> offered = DefaultIconSizes());

// Gives `window` its icon once `painted` has been painted the first time: setting the icon
// paints every size it offers, and none of that need hold back the window's first frame.
void SetWindowIconAfterFirstPaint(QWidget& window, QWidget& painted, QIcon icon);

}  // namespace corvantis::ui
