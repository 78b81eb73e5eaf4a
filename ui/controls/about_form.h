// The About window "About Corvantis": the rules of the game, a small board picture and "OK";
// Escape closes it wherever the focus is, and each activation takes the current colours.
#pragma once

#include <QColor>
#include <QDialog>

class QLabel;

namespace corvantis::ui {

class BoardPicture;
class BoxControl;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    static const QString kRules;

    explicit AboutForm(QWidget* parent = nullptr);

    // The scheme's window colour and button colour, taken at the next activation.
    void SetColours(const QColor& window, const QColor& button);

    QLabel* Label() const { return label1_; }
    BoxControl* OkButton() const { return aboutok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refresh();

    QLabel* label1_;
    BoardPicture* image1_;
    BoxControl* aboutok_;
    QColor windowColour_{255, 192, 192};
    QColor buttonColour_{255, 128, 128};
};

}  // namespace corvantis::ui
