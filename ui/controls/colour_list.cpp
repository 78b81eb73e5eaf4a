/*
 * Keeps a bounded list of coloured text lines and shows it with two arrows and a bar for
 * scrolling. lines_ holds the lines, topIndex_ the first one drawn and selection_ the chosen one
 * or -1; adding, clearing, pressing and scrolling change these and then schedule a repaint. The
 * ListSurface child calls back into Paint, which draws from topIndex_ down until the view is full.
 * LayOut places the children and stores the surface size that Paint and AddItem use. Stored sizes
 * are in twips, while painting works in pixels.
 */
#include "ui/controls/colour_list.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/controls/colour_list_parts.h"
#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

// Design sizes of the arrows and the bar, in twips.
constexpr double kArrowWidth = 280, kArrowHeight = 285;
constexpr double kBarGap = 20;
constexpr double kMarkerRoom = 60;  // between the marker's end and the bar's width
constexpr double kTextIndent = 50;
// PaintLine makes the marker 7200 / 14 - 280 - 60 = 174.3 twips wide.
constexpr double kMarkerFullWidth = 7200;
constexpr double kRuleOverrun = 10;
constexpr std::int32_t kSystemButtonFace = static_cast<std::int32_t>(0x8000000F);
const QColor kHighlight(255, 255, 150);

// Settings 1 to 7 pick from the table, where 6 means no rule and 7 is solid like 1; other values
// give no rule.
Qt::PenStyle RuleStyle(int printLine) {
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                               Qt::SolidLine};
    if (printLine < 1 || printLine > 7) return Qt::NoPen;
    return kStyles[printLine - 1];
}

}  // namespace

// The surface fills the whole control, so it is created first: the arrows and the bar, made after
// it, then lie above it. The lambda lets it draw from this object's lines.
ColourList::ColourList(QWidget* parent)
    : QWidget(parent),
      picList_(new ListSurface([this](QPainter& painter) { Paint(painter); }, this)),
      command2_(new ListScrollPart(ListScrollPart::Kind::Up, this)),
      command1_(new ListScrollPart(ListScrollPart::Kind::Down, this)),
      command3_(new ListScrollPart(ListScrollPart::Kind::Bar, this)),
      backColor_(ColourOf(kSystemButtonFace)),
      font_(QStringLiteral("arial")) {
    colorTable_.fill(QColor(0, 0, 0));
    font_.setPointSizeF(9);
    command2_->setObjectName(QStringLiteral("Command2"));
    command1_->setObjectName(QStringLiteral("command1"));
    command3_->setObjectName(QStringLiteral("command3"));
    connect(picList_, &ListSurface::Released, this, &ColourList::PressOnList);
    connect(command2_, &ListScrollPart::Released, this, &ColourList::ViewUp);
    connect(command1_, &ListScrollPart::Released, this, &ColourList::ViewDown);
    connect(command3_, &ListScrollPart::Released, this, &ColourList::JumpTo);
    LayOut();
}

void ColourList::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    LayOut();
}

void ColourList::Refresh() {
    picList_->repaint();
    LayOut();
}

void ColourList::SetScrollCol(const QColor& colour) {
    scrollCol_ = colour;
    LayOut();
}

void ColourList::SetFontSize(float points) {
    if (points > 0) font_.setPointSizeF(points);
}

void ColourList::SetFColor(int index, const QColor& colour) {
    if (index >= 0 && index < kColours) colorTable_[index] = colour;
}

void ColourList::AddItem(const QString& text, int textColour, int markerColour, int atEnd) {
    const Line line{textColour, markerColour, text};
    // The selected line stays selected, and the lines in view stay in view, whatever comes or
    // goes around them.
    if (atEnd != 0) {
        if (lines_.size() >= kMaxLines) {
            lines_.removeFirst();
            selection_ = selection_ > 0 ? selection_ - 1 : -1;
            topIndex_ = std::max(0, topIndex_ - 1);
        }
        lines_.append(line);
    } else {
        if (lines_.size() >= kMaxLines) {
            lines_.removeLast();
            // After removeLast, size() is the index of the removed line, so equality means the
            // selected line went.
            if (selection_ == lines_.size()) selection_ = -1;
        }
        lines_.prepend(line);
        if (selection_ >= 0) ++selection_;
        if (topIndex_ > 0) {
            ++topIndex_;
        } else if (selection_ >= 0 && lineHeight_ > 0) {
            // Showing the newest lines, which push the selected one down: at the bottom line
            // of the view it stays, and the view follows it.
            const int inView = std::max(1, surfaceHeight_ / lineHeight_);
            // With 10 lines in view and the selection pushed from 9 to 10, the top becomes 10 - 10
            // + 1 = 1; later inserts at the front move both together.
            if (selection_ >= inView) topIndex_ = selection_ - inView + 1;
        }
    }
    UpdateList();
}

void ColourList::UpdateList() {
    // Only schedules a paint, so many calls in a row are merged into one.
    picList_->update();
}

QString ColourList::list(int index) const {
    if (index < 0 || index >= lines_.size()) return {};
    return lines_[index].text;
}

int ColourList::ListIndex() const {
    return selection_ >= 0 && selection_ < ListCount() ? selection_ : -1;
}

void ColourList::Clear() {
    lines_.clear();
    topIndex_ = 0;
    selection_ = -1;
    LayOut();
    MeasureLineHeight();
}

