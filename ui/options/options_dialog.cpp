/*
 * Runs the options dialog: it shows the settings, lets the person try schemes, colours and
 * symbols, and writes the choices back on Apply. Activate copies the settings into the controls,
 * the handlers change the controls, and Apply reads the controls into the settings before it fires
 * the main window's trigger. The scheme table is different: previews and colour adjustments write
 * straight into the shared table, and ColourDialog repaints the dialog from it. Piece colours and
 * symbols share the same four places, and the two radio buttons decide which set is visible and
 * which set Apply stores.
 */
#include "ui/options/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ui/controls/box_control.h"
#include "ui/controls/colour_picker.h"
#include "ui/controls/file_name_dialog.h"
#include "ui/controls/menu_colour.h"
#include "ui/controls/pictures.h"
#include "ui/controls/units.h"
#include "ui/options/piece_places.h"

namespace corvantis::ui {

namespace {

// The PieceDisplay value that selects the colours view. Activate takes any other value as the
// symbols view, and Apply stores 0 for that.
constexpr int kColoursView = 1;
const QString kListPatterns = QStringLiteral("*.ico;*.bmp;*.jpg;*.gif;*.wmf");

// The scheme's name as the scheme box shows it: up to, not including, its first ".".
QString ShownSchemeName(const std::string& schemeName) {
    return QString::fromStdString(schemeName).section(QLatin1Char('.'), 0, 0);
}

// Starts from the widget's present palette, so roles set by earlier calls keep their colours.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

OptionsDialog::OptionsDialog(OptionsContext& context, QWidget* parent)
    : QDialog(parent), context_(context), listPatterns_(kListPatterns) {
    // The widgets must exist before the title is set and the signals are connected.
    BuildWindow();
    frame1x_->setTitle(QStringLiteral("Colour Scheme: ") +
                       ShownSchemeName(context_.settings.SchemeName));
    ConnectHandlers();
}

void OptionsDialog::ConnectHandlers() {
    // The clicked signal comes from the person's clicks and not from setChecked, so code that
    // checks one of these buttons has to refresh the view itself.
    connect(option1_, &QRadioButton::clicked, this, &OptionsDialog::ShowSelectedView);
    connect(option2_, &QRadioButton::clicked, this, &OptionsDialog::ShowSelectedView);
    for (int kind = 0; kind < 4; ++kind) {
        connect(images_[kind], &SymbolPlace::Released, this, [this, kind] { AssignSymbol(kind); });
        connect(swatches_[kind], &ColourSwatch::Released, this,
                [this, kind] { SwatchReleased(kind); });
    }
    connect(file1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { FileListReleased(item->text()); });
    connect(gf1_, &FileNameDialog::Click, this, &OptionsDialog::ChooseSymbolFile);
    connect(combo1_, &QComboBox::activated, this,
            [this](int index) { PreviewScheme(combo1_->itemText(index)); });
    // The box takes the keys and hands them to its line straight on, past the line's filters.
    combo1_->installEventFilter(this);
    combo1_->lineEdit()->installEventFilter(this);
    connect(colPik1_, &ColourPicker::SelColor, image5L_, &ColourSwatch::SetColour);
    connect(cmdadjust4_, &BoxControl::MouseUp, this,
            [this](Qt::MouseButton button) { AdjustColour(button); });
    connect(command1_, &BoxControl::MouseUp, this, &OptionsDialog::Apply);
    connect(command2_, &BoxControl::MouseUp, this, &QDialog::reject);
    connect(reset_, &BoxControl::MouseUp, this, &OptionsDialog::ResetToDefaults);
}

// Blocks until the dialog is closed, then unlocks the main window's drawing whatever the result
// was, so that leaving by Cancel cannot keep it locked. The pending events are handled before the
// caller continues.
int OptionsDialog::Run() {
    ShowSymbolFolder();
    const int result = exec();
    if (context_.lockMainWindowDrawing) context_.lockMainWindowDrawing(false);
    context_.host.ProcessEvents();
    return result;
}

QString OptionsDialog::AppFolder() const {
    return QString::fromStdString(context_.paths.AppPath());
}

QColor OptionsDialog::SchemeColour(int entry) const {
    return ColourOf(context_.schemeColours[entry]);
}

// Enter in the scheme box previews the scheme typed there, listed or not (the built-in
// "default" is not), and does nothing else.
bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool schemeBox = watched == combo1_ || watched == combo1_->lineEdit();
    if (schemeBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PreviewScheme(combo1_->currentText());
            // Returning true swallows the key. Otherwise it would travel on to QDialog, where
            // Enter can press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Showing the settings ------------------------------------------------------------------

// Every time the dialog comes to the front it shows the settings as they stand, except when it
// comes back from its own file dialog or notice: that would undo the choice being made.
void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Each return from one of the dialog's own windows uses up one count and skips one
        // refresh. With a count of 1, the next activation keeps the unsaved choices and the one
        // after it reloads the settings.
        if (ownWindowsClosing_ > 0) {
            --ownWindowsClosing_;
        } else {
            Activate();
        }
    }
    QDialog::changeEvent(event);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // A count left over from an earlier showing would swallow the first refresh of this one.
    ownWindowsClosing_ = 0;
    Activate();
    QDialog::showEvent(event);
}

// Throws away unsaved choices in the controls and reloads them from the settings. The scheme table
// is read but not restored, so a previewed scheme keeps its colours here.
void OptionsDialog::Activate() {
    const files::Settings& settings = context_.settings;
    ColourDialog(SchemeColour(files::kButtonColourEntry));
    ColourWindowMenuBar(this, SchemeColour(files::kMenuColourEntry));
    // Changing the text from code does not emit activated, so no preview runs.
    combo1_->setEditText(ShownSchemeName(settings.SchemeName));
    // A stored style outside 0 to 2 leaves the present choice alone instead of indexing past the
    // three buttons.
    if (settings.GridStyle >= 0 && settings.GridStyle < 3)
        gridStyles_[settings.GridStyle]->setChecked(true);
    check1_->setChecked(settings.ShowGridLetters != 0);
    for (int kind = 0; kind < 4; ++kind) {
        const QString file = QString::fromStdString(settings.SymbolFiles[kind]);
        // The tag keeps the stored file name even when the picture cannot be loaded and a built-in
        // one stands in, so Apply writes the same name back.
        images_[kind]->SetTag(file);
        const QImage picture =
            LoadPicture(QString::fromStdString(context_.paths.Resolve(settings.SymbolFiles[kind])));
        images_[kind]->SetPicture(picture.isNull() ? context_.builtInSymbols[kind] : picture);
    }
    // A copy, so the colours view can be refilled without touching the settings. It must be taken
    // before the view is shown below.
    shownPieceColours_ = settings.PieceColours;
    (settings.PieceDisplay == kColoursView ? option1_ : option2_)->setChecked(true);
    ShowSelectedView();
}

// During a preview the scheme box takes the window colour, whereas Activate and Apply give it the
// button colour. The title shows the box's text, as the previewed scheme is not yet the one in the
// settings.
void OptionsDialog::RecolourOptions() {
    frame1x_->setTitle(QStringLiteral("Colour Scheme: ") + combo1_->currentText());
    ColourDialog(SchemeColour(files::kWindowColourEntry));
}

// The window colour for the window and everything on it, the button colour for the buttons;
// the scheme box takes `comboColour`.
void OptionsDialog::ColourDialog(const QColor& comboColour) {
    const QColor window = SchemeColour(files::kWindowColourEntry);
    const QColor buttons = SchemeColour(files::kButtonColourEntry);
    SetColour(this, QPalette::Window, window);
    SetColour(file1_, QPalette::Base, window);
    SetColour(combo1_, QPalette::Base, comboColour);
    SetColour(combo1_, QPalette::Button, comboColour);
    for (BoxControl* button : {command1_, command2_, reset_, cmdadjust4_})
        button->SetBackColor(buttons);
    gf1_->SetBackColor(buttons);
    colPik1_->SetBackColor(window);
    colPik1_->SetSchemeColor(window);
}

void OptionsDialog::ShowSelectedView() {
    if (option1_->isChecked()) {
        ShowColoursView();
    } else {
        ShowSymbolsView();
    }
}

void OptionsDialog::ShowColoursView() {
    for (int kind = 0; kind < 4; ++kind) {
        // The swatches are refilled from the shown colours each time this view is chosen, not from
        // the settings.
        swatches_[kind]->SetColour(ColourOf(shownPieceColours_[kind]));
        swatches_[kind]->show();
        images_[kind]->hide();
        images_[kind]->setToolTip(QString());
    }
    image5L_->show();
    image5_->hide();
    pickedLabel_->setText(QStringLiteral("Picked colour"));
}

void OptionsDialog::ShowSymbolsView() {
    for (int kind = 0; kind < 4; ++kind) {
        images_[kind]->show();
        // The file name is offered as a tooltip in this view only; the colours view clears it.
        images_[kind]->setToolTip(images_[kind]->Tag());
        swatches_[kind]->hide();
    }
    image5_->show();
    image5L_->hide();
    pickedLabel_->setText(QStringLiteral("Picked symbol"));
}

// ---- Colours and the scheme ------------------------------------------------------------------

void OptionsDialog::SwatchReleased(int kind) {
    // The picked colour is held by the swatch alone until Apply reads it from there.
    swatches_[kind]->SetColour(colPik1_->SchemeColor());
}

// The preview writes the table every window takes its colours from, so the previewed scheme
// stays there even when the dialog is left without applying.
void OptionsDialog::PreviewScheme(const QString& text) {
    // The box holds names without their ending, so "xp" is looked up as "xp.col".
    const std::int32_t colour = files::PreviewColourScheme(
        context_.paths.AppFile(files::kSchemeFileName),
        (text + QStringLiteral(".col")).toStdString(), context_.schemeColours,
        context_.settings.SchemeName, context_.host);
    colPik1_->SetSchemeColorValue(colour);
    colPik1_->Refresh();
    context_.host.ProcessEvents();
    // Must follow the preview, which fills in the button colour copied here.
    context_.schemeColours[files::kCustomButtonEntry] =
        context_.schemeColours[files::kButtonColourEntry];
    RecolourOptions();
    context_.host.ProcessEvents();
    // Set a second time because RecolourOptions gives the picker the window colour on its way
    // through ColourDialog.
    colPik1_->SetSchemeColorValue(colour);
}

// Left and right are passed on as they are, and any other button becomes Other. The change goes
// into the shared table at once, without waiting for Apply.
void OptionsDialog::AdjustColour(Qt::MouseButton button) {
    const files::AdjustButton which = button == Qt::LeftButton    ? files::AdjustButton::Left
                                      : button == Qt::RightButton ? files::AdjustButton::Right
                                                                  : files::AdjustButton::Other;
    files::AdjustButtonColour(context_.schemeColours, which);
    RecolourOptions();
}

// ---- The commands ------------------------------------------------------------------------------

void OptionsDialog::Apply() {
    files::Settings& settings = context_.settings;
    if (!combo1_->currentText().isEmpty()) {
        settings.SchemeName = (combo1_->currentText() + QStringLiteral(".col")).toStdString();
    }
    // With no style checked, checkedId gives -1, which is stored as style 0.
    settings.GridStyle = std::max(0, gridStyleGroup_->checkedId());
    // Only the visible view is stored; the settings of the other one stay as they were, ready for
    // a later switch.
    if (option1_->isChecked()) {
        for (int kind = 0; kind < 4; ++kind)
            settings.PieceColours[kind] = ValueOf(swatches_[kind]->Colour());
        settings.PieceDisplay = kColoursView;
    } else {
        settings.PieceDisplay = 0;
        for (int kind = 0; kind < 4; ++kind)
            settings.SymbolFiles[kind] = images_[kind]->Tag().toStdString();
    }
    settings.ShowGridLetters = check1_->isChecked() ? 1 : 0;
    if (context_.colourMainMenuBar)
        context_.colourMainMenuBar(SchemeColour(files::kMenuColourEntry));
    // Drawing is unlocked before the trigger, so that the redraw it asks for can show. The trigger
    // comes after all settings are written, since it reloads the scheme.
    if (context_.lockMainWindowDrawing) context_.lockMainWindowDrawing(false);
    if (context_.applyTrigger) context_.applyTrigger();
    // The dialog wears the scheme now applied, as the main window does.
    ColourDialog(SchemeColour(files::kButtonColourEntry));
    frame1x_->setTitle(QStringLiteral("Colour Scheme: ") + ShownSchemeName(settings.SchemeName));
}

// Only the dialog changes; the main window follows on "Apply".
void OptionsDialog::ResetToDefaults() {
    // findText gives -1 when "xp" is not listed, and the box then keeps its text. Selecting an
    // entry from code does not emit activated, so the default scheme is loaded explicitly next.
    if (const int xp = combo1_->findText(QStringLiteral("xp")); xp >= 0)
        combo1_->setCurrentIndex(xp);
    const std::int32_t colour = files::PreviewColourScheme(
        context_.paths.AppFile(files::kSchemeFileName), files::kDefaultScheme,
        context_.schemeColours, context_.settings.SchemeName, context_.host);
    colPik1_->SetSchemeColorValue(colour);
    RecolourOptions();
    gridStyles_[0]->setChecked(true);
    // Replaces the colour the preview returned, so after a reset the picker starts from the window
    // colour.
    colPik1_->SetSchemeColor(SchemeColour(files::kWindowColourEntry));
    colPik1_->SetBackColor(SchemeColour(files::kWindowColourEntry));
    check1_->setChecked(false);
    check1_->setChecked(true);
    option1_->setChecked(true);
    // Must come before ShowColoursView, which fills the swatches from these colours. The direct
    // call is needed because setChecked does not emit clicked.
    shownPieceColours_ = files::kDefaultPieceColours;
    ShowColoursView();
}

}  // namespace corvantis::ui
