/*
 * Builds a fixed-size dialog from a rules label, a board picture and an OK button, then keeps its
 * colours up to date. SetColours only stores the two colours; Refresh applies them and sets the
 * label's text, and runs when the window is shown or becomes active. OK accepts the dialog, while
 * Escape rejects it, either through the event filter on the child widgets or through the window's
 * own key handler.
 */
#include "ui/controls/about_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "ui/controls/board_picture.h"
#include "ui/controls/box_control.h"
#include "ui/controls/units.h"

namespace corvantis::ui {

const QString AboutForm::kRules = QStringLiteral(
    "This game consists of a square grid where opposing sets of gaming pieces: defenders and "
    "attackers are placed with a King in the centre of the grid.  The object of the game is for "
    "the King, helped by defending pieces to escape from the encircling by the attacking pieces. "
    "If the King reaches one of the corner squares then the defenders win.  If all possible "
    "escape routes are blocked then the attacker wins.");

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      label1_(new QLabel(this)),
      image1_(new BoardPicture(this)),
      aboutok_(new BoxControl(this)) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Corvantis"));
    setFixedSize(PxSize(7410, 2745));
    setAutoFillBackground(true);

    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(PxRect(330, 360, 5535, 2085));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setAutoFillBackground(true);
    QFont text(QStringLiteral("Arial"));
    text.setPointSizeF(8.25);
    label1_->setFont(text);

    image1_->setGeometry(PxRect(6735, 210, 480, 480));

    aboutok_->setObjectName(QStringLiteral("aboutok"));
    aboutok_->setGeometry(PxRect(6765, 795, 450, 390));
    aboutok_->SetCaption(QStringLiteral("OK"));
    aboutok_->SetForeColor(Qt::white);
    aboutok_->SetFontName(QStringLiteral("Arial"));
    aboutok_->SetFontSize(7.5F);
    // MouseUp carries four arguments; Qt drops those accept() does not take. Any mouse button
    // closes the window this way.
    connect(aboutok_, &BoxControl::MouseUp, this, &QDialog::accept);

    // Keys reach the window first, whichever part has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        // The size is already fixed above, so rect().center() is half the final window, without
        // its frame.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void AboutForm::SetColours(const QColor& window, const QColor& button) {
    windowColour_ = window;
    buttonColour_ = button;
}

void AboutForm::Refresh() {
    QPalette back = palette();
    back.setColor(QPalette::Window, windowColour_);
    setPalette(back);
    label1_->setPalette(back);
    aboutok_->SetBackColor(buttonColour_);
    // White on a light button reads as a button that cannot be pressed: dark text there.
    const int lightness =
        (299 * buttonColour_.red() + 587 * buttonColour_.green() + 114 * buttonColour_.blue()) /
        1000;
    // The default 255, 128, 128 gives (76245 + 75136 + 14592) / 1000 = 165, above 140, so its
    // caption is dark.
    aboutok_->SetForeColor(lightness > 140 ? QColor(20, 20, 20) : QColor(Qt::white));
    label1_->setText(kRules);
}

// Returning true stops the key here, so the focused child never sees Escape; other events go on as
// usual.
bool AboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape closes; every other key does nothing (no default button to press).
void AboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
    }
    event->accept();
}

void AboutForm::changeEvent(QEvent* event) {
    // ActivationChange comes on losing activation too, hence the second test. The PaletteChange
    // that Refresh causes does not match, so there is no recursion.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
    QDialog::changeEvent(event);
}

void AboutForm::showEvent(QShowEvent* event) {
    // Needed before the first paint, since the label has no text until Refresh has run.
    Refresh();
    QDialog::showEvent(event);
}

}  // namespace corvantis::ui
