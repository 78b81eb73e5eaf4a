// The options dialog ("Corvantis Options"): colour scheme, button colour, grid style,
// grid letters and the pieces as coloured squares or symbol pictures, applied on "Apply".
#pragma once

#include <QColor>
#include <QDialog>
#include <array>

#include "ui/options/options_context.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace corvantis::ui {

class BoxControl;
class ColourPicker;
class ColourSwatch;
class FileNameDialog;
class SymbolPlace;

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(OptionsContext& context, QWidget* parent = nullptr);

    // The "Options" command: shows the symbol folder (the program folder until another is
    // chosen), shows the dialog modally and, once it is closed, unlocks the main window's drawing.
    int Run();
    // The first part of Run: the file list shows the symbol folder (the program folder when none
    // was chosen yet).
    void ShowSymbolFolder();

    // Frame caption "Colour Scheme: " and the scheme text, and the dialog's colours.
    void RecolourOptions();

    // The parts, for tests and for the main window.
    QRadioButton* coloursOption() const { return option1_; }
    QRadioButton* symbolsOption() const { return option2_; }
    QGroupBox* pieceFrame(int kind) const { return pieceFrames_[kind]; }
    SymbolPlace* symbolPlace(int kind) const { return images_[kind]; }
    ColourSwatch* swatch(int kind) const { return swatches_[kind]; }
    SymbolPlace* pickedSymbol() const { return image5_; }
    ColourSwatch* pickedSwatch() const { return image5L_; }
    QListWidget* fileList() const { return file1_; }
    FileNameDialog* fileButton() const { return gf1_; }
    QCheckBox* gridLettersBox() const { return check1_; }
    QRadioButton* gridStyleOption(int style) const { return gridStyles_[style]; }
    QGroupBox* schemeFrame() const { return frame1x_; }
    QComboBox* schemeBox() const { return combo1_; }
    BoxControl* adjustButton() const { return cmdadjust4_; }
    ColourPicker* picker() const { return colPik1_; }
    BoxControl* applyButton() const { return command1_; }
    BoxControl* exitButton() const { return command2_; }
    BoxControl* defaultButton() const { return reset_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Building the window.
    void BuildWindow();
    void BuildPieceFrame(QWidget* frame6);
    void BuildSymbolChooser(QWidget* frame6);
    void BuildGridStyle();
    void BuildSchemeFrame();
    void BuildColourSelector();
    void BuildCommandButtons();
    void ConnectHandlers();

    // Showing the settings.
    void Activate();
    void ColourDialog(const QColor& comboColour);
    void ShowColoursView();
    void ShowSymbolsView();
    void ShowSelectedView();
    void ListSymbolFolder(const QString& patterns);

    // Symbols.
    void FileListReleased(const QString& name);
    void ChooseSymbolFile();
    bool ShowPickedSymbol(const QString& path);
    void AssignSymbol(int kind);

    // Colours and the scheme.
    void SwatchReleased(int kind);
    void PreviewScheme(const QString& text);
    void AdjustColour(Qt::MouseButton button);

    // The commands.
    void Apply();
    void ResetToDefaults();

    QColor SchemeColour(int entry) const;
    QString AppFolder() const;

    OptionsContext& context_;
    // The colours the "Colours" view shows: the settings', or the defaults after "Default".
    std::array<std::int32_t, 4> shownPieceColours_{};
    QString listPatterns_;
    // The dialog's own file dialog and notices still to hand the front back to it.
    int ownWindowsClosing_ = 0;

    QGroupBox* frame6_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    std::array<QGroupBox*, 4> pieceFrames_{};
    std::array<SymbolPlace*, 4> images_{};
    std::array<ColourSwatch*, 4> swatches_{};
    SymbolPlace* image5_ = nullptr;
    ColourSwatch* image5L_ = nullptr;
    QLabel* pickedLabel_ = nullptr;  // names what Image5 or Image5L shows
    QListWidget* file1_ = nullptr;
    FileNameDialog* gf1_ = nullptr;
    QGroupBox* frame8_ = nullptr;
    QCheckBox* check1_ = nullptr;
    std::array<QRadioButton*, 3> gridStyles_{};
    QButtonGroup* gridStyleGroup_ = nullptr;
    QGroupBox* frame1x_ = nullptr;
    QComboBox* combo1_ = nullptr;
    BoxControl* cmdadjust4_ = nullptr;
    QGroupBox* frame7_ = nullptr;
    ColourPicker* colPik1_ = nullptr;
    BoxControl* command1_ = nullptr;
    BoxControl* command2_ = nullptr;
    BoxControl* reset_ = nullptr;
};

}  // namespace corvantis::ui
