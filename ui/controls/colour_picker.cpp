/*
 * Lets the user choose a colour by slider, palette cell or shade strip, and reads clicks back from
 * the same image it shows. RebuildImage paints the palette and strips into image_, paintEvent
 * copies that to the screen, and a mouse release looks up the pixel under it with ColourAt.
 * ShowColour and SliderChanged call each other through the sliders' valueChanged signal; this ends
 * because a QSlider set to the value it already has emits nothing. redrawStrips_ tells both
 * whether a new colour also redraws the strips.
 */
#include "ui/controls/colour_picker.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

// The control's parts, in twips.
constexpr double kWidth = 2310, kHeight = 1995;
// The palette and the strips are drawn in units five twips wide and one twip high, so that they
// fill the room left of the sliders (260 units make 1300 twips).
constexpr double kUnitWidth = 5;
constexpr double kStripLeft = 10;  // units
constexpr double kBlackStripTop = 950, kWhiteStripTop = 1175, kStripHeight = 200;
constexpr int kShades = 257;        // strip lines 0 to 256
constexpr double kStripArea = 900;  // a click from here down picks a shade
constexpr double kSliderLefts[3] = {1320, 1657, 1995};
constexpr double kBoxLefts[3] = {1335, 1657, 1995};
constexpr double kDegreeLefts[3] = {1320, 1650, 1995};
constexpr double kDegreeWidths[3] = {285, 270, 270};
const QColor kDegreeColours[3] = {QColor(255, 0, 0), QColor(0, 192, 0), QColor(0, 0, 255)};

// numerator / 256 rounded to the nearest whole number, halves to the even neighbour.
int DivideBy256(int numerator) {
    // 384 is 1.5 times 256 and goes up to 2, while 640 is 2.5 times and stays at 2. The numerator
    // must not be negative, because C++ would then give a negative remainder and the tests below
    // would not round.
    const int quotient = numerator / 256, remainder = numerator % 256;
    if (remainder > 128 || (remainder == 128 && quotient % 2 == 1)) return quotient + 1;
    return quotient;
}

// Keeps a part in QColor's range when n lies outside 0 to 256: 255 at n 300 would come to 299
// without it.
int Part(int value) {
    return std::clamp(value, 0, 255);
}

QFont ArialFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    return font;
}

}  // namespace

// A part of 200 at n 128 gives 25600 / 256 = 100, half way to black.
QColor ColourPicker::clrBlackness(const QColor& colour, int n) {
    const auto shade = [n](int c) { return Part(DivideBy256(c * n)); };
    return {shade(colour.red()), shade(colour.green()), shade(colour.blue())};
}

// A part of 55 at n 128 gives (14080 + 25600) / 256 = 155, half way from 55 to 255.
QColor ColourPicker::clrWhiteness(const QColor& colour, int n) {
    const auto tint = [n](int c) { return Part(DivideBy256(c * 256 + (255 - c) * (256 - n))); };
    return {tint(colour.red()), tint(colour.green()), tint(colour.blue())};
}

ColourPicker::ColourPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ColPik"));
    BuildParts();
    resize(sizeHint());
    // A widget that is not yet shown gets its resize event only when it is shown, so the image is
    // built directly and ColourAt has something to read before that.
    RebuildImage();
}

QSize ColourPicker::sizeHint() const {
    return PxSize(kWidth, kHeight);
}