void ColourList::resizeEvent(QResizeEvent* /*event*/) {
    LayOut();
}

void ColourList::LayOut() {
    // Comes first, as the sizes below are read back from the surface.
    picList_->setGeometry(rect());
    const double width = Twips(picList_->width());
    const double height = Twips(picList_->height());
    surfaceWidth_ = static_cast<int>(std::lround(width));
    surfaceHeight_ = static_cast<int>(std::lround(height));
    const double arrowsLeft = width - kArrowWidth;
    command1_->setGeometry(PxRect(arrowsLeft, height - kArrowHeight, kArrowWidth, kArrowHeight));
    command2_->setGeometry(PxRect(arrowsLeft, 0, kArrowWidth, kArrowHeight));
    // Two arrows and two gaps take 2 * 285 + 2 * 20 = 610 twips; a list no higher than that gets a
    // bar of height 0, which JumpTo checks for.
    const double barHeight = std::max(0.0, height - 2 * kArrowHeight - 2 * kBarGap);
    command3_->setGeometry(PxRect(arrowsLeft, kArrowHeight + kBarGap, kArrowWidth, barHeight));
    for (ListScrollPart* part : {command1_, command2_, command3_}) part->SetColour(scrollCol_);
    UpdateList();
}

QColor ColourList::TableColour(int index) const {
    return index >= 0 && index < kColours ? colorTable_[index] : QColor(0, 0, 0);
}

void ColourList::Paint(QPainter& painter) const {
    painter.fillRect(picList_->rect(), backColor_);
    const double lineHeight = PxF(lineHeight_);
    double y = 0;
    for (int i = topIndex_; i < lines_.size(); ++i) {
        if (i == selection_) {
            // Painted before the line, whose marker and text go on top of it.
            painter.fillRect(QRectF(0, y, PxF(surfaceWidth_), lineHeight), kHighlight);
        }
        y = PaintLine(painter, lines_[i], y);
        // y is now the start of the next line, so a line cut off by the lower edge is still drawn.
        if (Twips(y) > surfaceHeight_) break;
    }
}

// Draws one line from `y` (pixels) and returns where the next one starts.
double ColourList::PaintLine(QPainter& painter, const Line& line, double y) const {
    const double top = std::round(y);
    const double lineHeight = PxF(lineHeight_);
    // The marker keeps the size it has in the event log as designed, whatever the list's width:
    // a narrow list would otherwise shrink it to a stripe.
    const double markerEnd = PxF(kMarkerFullWidth / 14 - kArrowWidth - kMarkerRoom);
    if (markerEnd > 0) {
        painter.fillRect(QRectF(0, top, markerEnd, lineHeight), TableColour(line.markerColour));
    }
    const QFontMetricsF metrics(font_);
    painter.setFont(font_);
    painter.setPen(TableColour(line.textColour));
    painter.drawText(QPointF(PxF(kTextIndent), top + metrics.ascent()), line.text);
    const double next = top + metrics.height();
    if (const Qt::PenStyle style = RuleStyle(printLine_); style != Qt::NoPen) {
        painter.setPen(QPen(lineColor_, 1, style));
        // With lineHeight_ measured from this font, the rule falls at the line's top edge, give or
        // take rounding.
        const double ruleY = next - lineHeight;
        painter.drawLine(QPointF(0, ruleY), QPointF(width() + PxF(kRuleOverrun), ruleY));
    }
    return next;
}

void ColourList::MeasureLineHeight() {
    lineHeight_ = static_cast<int>(std::lround(Twips(QFontMetricsF(font_).height())));
}

void ColourList::PressOnList(Qt::MouseButton button, QPointF at) {
    // Measured first so the division below uses the current font's height. With 225 twips a line
    // and topIndex_ 3, a press at 500 gives 3 + 2 = 5.
    MeasureLineHeight();
    const double y = Twips(at.y());
    const int index = lineHeight_ > 0 ? topIndex_ + static_cast<int>(y / lineHeight_) : -1;
    // A press below the last line also clears the highlight, so no line looks selected.
    selection_ = index >= 0 && index < lines_.size() ? index : -1;
    UpdateList();
    // Raised for a press below the last line too, with index -1.
    emit ItemReleased(button, selection_, Twips(at.x()), y);
}

void ColourList::ViewUp() {
    if (topIndex_ != 0) {
        --topIndex_;
        UpdateList();
    }
    FocusSurface();
}

void ColourList::ViewDown() {
    // Scrolling ends with the last line at the top of the view, not at its bottom.
    if (lines_.size() > topIndex_ + 1) {
        ++topIndex_;
        UpdateList();
    } else {
        FocusSurface();
    }
}

// A release above or below the bar (the pointer having left it) still lands on a line.
void ColourList::JumpTo(double barY) {
    const double barHeight = Twips(command3_->height());
    if (barHeight > 0) {
        const auto line = static_cast<int>(std::floor(lines_.size() * barY / barHeight));
        // The inner max keeps the upper bound at 0 for an empty list, as clamp needs its bounds in
        // order.
        topIndex_ = std::clamp(line, 0, std::max(0, static_cast<int>(lines_.size()) - 1));
        UpdateList();
    }
    FocusSurface();
}

void ColourList::FocusSurface() {
    picList_->setFocus(Qt::OtherFocusReason);
}

}  // namespace corvantis::ui
