#include "ui/controls/msg_form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "engine/message_style.h"
#include "ui/controls/message_icons.h"
#include "ui/controls/msg_button.h"
#include "ui/controls/units.h"

namespace corvantis::ui {

namespace {

// The box's fixed geometry, in twips.
constexpr double kIconSpot = 90, kIconSize = 480;
constexpr double kLabelLeft = 840, kLabelTop = 300;
constexpr double kButtonWidth = 885, kButtonHeight = 345;
constexpr double kLabelPadding = 120, kButtonGap = 120;
constexpr double kBelowButtons = 600;
// The title bar and borders that the room below the buttons includes; the window system draws
// its own frame outside the box's area.
constexpr double kFrameShare = 450;

bool closing = false;
QPointer<QWidget> homeWindow;

// The callers break lines with CR LF.
QString PlainLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A line longer than `limit` pixels is broken, after the last folder separator or blank that
// still fits, or where the room ends when there is none; no character is lost or added but the
// line breaks.
QString WrappedToWidth(const QString& text, const QFontMetrics& metrics, int limit) {
    QStringList lines;
    for (QString rest : text.split(QLatin1Char('\n'))) {
        while (rest.size() > 1 && metrics.horizontalAdvance(rest) > limit) {
            // The longest start that fits, at least one character.
            int fits = 1, over = static_cast<int>(rest.size());
            while (over - fits > 1) {
                const int middle = (fits + over) / 2;
                (metrics.horizontalAdvance(rest.left(middle)) <= limit ? fits : over) = middle;
            }
            int cut = fits;
            for (int i = fits - 1; i > 0; --i) {
                const QChar c = rest.at(i);
                if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(' ')) {
                    cut = i + 1;
                    break;
                }
            }
            lines << rest.left(cut);
            rest.remove(0, cut);
        }
        lines << rest;
    }
    return lines.join(QLatin1Char('\n'));
}

// The widest label the screen has room for, in pixels.
int WidestLabel(const QWidget* box) {
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active != box ? active->screen() : box->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::numeric_limits<int>::max();
    // The label's margins on both sides and the window system's frame.
    constexpr int kFrame = 16;
    return std::max(Px(3 * kButtonWidth),
                    screen->availableGeometry().width() - Px(2 * kLabelLeft) - kFrame);
}

}  // namespace

MsgForm& MsgForm::Instance() {
    static QPointer<MsgForm> instance;
    if (instance.isNull()) {
        instance = new MsgForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance.data(),
                         &QObject::deleteLater);
    }
    return *instance;
}

void MsgForm::SetClosing(bool isClosing) {
    closing = isClosing;
}
bool MsgForm::Closing() {
    return closing;
}

void MsgForm::SetHomeWindow(QWidget* window) {
    homeWindow = window;
}

MsgForm::MsgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      label_(new QLabel(this)) {
    setObjectName(QStringLiteral("MsgForm"));
    setWindowTitle(QStringLiteral("Corvantis"));
    setModal(true);
    setAutoFillBackground(true);
    for (int place = 0; place < kMessageIconPlaces; ++place) {
        icons_[place] = new MessageIcon(place, this);
        icons_[place]->setGeometry(PxRect(kIconSpot, kIconSpot, kIconSize, kIconSize));
        icons_[place]->hide();
    }
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(false);
    label_->setAutoFillBackground(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int place = 0; place < kButtonPlaces; ++place) {
        cmd_[place] = new MsgButton(this);
        cmd_[place]->setObjectName(QStringLiteral("cmd%1").arg(place));
        connect(cmd_[place], &MsgButton::Chosen, this, [this, place] { Choose(place); });
    }
    setTabOrder(cmd_[0], cmd_[1]);
    setTabOrder(cmd_[1], cmd_[2]);
}

int MsgForm::MsgboxA(const QString& prompt, const QString& style) {
    // Nested calls (a timer of another window) and calls during shut-down are not shown.
    if (closing || isVisible()) return kAnswerCancel;
    ApplyAppearance(prompt);
    LayOut(FillButtons(style));
    CentreOverActiveWindow();
    exec();
    return result_;
}