void ColourPicker::BuildParts() {
    static const char* const kSliderNames[3] = {"hsrRed", "hsrGreen", "hsrBlue"};
    static const char* const kDegreeNames[3] = {"lblRedDegree", "lblGreenDegree", "lblBlueDegree"};
    for (int part = 0; part < 3; ++part) {
        sliders_[part] = new QSlider(Qt::Vertical, this);  // 255 at the top, 0 at the bottom
        sliders_[part]->setObjectName(QString::fromLatin1(kSliderNames[part]));
        sliders_[part]->setRange(0, 255);
        // Set before the signal is connected: SliderChanged reads all three sliders, and on the
        // first pass the other two do not exist yet.
        sliders_[part]->setValue(255);
        sliders_[part]->setGeometry(PxRect(kSliderLefts[part], 25, 250, 1126));
        connect(sliders_[part], &QSlider::valueChanged, this,
                [this, part] { SliderChanged(part); });

        picRgb_[part] = new QFrame(this);
        picRgb_[part]->setObjectName(QStringLiteral("PicRGB%1").arg(part));
        picRgb_[part]->setFrameShape(QFrame::Box);
        picRgb_[part]->setGeometry(PxRect(kBoxLefts[part], 1170, 225, 195));

        degrees_[part] = new QLabel(QStringLiteral("255"), this);
        degrees_[part]->setObjectName(QString::fromLatin1(kDegreeNames[part]));
        degrees_[part]->setFont(ArialFont());
        degrees_[part]->setGeometry(PxRect(kDegreeLefts[part], 1380, kDegreeWidths[part], 210));
        QPalette ink = degrees_[part]->palette();
        ink.setColor(QPalette::WindowText, kDegreeColours[part]);
        degrees_[part]->setPalette(ink);
    }
    label2_ = new QLabel(QStringLiteral("Selected Colour"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(ArialFont());
    label2_->setGeometry(PxRect(60, 1680, 1245, 225));
    label1_ = new QFrame(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFrameShape(QFrame::Box);
    label1_->setGeometry(PxRect(1335, 1680, 915, 195));
    SetBoxColour(label1_, selected_);
    SetBoxColour(label2_, backColor_);
    for (int part = 0; part < 3; ++part) {
        SetBoxColour(picRgb_[part],
                     QColor(part == 0 ? 255 : 0, part == 1 ? 255 : 0, part == 2 ? 255 : 0));
    }
    // A click on a part is that part's own; it must not reach the image below it.
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_NoMousePropagation);
}

void ColourPicker::SetBoxColour(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    // Without this Qt would not paint the palette's Window colour behind the box.
    box->setAutoFillBackground(true);
}

void ColourPicker::SetSchemeColor(const QColor& colour) {
    // A colour set from code redraws the strips even if a SelColor handler sets it while a click
    // on a strip is still being handled.
    redrawStrips_ = true;
    ShowColour(colour);
}

void ColourPicker::SetSchemeColorValue(std::int32_t value) {
    SetSchemeColor(ColourOf(value));
}

std::int32_t ColourPicker::SchemeColorValue() const {
    return ValueOf(selected_);
}

void ColourPicker::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    SetBoxColour(label2_, colour);
    // The background is part of the image, and a click between the palette cells picks it, so the
    // image has to be built again.
    RebuildImage();
}

// Each slider that moves here runs SliderChanged at once, which emits SelColor with a mixture of
// new and old parts. Going from white to blue (0, 0, 255) emits (0, 255, 255) and then (0, 0,
// 255). After the last slider selected_ equals the requested colour again. An invalid colour shows
// as black.
void ColourPicker::ShowColour(const QColor& colour) {
    const QColor rgb = colour.isValid() ? colour.toRgb() : QColor(0, 0, 0);
    selected_ = rgb;
    SetBoxColour(label1_, rgb);
    sliders_[0]->setValue(rgb.red());
    sliders_[1]->setValue(rgb.green());
    sliders_[2]->setValue(rgb.blue());
    if (redrawStrips_) {
        // Kept apart from selected_, which moves on when a shade is picked, so that RebuildImage
        // can draw the same strips again after a resize.
        stripColour_ = rgb;
        DrawStrips(image_, rgb);
        update();
    }
}

void ColourPicker::SliderChanged(int part) {
    for (int i = 0; i < 3; ++i) degrees_[i]->setText(QString::number(sliders_[i]->value()));
    const int value = sliders_[part]->value();
    SetBoxColour(picRgb_[part],
                 QColor(part == 0 ? value : 0, part == 1 ? value : 0, part == 2 ? value : 0));
    selected_ = QColor(sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value());
    SetBoxColour(label1_, selected_);
    // While a picked shade is being shown the flag is false, so the strips stay as they are
    // although the labels, the boxes and the signal follow the sliders.
    if (redrawStrips_) ShowColour(selected_);
    emit SelColor(selected_);
}

void ColourPicker::RebuildImage() {
    const qreal ratio = devicePixelRatioF();
    // The image is as large as the control in device pixels, twice as wide and high at ratio 2.
    // Setting the ratio lets painters go on using widget coordinates.
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(backColor_);
    DrawPalette(image_);
    // Empty until a colour is first shown, so a new control has no strips.
    if (stripColour_) DrawStrips(image_, *stripColour_);
    update();
}

void ColourPicker::DrawPalette(QImage& image) const {
    QPainter painter(&image);
    painter.scale(kUnitWidth / kTwipsPerPixel, 1 / kTwipsPerPixel);
    int k = 0;
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            // In units, the first cell of a row spans 10 to 65 and the second 75 to 130; the first
            // row spans 30 to 230 twips down. Colours are numbered along the rows, so 0 to 3 form
            // the top row.
            painter.fillRect(QRectF(65 * col - 55, 225 * row - 195, 55, 200), BasicColour(k++));
        }
    }
}

