// The coloured list (the event log): text lines in colours from a ten-entry table, each with a
// marker at its left edge, optional rules, one highlighted line, two arrows and a jump bar.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>

namespace corvantis::ui {

class ListScrollPart;
class ListSurface;

class ColourList : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int PrintLine READ PrintLine WRITE SetPrintLine)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE SetFontBold)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(QColor ScrollCol READ ScrollCol WRITE SetScrollCol)
    Q_PROPERTY(int ListCount READ ListCount WRITE SetListCount)

public:
    static constexpr int kColours = 10;
    static constexpr int kMaxLines = 32767;

    explicit ColourList(QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& colour);
    void Refresh();
    // 0 draws no rules; 1 to 7 draw them solid, dashed, dotted, dash-dot, dash-dot-dot,
    // invisible or solid. Takes effect at the next redraw.
    int PrintLine() const { return printLine_; }
    void SetPrintLine(int style) { printLine_ = style; }

    // Adds a line at the top (newest first) or, with `atEnd` non-zero, at the end. On a full
    // list the line at the other end goes. The selected line stays selected and in view, and a
    // view scrolled away from the top keeps showing the same lines.
    void AddItem(const QString& text, int textColour, int markerColour, int atEnd);
    void UpdateList();
    // Indices outside 0 to 9 are ignored; such indices in a line draw black.
    void SetFColor(int index, const QColor& colour);
    void SetLineColor(const QColor& colour) { lineColor_ = colour; }

    // The surface's font: a change shows at the next redraw, with the line height measured
    // before it until the next Clear or press on the list.
    QFont Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }
    QString FontName() const { return font_.family(); }
    void SetFontName(const QString& name) { font_.setFamily(name); }
    float FontSize() const { return static_cast<float>(font_.pointSizeF()); }
    void SetFontSize(float points);
    bool FontBold() const { return font_.bold(); }
    void SetFontBold(bool bold) { font_.setBold(bold); }

    // The display text of a line; "" for an index outside the list.
    QString list(int index) const;
    // The selected line, or -1.
    int ListIndex() const;
    // Only stored with the control's settings; the selection does not change.
    void SetListIndex(int value) { storedListIndex_ = value; }
    int ListCount() const { return static_cast<int>(lines_.size()); }
    void SetListCount(int value) { storedListCount_ = value; }
    QColor ScrollCol() const { return scrollCol_; }
    void SetScrollCol(const QColor& colour);
    void Clear();

    // The first line shown and the line height (twips) as last measured.
    int TopIndex() const { return topIndex_; }
    int LineHeight() const { return lineHeight_; }

signals:
    // A mouse button released over the list: the line it selected (-1 for none), at x, y twips.
    void ItemReleased(Qt::MouseButton button, int index, double x, double y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Line {
        int textColour;
        int markerColour;
        QString text;
    };

    void LayOut();
    void Paint(QPainter& painter) const;
    double PaintLine(QPainter& painter, const Line& line, double y) const;
    QColor TableColour(int index) const;
    void MeasureLineHeight();
    void PressOnList(Qt::MouseButton button, QPointF at);
    void ViewUp();
    void ViewDown();
    void JumpTo(double barY);
    void FocusSurface();

    ListSurface* picList_;
    ListScrollPart* command2_;  // up
    ListScrollPart* command1_;  // down
    ListScrollPart* command3_;  // bar
    QVector<Line> lines_;
    std::array<QColor, kColours> colorTable_{};
    QColor lineColor_{0, 0, 0};
    QColor backColor_;
    QColor scrollCol_{0, 0, 0};
    QFont font_;
    int printLine_ = 1;
    int topIndex_ = 0;
    int selection_ = -1;
    int lineHeight_ = 0;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    int storedListIndex_ = 0;
    int storedListCount_ = 0;
};

}  // namespace corvantis::ui
