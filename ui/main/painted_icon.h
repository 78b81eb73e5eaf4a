// An icon painted on demand by a function, so it is drawn afresh for every size and pixel
// density instead of being scaled from one picture. The disabled look is a faded grey.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <functional>

namespace corvantis::ui {

using IconPainter = std::function<void(QPainter& painter, const QRectF& rect)>;

QIcon PaintedIcon(IconPainter paint);

}  // namespace corvantis::ui