bool MsgForm::IconVisible(int place) const {
    return place >= 0 && place < kMessageIconPlaces && !icons_[place]->isHidden();
}

void MsgForm::ApplyAppearance(const QString& prompt) {
    if (buttonColor_ == QColor(0, 0, 0)) buttonColor_ = schemeButtonColor_;
    QPalette back = palette();
    back.setColor(QPalette::Window, backColor_);
    back.setColor(QPalette::WindowText, foreColor_);
    setPalette(back);
    label_->setPalette(back);

    QFont font(fontName_);
    font.setPointSizeF(fontSize_);
    font.setBold(fontBold_);
    label_->setFont(font);
    label_->setText(PlainLines(prompt));

    QFont buttonFont = font;
    buttonFont.setPointSizeF(std::max(1.0F, fontSize_ - 1.0F));
    for (MsgButton* button : cmd_) {
        button->SetFaceColour(buttonColor_);
        button->setFont(buttonFont);
    }
}

int MsgForm::FillButtons(const QString& style) {
    const MessageStyle parsed = ParseMessageStyle(style.toStdString());
    for (int place = 0; place < kMessageIconPlaces; ++place) {
        icons_[place]->setVisible(parsed.icons[place]);
    }
    int last = -1;
    for (const MessageButton& button : parsed.buttons) {
        ++last;
        cmd_[last]->setText(QString::fromStdString(button.caption));
        codes_[last] = button.code;
    }
    return last;
}

void MsgForm::LayOut(int lastPlace) {
    const QFontMetrics metrics(label_->font());
    // A long path must not make the box wider than the screen.
    const QString text = WrappedToWidth(label_->text(), metrics, WidestLabel(this));
    label_->setText(text);
    const QRect textBox = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
    const double labelWidth = Twips(textBox.width());
    const double labelHeight = Twips(std::max(textBox.height(), metrics.height())) + kLabelPadding;
    const double width = std::max(2 * kLabelLeft + labelWidth, 3 * kButtonWidth);
    const double buttonsTop = kLabelTop + labelHeight + kButtonGap;
    const double height = buttonsTop + kButtonHeight + kBelowButtons;

    label_->setGeometry(PxRect(kLabelLeft, kLabelTop, labelWidth, labelHeight));
    setFixedSize(PxSize(width, height - kFrameShare));

    const int count = lastPlace + 1;
    const double firstLeft = (width - count * kButtonWidth) / 2;
    for (int place = 0; place < kButtonPlaces; ++place) {
        cmd_[place]->hide();
        cmd_[place]->setDown(false);
        cmd_[place]->setGeometry(
            PxRect(firstLeft + place * kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight));
        cmd_[place]->setVisible(place <= lastPlace);
    }
}

void MsgForm::Choose(int place) {
    result_ = codes_[place];
    done(QDialog::Accepted);
}

// Closing through the frame answers Cancel, never a previous call's answer.
void MsgForm::reject() {
    result_ = kAnswerCancel;
    QDialog::reject();
}

// Escape and every other key that reaches the box itself do nothing.
void MsgForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void MsgForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cmd_[0]->setFocus(Qt::OtherFocusReason);
}

void MsgForm::CentreOverActiveWindow() {
    QRect over;
    QSize frame = size();
    QWidget* active = QApplication::activeWindow();
    // Right after a file dialog no window of the program is active yet: the box belongs over
    // the game then, not in the middle of the screen.
    if (active == nullptr || active == this) active = homeWindow;
    if (active != nullptr && active != this && active->isVisible()) {
        over = active->frameGeometry();
        // The box's frame is not known before it shows; the active window's is the best guess.
        frame += over.size() - active->geometry().size();
        // Kept above the window it answers for, although the box has no parent of its own.
        winId();
        if (windowHandle() != nullptr) windowHandle()->setTransientParent(active->windowHandle());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        over = screen->availableGeometry();
    }
    if (!over.isValid()) return;
    QPoint at = over.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // A box wider than a small window over it stays on the screen, its icon and text whole.
    const QScreen* screen = active != nullptr && active != this ? active->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    }
    move(at);
}

}  // namespace corvantis::ui
