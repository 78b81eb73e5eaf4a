// The colour picker of the options dialog: a 16-colour palette, red, green and blue sliders and
// two shade strips (black to the colour, white to the colour), drawn into an image it reads back.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QSlider;

namespace corvantis::ui {

class ColourPicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor SchemeColor READ SchemeColor WRITE SetSchemeColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    explicit ColourPicker(QWidget* parent = nullptr);

    // Each part × n / 256, halves to even: n 0 gives black, 256 the colour itself.
    static QColor clrBlackness(const QColor& colour, int n);
    // Each part c + (255 − c) × (256 − n) / 256, halves to even: n 0 gives white.
    static QColor clrWhiteness(const QColor& colour, int n);

    QColor SchemeColor() const { return selected_; }
    void SetSchemeColor(const QColor& colour);
    // A stored colour value; a system colour shows as its RGB equivalent.
    void SetSchemeColorValue(std::int32_t value);
    std::int32_t SchemeColorValue() const;
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& colour);
    void Refresh() { update(); }

    // The colour drawn at a point of the control's own image (pixels); what a click there picks.
    QColor ColourAt(QPointF at) const;
    QSize sizeHint() const override;

signals:
    // After each slider change (with the sliders' colour at that moment) and after each click.
    void SelColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BuildParts();
    void RebuildImage();
    void DrawPalette(QImage& image) const;
    void DrawStrips(QImage& image, const QColor& colour) const;
    void ShowColour(const QColor& colour);
    void SliderChanged(int part);
    void SetBoxColour(QWidget* box, const QColor& colour);

    std::array<QSlider*, 3> sliders_{};
    std::array<QFrame*, 3> picRgb_{};
    std::array<QLabel*, 3> degrees_{};
    QLabel* label2_ = nullptr;
    QFrame* label1_ = nullptr;
    QImage image_;
    QColor backColor_{255, 192, 192};
    QColor selected_{255, 255, 255};
    std::optional<QColor> stripColour_;  // what the strips show, once drawn
    bool redrawStrips_ = true;
};

}  // namespace corvantis::ui