// One line per shade, one unit apart, so several share a pixel: the pixel shows the last one
// drawn into it, as on the original surface.
void ColourPicker::DrawStrips(QImage& image, const QColor& colour) const {
    const double twipsPerDevicePixel = kTwipsPerPixel / image.devicePixelRatio();
    const double unitsPerDevicePixel = twipsPerDevicePixel / kUnitWidth;
    const auto rows = [&](double top) {
        return std::pair(static_cast<int>(std::floor(top / twipsPerDevicePixel)),
                         static_cast<int>(std::floor((top + kStripHeight) / twipsPerDevicePixel)));
    };
    const auto [blackTop, blackBottom] = rows(kBlackStripTop);
    const auto [whiteTop, whiteBottom] = rows(kWhiteStripTop);
    for (int column = 0; column < image.width(); ++column) {
        // Shade s lies at unit s + 10, and a column takes the shades from its left edge up to but
        // not including its right edge. If a device pixel were 3 units wide, column 4 would cover
        // units 12 to 15, hold shades 2 to 4 and show 4.
        const int first = static_cast<int>(std::ceil(column * unitsPerDevicePixel - kStripLeft));
        const int last =
            static_cast<int>(std::ceil((column + 1) * unitsPerDevicePixel - kStripLeft)) - 1;
        // Skips columns left or right of the strip, and those narrower than a unit that no shade
        // falls into.
        if (last < 0 || first >= kShades || last < first) continue;
        // The column at the right end may reach past the last shade, 256.
        const int shade = std::min(last, kShades - 1);
        const QRgb black = clrBlackness(colour, shade).rgb();
        const QRgb white = clrWhiteness(colour, shade).rgb();
        for (int y = blackTop; y <= blackBottom && y < image.height(); ++y)
            image.setPixel(column, y, black);
        for (int y = whiteTop; y <= whiteBottom && y < image.height(); ++y)
            image.setPixel(column, y, white);
    }
}

QColor ColourPicker::ColourAt(QPointF at) const {
    const qreal ratio = image_.devicePixelRatio();
    // Rounding down rather than towards zero puts a point just left of or above the image at pixel
    // -1, so it counts as outside.
    const QPoint pixel(static_cast<int>(std::floor(at.x() * ratio)),
                       static_cast<int>(std::floor(at.y() * ratio)));
    if (!image_.rect().contains(pixel)) return backColor_;
    return image_.pixelColor(pixel);
}

void ColourPicker::paintEvent(QPaintEvent* /*event*/) {
    // The ratio can change without a resize, for instance when the window moves to another screen.
    if (!qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF())) RebuildImage();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}

void ColourPicker::resizeEvent(QResizeEvent* /*event*/) {
    RebuildImage();
}

void ColourPicker::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    if (!rect().contains(at.toPoint())) return;  // released away from the control
    // Read before ShowColour, which may redraw the strips under the point. It is emitted again at
    // the end because the sliders' own signals may carry mixed colours, or none if no slider
    // moved.
    const QColor picked = ColourAt(at);
    if (Twips(at.y()) >= kStripArea) redrawStrips_ = false;  // picking a shade keeps the strips
    ShowColour(picked);
    // The slider signals have already run inside ShowColour, so the flag can go back for the next
    // slider move.
    redrawStrips_ = true;
    emit SelColor(picked);
}

}  // namespace corvantis::ui
