// The program's own push button: a face in its colour with a caption or a small picture, light
// top and left edges, dark right and bottom edges, a frame line while pressed; acts on release.
#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QWidget>
#include <functional>

namespace corvantis::ui {

class BoxControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QIcon Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(QString Font READ FontName WRITE SetFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE SetFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE SetFontItalic)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    // A picture drawn in code into its box, in device-independent pixels.
    using PictureFunction = std::function<void(QPainter&, const QRectF&)>;

    explicit BoxControl(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QIcon Picture() const { return icon_; }
    // The icon is drawn at PictureSize, from its sharpest pixmap for the screen.
    void SetPicture(const QIcon& icon);
    void SetPictureFunction(PictureFunction paint);
    bool HasPicture() const { return !icon_.isNull() || paintPicture_ != nullptr; }
    QSize PictureSize() const { return pictureSize_; }
    void SetPictureSize(const QSize& size);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& colour);
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& colour);
    QString FontName() const { return font_.family(); }
    void SetFontName(const QString& name);
    float FontSize() const { return static_cast<float>(font_.pointSizeF()); }
    void SetFontSize(float points);
    bool FontBold() const { return font_.bold(); }
    void SetFontBold(bool bold);
    bool FontItalic() const { return font_.italic(); }
    void SetFontItalic(bool italic);

    // Whether the button takes mouse input; its look does not change.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // 1 while a mouse button is held on it (the frame line shows), 0 otherwise.
    int BorderStyle() const { return pressed_ ? 1 : 0; }
    void Refresh() { repaint(); }

signals:
    // Positions are in twips from the button's top left corner.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    // The button's click: raised for every mouse button, wherever the pointer is released.
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintCaption(QPainter& painter) const;
    void PaintEdges(QPainter& painter) const;
    void PaintPicture(QPainter& painter) const;
    QRect PictureBox() const;

    QString caption_;
    QIcon icon_;
    PictureFunction paintPicture_;
    QSize pictureSize_{16, 16};
    QColor backColor_;
    QColor foreColor_;
    QFont font_;
    bool enabled_ = true;
    bool pressed_ = false;
    Qt::MouseButtons held_ = Qt::NoButton;  // the buttons pressed on this control
};

}  // namespace corvantis::ui
