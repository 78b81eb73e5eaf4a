// The options dialog's places for the pieces: a symbol place that shows a picture and keeps the
// path of its file, and a colour swatch; both report a mouse release on them.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>

namespace corvantis::ui {

class SymbolPlace : public QFrame {
    Q_OBJECT

public:
    explicit SymbolPlace(QWidget* parent = nullptr);

    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    // The path of the picture's file.
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

signals:
    void Released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString tag_;
};

class ColourSwatch : public QFrame {
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);

signals:
    void Released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor colour_{Qt::white};
};

}  // namespace corvantis::ui
