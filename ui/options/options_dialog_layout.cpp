// The options dialog's controls and their places, in twips: the piece choices and the grid
// style on the left, the colour scheme, the colour selector and the commands on the right.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/controls/box_control.h"
#include "ui/controls/colour_picker.h"
#include "ui/controls/file_name_dialog.h"
#include "ui/controls/units.h"
#include "ui/options/options_dialog.h"
#include "ui/options/piece_places.h"

namespace corvantis::ui {

namespace {

// The left column runs from 120 to 5160 and the right one from 5280 to 8280, so the dialog comes
// out 8400 wide. The widths follow from these constants, but the tops and heights of the frames
// are written out in the builders and must be kept in step by hand.
constexpr double kMargin = 120;
constexpr double kLeftWidth = 5040;
constexpr double kRightLeft = kMargin + kLeftWidth + kMargin;
constexpr double kRightWidth = 3000;
constexpr double kDialogWidth = kRightLeft + kRightWidth + kMargin;
constexpr double kDialogHeight = 5040;
constexpr double kRowHeight = 285;
// Four frames at a step of 1080 + 120 = 1200 start at 240, 1440, 2640 and 3840. The last ends at
// 4920, which leaves 120 inside the 5040 of the left column.
constexpr double kPieceFrameWidth = 1080, kPieceFrameHeight = 1020, kPieceGap = 120;
constexpr double kSymbolSide = 480;

// The index is the piece kind, the same one that selects from pieceFrames_, images_ and swatches_,
// so reordering the captions alone would mislabel the pieces.
const char* const kPieceCaptions[4] = {"User", "Computer", "Home", "King"};
// The index becomes the button's id in gridStyleGroup_.
const char* const kGridStyleCaptions[3] = {"Flat", "Raised", "Sunk"};

QFont DialogFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

// The place is relative to the parent, not to the dialog. The parent owns the frame and deletes
// it.
QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    return frame;
}

// Returns the pointer with its own type, so a new widget can be built, named, placed and stored in
// one expression. The widget needs its parent already, since the place is relative to it.
template <typename Widget>
Widget* Place(Widget* widget, const QString& name, QRect place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

BoxControl* AddCommand(QWidget* parent, const char* name, const QString& caption,
                       const QString& tip, QRect place) {
    auto* button = Place(new BoxControl(parent), QString::fromLatin1(name), place);
    button->SetCaption(caption);
    // The button gets its font through its own setters, with the same face and size as DialogFont;
    // a change to one belongs in the other too.
    button->SetFontName(QStringLiteral("Arial"));
    button->SetFontSize(8.25F);
    button->setToolTip(tip);
    return button;
}

}  // namespace

// Creates the controls and sets their starting state without connecting any handler. The frame
// frame6_ has to exist before the two builders that fill it, and BuildCommandButtons has to stay
// last because it ends with a pass over the push buttons made so far.
void OptionsDialog::BuildWindow() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Corvantis Options"));
    // This call replaces the whole set of flags, so Qt::Dialog has to be named again to keep the
    // window a dialog.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(DialogFont());
    // There is no layout to move the controls, which sit at fixed places, so the size is fixed as
    // well.
    setFixedSize(PxSize(kDialogWidth, kDialogHeight));
    setAutoFillBackground(true);

    frame6_ = AddFrame(this, "Frame6", QStringLiteral("Board Colours"),
                       PxRect(kMargin, kMargin, kLeftWidth, 3660));
    option1_ = Place(new QRadioButton(QStringLiteral("Colours"), frame6_),
                     QStringLiteral("Option1"), PxRect(240, 300, 1200, kRowHeight));
    option2_ = Place(new QRadioButton(QStringLiteral("Symbols"), frame6_),
                     QStringLiteral("Option2"), PxRect(1440, 300, 1200, kRowHeight));
    // The two options exclude each other because they share a parent. Starting with "Symbols"
    // agrees with the builders below, which hide the colour swatches.
    option2_->setChecked(true);
    BuildPieceFrame(frame6_);
    BuildSymbolChooser(frame6_);
    BuildGridStyle();
    BuildSchemeFrame();
    BuildColourSelector();
    BuildCommandButtons();
}

void OptionsDialog::BuildPieceFrame(QWidget* frame6) {
    for (int kind = 0; kind < 4; ++kind) {
        const double left = 240 + kind * (kPieceFrameWidth + kPieceGap);
        const char* const frameNames[4] = {"Frame1", "Frame2", "Frame3", "Frame4"};
        pieceFrames_[kind] =
            AddFrame(frame6, frameNames[kind], QString::fromLatin1(kPieceCaptions[kind]),
                     PxRect(left, 720, kPieceFrameWidth, kPieceFrameHeight));
        // Centred across the frame: (1080 - 480) / 2 = 300 on either side. The symbol and the
        // swatch share this rectangle, so just one of them should be visible at a time.
        const QRect symbol =
            PxRect((kPieceFrameWidth - kSymbolSide) / 2, 390, kSymbolSide, kSymbolSide);
        images_[kind] =
            Place(new SymbolPlace(pieceFrames_[kind]), QStringLiteral("Image%1").arg(kind), symbol);
        images_[kind]->setToolTip(QStringLiteral("Click to set symbol"));
        swatches_[kind] = Place(new ColourSwatch(pieceFrames_[kind]),
                                QStringLiteral("Image%1L").arg(kind), symbol);
        swatches_[kind]->hide();
    }
}

