// The one modal message box of the program: an icon, the prompt and up to three buttons in the
// program's colours, styled by a text such as "vbQuestion + vbYesNo"; returns the button's code.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>

class QLabel;

namespace corvantis::ui {

class MessageIcon;
class MsgButton;

class MsgForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(QColor ButtonColor READ ButtonColor WRITE SetButtonColor)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE SetFontBold)

public:
    static constexpr int kButtonPlaces = 3;

    // The single instance, created on first use and kept for the whole run.
    static MsgForm& Instance();
    // While the program closes every question is answered Cancel (2) without showing anything.
    static void SetClosing(bool closing);
    static bool Closing();
    // The window the box centres over when no window of the program is active (the main one).
    static void SetHomeWindow(QWidget* window);

    explicit MsgForm(QWidget* parent = nullptr);

    // Shows the box modally and returns the code of the chosen button. A call while the box is
    // already open, or while the program closes, answers 2 (Cancel) at once.
    int MsgboxA(const QString& prompt, const QString& style);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& colour) { backColor_ = colour; }
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& colour) { foreColor_ = colour; }
    // Black means "not set": the next call takes the scheme's button colour instead.
    QColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(const QColor& colour) { buttonColor_ = colour; }
    // The button colour of the current colour scheme, the fallback for an unset ButtonColor.
    void SetSchemeButtonColor(const QColor& colour) { schemeButtonColor_ = colour; }
    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name) { fontName_ = name; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float points) { fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold) { fontBold_ = bold; }

    // For callers and tests: the parts as laid out by the last call.
    QLabel* Label() const { return label_; }
    MsgButton* Button(int place) const { return cmd_.at(place); }
    bool IconVisible(int place) const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyAppearance(const QString& prompt);
    int FillButtons(const QString& style);
    void LayOut(int lastPlace);
    void Choose(int place);
    void CentreOverActiveWindow();

    QLabel* label_;
    std::array<MsgButton*, kButtonPlaces> cmd_{};
    std::array<MessageIcon*, 11> icons_{};
    std::array<int, kButtonPlaces> codes_{};
    int result_ = 0;
    QColor backColor_{128, 255, 128};
    QColor foreColor_{0, 0, 0};
    QColor buttonColor_{128, 255, 128};
    QColor schemeButtonColor_{128, 255, 128};
    QString fontName_{QStringLiteral("Arial")};
    float fontSize_ = 9.0F;
    bool fontBold_ = false;
};

}  // namespace corvantis::ui