// The pictures of the symbol folder, the picture just picked and the browse button.
void OptionsDialog::BuildSymbolChooser(QWidget* frame6) {
    file1_ = Place(new QListWidget(frame6), QStringLiteral("File1"), PxRect(240, 1920, 3480, 1500));
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);
    file1_->setToolTip(QStringLiteral("Click a file to pick its picture"));
    // The left edge of the fourth piece frame, 240 + 3 * 1200 = 3840. The file list ends at 240 +
    // 3480 = 3720, a gap of 120 before this column.
    const double column = 240 + 3 * (kPieceFrameWidth + kPieceGap);
    const QRect picked =
        PxRect(column + (kPieceFrameWidth - kSymbolSide) / 2, 2190, kSymbolSide, kSymbolSide);
    pickedLabel_ = Place(new QLabel(frame6), QStringLiteral("PickedLabel"),
                         PxRect(column, 1920, kPieceFrameWidth, 240));
    pickedLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    image5_ = Place(new SymbolPlace(frame6), QStringLiteral("Image5"), picked);
    // Replaces the frameless style set by the SymbolPlace constructor. The picture is drawn inside
    // contentsRect, so it shrinks to leave the border clear.
    image5_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    image5L_ = Place(new ColourSwatch(frame6), QStringLiteral("Image5L"), picked);
    image5L_->hide();
    gf1_ = Place(new FileNameDialog(frame6), QStringLiteral("gf1"),
                 PxRect(column + (kPieceFrameWidth - 600) / 2, 2790, 600, 345));
    gf1_->setToolTip(QStringLiteral("Browse for a picture file"));
    gf1_->SetTitle(QStringLiteral("Select an graphics file to load"));
    // ChooseSymbolFile reads these patterns back for the file dialog and then lists the chosen
    // folder with them, so they stay separated by ";" as MatchingFiles splits them.
    gf1_->SetFileTypes(QStringLiteral("*.ico;*.jpg;*.gif;*.bmp;*.wmf"));
    gf1_->SetFileTypesName(QStringLiteral("Graphics Files"));
    gf1_->SetDefaultDir(AppFolder());
}

void OptionsDialog::BuildGridStyle() {
    frame8_ = AddFrame(this, "Frame8", QStringLiteral("Grid Style"),
                       PxRect(kMargin, 3900, kLeftWidth, 1020));
    check1_ = Place(new QCheckBox(QStringLiteral("Show Grid Letters"), frame8_),
                    QStringLiteral("Check1"), PxRect(240, 300, 2400, kRowHeight));
    // The group ties each button to its style number, 0 to 2, so the chosen style can be read or
    // set by id.
    gridStyleGroup_ = new QButtonGroup(this);
    for (int style = 0; style < 3; ++style) {
        gridStyles_[style] =
            Place(new QRadioButton(QString::fromLatin1(kGridStyleCaptions[style]), frame8_),
                  QStringLiteral("Option3_%1").arg(style),
                  PxRect(240 + style * 1320, 630, 1200, kRowHeight));
        gridStyleGroup_->addButton(gridStyles_[style], style);
    }
    gridStyles_[0]->setChecked(true);
}

void OptionsDialog::BuildSchemeFrame() {
    frame1x_ = AddFrame(this, "Frame1x", QStringLiteral("Colour Scheme"),
                        PxRect(kRightLeft, kMargin, kRightWidth, 1260));
    combo1_ = Place(new QComboBox(frame1x_), QStringLiteral("Combo1"),
                    PxRect(120, 330, kRightWidth - 240, 330));
    combo1_->setEditable(true);
    // Without this, pressing Enter on typed text would add that text to the list of schemes.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    // The names are copied into the box once, here; later changes to context_.schemeNames do not
    // reach it.
    combo1_->addItems(context_.schemeNames);
    combo1_->setToolTip(QStringLiteral("Pick a colour scheme to preview it"));
    cmdadjust4_ =
        AddCommand(frame1x_, "cmdadjust4", QStringLiteral("Adjust command button colours"),
                   QStringLiteral("Left button darker, right button lighter"),
                   PxRect(120, 780, kRightWidth - 240, 390));
}

void OptionsDialog::BuildColourSelector() {
    frame7_ = AddFrame(this, "Frame7", QStringLiteral("Colour Selector"),
                       PxRect(kRightLeft, 1500, kRightWidth, 2460));
    colPik1_ = new ColourPicker(frame7_);
    colPik1_->setObjectName(QStringLiteral("ColPik1"));
    // Only the position is set, so the picker keeps its own size. The centring counts on a width
    // of 2310 twips: (3000 - 2310) / 2 = 345.
    colPik1_->move(Px((kRightWidth - 2310) / 2), Px(330));
}

void OptionsDialog::BuildCommandButtons() {
    // Three buttons and two gaps fill the right column: (3000 - 240) / 3 = 920 each, starting at
    // 5280, 6320 and 7360. The top is 5040 - 120 - 480 = 4440, so they end at 4920, level with the
    // grid style frame.
    const double width = (kRightWidth - 2 * kMargin) / 3, top = kDialogHeight - kMargin - 480;
    command1_ = AddCommand(this, "Command1", QStringLiteral("Apply"),
                           QStringLiteral("Apply changes"), PxRect(kRightLeft, top, width, 480));
    command2_ = AddCommand(this, "Command2", QStringLiteral("Exit"),
                           QStringLiteral("Exit without applying changes"),
                           PxRect(kRightLeft + width + kMargin, top, width, 480));
    reset_ = AddCommand(this, "Reset", QStringLiteral("Default"),
                        QStringLiteral("Reset all options to default values"),
                        PxRect(kRightLeft + 2 * (width + kMargin), top, width, 480));
    // Enter in the scheme box previews the scheme; it must not press a button as well.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

}  // namespace corvantis::ui
