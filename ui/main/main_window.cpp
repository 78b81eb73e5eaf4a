/*
 * Runs the main window through start-up, display and shutdown. Startup reads the scheme list and
 * the configuration, then applies colours, layout name, symbols and play choices before it loads
 * the layout. After that, control runs in a loop: mouse and key input goes to game_ unless
 * BoardLocked forbids it, and the game answers through the GameView overrides, which pass its
 * state to the board, the lists and the labels. Both directions share settings_, schemeColours_
 * and choices_. closeEvent ends the loop by writing the settings first and stopping the running
 * work after that.
 */
#include "ui/main/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "engine/message_style.h"
#include "files/colour_scheme.h"
#include "files/layout_file.h"
#include "files/text_file.h"
#include "ui/controls/about_form.h"
#include "ui/controls/box_control.h"
#include "ui/controls/colour_list.h"
#include "ui/controls/menu_colour.h"
#include "ui/controls/msg_form.h"
#include "ui/controls/pictures.h"
#include "ui/controls/program_fonts.h"
#include "ui/controls/units.h"
#include "ui/main/analysis_panel.h"
#include "ui/main/editor_surface.h"
#include "ui/main/game_over_banner.h"
#include "ui/main/list_mirror.h"
#include "ui/main/qt_prompter.h"
#include "ui/options/options_context.h"
#include "ui/options/options_dialog.h"

namespace corvantis::ui {

namespace {

constexpr char kTitle[] = "Corvantis";
const QColor kTextColour(20, 20, 20);

// Buttons other than right and middle count as the left one, so a side button such as
// Qt::BackButton acts on the board as a left click.
MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

// A stand-in picture for a symbol file that cannot be read: a disc in the side's colour.
QImage DrawnSymbol(int index) {
    // The index is used unchecked here and must be 0 to 3, the same order as the symbol files and
    // piece colours in the settings.
    static const QColor kColours[4] = {QColor(0, 128, 0), QColor(128, 0, 0), QColor(128, 128, 128),
                                       QColor(0, 0, 0)};
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting; the area round the
    // shape then lets the board show through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    painter.setBrush(kColours[index]);
    // Index 2 gets a square so that it differs from the discs by shape as well. Both shapes are
    // centred in the 64 pixels: 10 + 44 + 10 for the square, 6 + 52 + 6 for the disc, which leaves
    // room for the 2-pixel outline.
    if (index == 2) {
        painter.drawRect(QRectF(10, 10, 44, 44));
    } else {
        painter.drawEllipse(QRectF(6, 6, 52, 52));
    }
    return image;
}

}  // namespace

// The members are set up in the order the header declares them, not the order of this list, and
// the chain depends on it: prompter_ reads ownPrompter_, host_ takes *prompter_, game_ takes host_
// and classic_ takes game_. A prompter passed in stays the caller's and must outlive the window;
// without one the window makes and owns a QtPrompter.
MainWindow::MainWindow(const QString& appPath, Prompter* prompter, const QString& userFolder,
                       bool installed, QWidget* parent)
    : QMainWindow(parent),
      paths_(appPath.toStdString(), userFolder.toStdString(), installed),
      ownPrompter_(prompter ? nullptr : std::make_unique<QtPrompter>(this)),
      prompter_(prompter ? prompter : ownPrompter_.get()),
      host_(*this, *prompter_),
      game_(&host_),
      classic_(game_),
      // Half the searcher's default table: the whole game stays under 100 MiB at Master.
      thinker_(std::make_unique<ComputerThinker>(search::kDefaultTableBytes / 2)) {
    MsgForm::SetHomeWindow(this);
    // A person sits at this board: turns are kept, the King wins on a corner, repeats draw.
    game_.SetPlayMode(PlayMode::PersonAtBoard);
    // Whatever "all.col" holds, the windows never take their colours from an empty table.
    files::FillBuiltInScheme(schemeColours_);
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setInterval(4000);
    // The text is cleared before the refresh, so the status line is worked out again without the
    // notice once the 4 seconds are over.
    connect(noticeTimer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        RefreshStatusLine();
    });
    BuildWindow();
    // Settings survive every normal end: the close box, Exit, a logout that ends the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        // Until Startup has finished, settings_ may hold nothing but defaults, and writing them
        // would replace the player's own file. A failure stays silent because the session is
        // ending.
        if (started_) WriteSettings(false);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Covers an end that did not pass through closeEvent. settingsWritten_ holds the result of
        // the latest write, so a write that failed is tried once more here.
        if (started_ && !settingsWritten_) WriteSettings(false);
    });
}

// The dialogs are children of this window, and Qt would delete them only in the base class
// destructor, when the members they refer to are already gone. A dialog that was not opened is a
// null pointer, which delete accepts.
MainWindow::~MainWindow() {
    // The dialogs hold references into this window's members: they go first.
    delete options_;
    delete aboutForm_;
    // movesLog_ is declared after game_ and so is destroyed before it; the game must let go of
    // that pointer first.
    game_.SetRecorder(nullptr);
    game_.SetHost(nullptr);
}

QString MainWindow::ToQ(const std::string& text) const {
    return QString::fromStdString(text);
}

std::string MainWindow::ConfigPath() const {
    // Read at start-up, where a missing file is written at once, and written at exit.
    return paths_.PrepareWritablePath(files::kConfigFileName);
}

// No name with a line break may become a setting: the configuration holds one name a line.
bool MainWindow::RefuseLineBreak(const QString& path) {
    if (!files::HasLineBreak(path.toStdString())) return false;
    QString shown = path;
    // The breaks are spelt out so the message keeps the name on one line: a name of "a", a line
    // feed and "b" is shown as a\nb.
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    host_.MsgboxA("File name:\n" + shown.toStdString() + "\nholds a line break and cannot be used",
                  "vbexclamation+vbok");
    return true;
}

// ---- Start-up and exit ---------------------------------------------------------------------

bool MainWindow::Startup() {
    game_.SetAutoReply(true);
    autoReplyBox()->setChecked(true);
    // These defaults are set before ReadConfig is handed settings_, so they stand when the
    // configuration cannot be read.
    settings_.CellInset = 1;
    settings_.GridStyle = 0;
    symbolFolder_.clear();
    setWindowTitle(QStringLiteral("  %1").arg(kTitle));
    // The message box gets fixed colours first because the messages about all.col can appear
    // before a scheme has been loaded. ApplyColourScheme replaces these colours later.
    MsgForm& box = MsgForm::Instance();
    box.SetCaption(QString::fromLatin1(kTitle));
    box.SetFontName(QStringLiteral("Arial"));
    box.SetFontSize(9);
    box.SetFontBold(false);
    box.SetForeColor(Qt::black);
    box.SetBackColor(QColor(128, 255, 128));
    box.SetButtonColor(QColor(128, 255, 128));

    const std::string allCol = paths_.AppFile("all.col");
    // An empty problem text means the file can be used. Returning false here leaves started_
    // false, so the exit handlers do not write a configuration that was not read.
    if (const std::string problem = files::FileProblem(allCol); !problem.empty()) {
        host_.MsgboxA(problem == files::kNoSuchFile
                          ? "File: all.col is missing\nProgram cannot run without this file"
                          : "File: all.col cannot be read\n" + files::CapitalisedProblem(problem) +
                                "\nProgram cannot run without this file",
                      "vbok+vbcritical");
        return false;
    }
    // Cleared first, so that running Startup again does not list each scheme twice.
    schemeNames_.clear();
    for (const std::string& name : files::SchemeNames(allCol)) schemeNames_ << ToQ(name);

    // Read again when first needed.
    builtInSymbols_ = {};
    settings_.SchemeName = files::kDefaultScheme;
    const std::string configPath = ConfigPath();
    // The callback lets ReadConfig ask whether a named file exists, looked up through paths_ just
    // as it will be when it is opened.
    const files::ConfigResult config = files::ReadConfig(
        configPath, settings_,
        [this](const std::string& path) { return files::FileExists(paths_.Resolve(path)); });
    // An unreadable configuration does not stop the program: the player is told, and start-up goes
    // on with the defaults. The line about the old file is added only when keptAs names one.
    if (config.unreadable) {
        host_.MsgboxA(
            "Configuration file:\n" + configPath +
                "\ncould not be read, the default options are in use\n" +
                files::CapitalisedProblem(config.problem) +
                (config.keptAs.empty() ? "" : "\nThe old file is kept as:\n" + config.keptAs),
            "vbok+vbexclamation");
    }
    // The custom button colour lives in the scheme table's last entry.
    schemeColours_[files::kCustomButtonEntry] = settings_.ButtonColour;
    // The order matters. ApplyColourScheme needs the loaded table, and it stores the window colour
    // in the board's look, from which BuildSymbols takes the background of the counters.
    LoadColourScheme();
    ApplyColourScheme();
    ShowLayoutName();
    BuildSymbols();
    // Read before the layout is loaded, because LoadLayout shows the layout name again and for one
    // of the program's own files that name comes from choices_.
    ReadPlayChoices();
    LoadLayout(settings_.CurrentLayoutPath);
    // The attackers are player 2 and the defenders player 1, so rules where the attackers begin
    // announce player 2, in the attackers' colour.
    const bool attackersFirst = game_.rules().firstToMove == rules::Side::Attackers;
    game_.AddEventLine("  Player" + SignedText(attackersFirst ? 2 : 1) + " to move ...",
                       log_colour::kText,
                       attackersFirst ? log_colour::kAttackers : log_colour::kDefenders);
    // Set last: from here on the exit handlers may write settings_ back.
    started_ = true;
    return true;
}

void MainWindow::ExitProgram() {
    if (!ConfirmExit()) return;
    // Set before close(), because closeEvent runs inside that call and reads the flag to avoid
    // asking "Exit?" a second time.
    exitConfirmed_ = true;
    close();
}

bool MainWindow::ConfirmExit() {
    if (host_.MsgboxA("Exit?", "vbQuestion + vbYesNo") != kAnswerYes) return false;
    host_.ProcessEvents();
    return true;
}

bool MainWindow::WriteSettings(bool sayWhenNot) {
    // Startup put the custom button colour into the scheme table, where it may have changed since;
    // it is copied back so that the configuration gets the current value.
    settings_.ButtonColour = schemeColours_[files::kCustomButtonEntry];
    settingsWritten_ = files::WriteConfig(ConfigPath(), settings_);
    if (!settingsWritten_ && sayWhenNot) {
        host_.MsgboxA(
            "Configuration file:\n" + ConfigPath() + "\ncould not be accessed, options not saved",
            "vbok+vbcritical");
    }
    return settingsWritten_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The question and the write belong to the first close only. Once closing has begun, a further
    // close event goes straight to the shutdown steps, which can be repeated.
    if (!host_.closing()) {
        // The close box asks as Exit does. A close the program asks for itself does not, nor
        // one at the end of the desktop session, which has written the settings already.
        const bool ask = event->spontaneous() && !exitConfirmed_ && !qApp->isSavingSession();
        // A refusal leaves here before anything has been stopped, so the game goes on as it was.
        if (ask && !ConfirmExit()) {
            event->ignore();
            return;
        }
        // Written before BeginClosing, while a failure can still be shown to the player and
        // answered.
        if (started_) WriteSettings(true);
    }
    // From here every pause returns at once and every question answers Cancel, so whatever is
    // under way finishes at once and the program ends.
    host_.BeginClosing();
    thinker_->Abandon();
    classic_.autoGame().Stop();
    // Both are QPointers, which turn null when their window is deleted, so one that has gone in
    // the meantime is skipped.
    if (helpWindow_) helpWindow_->close();
    if (optionsDialog_) optionsDialog_->close();
    event->accept();
    // Ends the event loop even if another window is still open. aboutToQuit follows, and its
    // handler writes again only if the write above failed.
    QCoreApplication::quit();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // While the board is locked, Escape is not used here and goes to the base class like the other
    // keys.
    if (event->key() == Qt::Key_Escape && !BoardLocked()) {
        game_.CancelDrag();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Scheme, symbols, layout name ------------------------------------------------------------

bool MainWindow::LoadColourScheme() {
    // A copy, because the call below is also handed settings_.SchemeName itself; the name asked
    // for stays the same even if that field changes during the load.
    const std::string name = settings_.SchemeName;
    return files::LoadColourScheme(paths_.AppFile(files::kSchemeFileName), name, schemeColours_,
                                   settings_.SchemeName, host_);
}

void MainWindow::ApplyColourScheme() {
    // Has to come before the colours are read: it works on the same table from which ButtonColour
    // is taken two lines on.
    files::ApplyCustomButtonColour(schemeColours_);
    const QColor window = ColourOf(files::WindowColour(schemeColours_));
    const QColor buttons = ColourOf(files::ButtonColour(schemeColours_));
    QWidget* form = centralWidget();
    QPalette formPalette = form->palette();
    formPalette.setColor(QPalette::Window, window);
    form->setPalette(formPalette);
    form->setAutoFillBackground(true);
    // Only some schemes colour the menu bar from here. For the others the menus keep the colour
    // they have, which is why ApplySettings colours them itself.
    if (files::SchemeColoursMenuBar(settings_.SchemeName)) {
        ColourMenus(ColourOf(files::MenuColour(schemeColours_)));
    }
    // findChildren searches the whole tree below the window, so buttons inside panels and child
    // dialogs that exist by now are coloured too.
    for (BoxControl* button : findChildren<BoxControl*>()) button->SetBackColor(buttons);
    // The Button role is set along with Window, since a widget may paint its background from
    // either, depending on its kind and the style.
    for (QWidget* w : std::initializer_list<QWidget*>{check2_, ptot_[0], ptot_[1], layoutName_}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::Button, window);
        w->setPalette(p);
    }
    // The look is fetched, changed and set as a whole, so the symbols, piece colours and grid
    // choices made by BuildSymbols are kept.
    BoardLook look = board_->look();
    look.background = window;
    look.highlight = buttons;
    board_->setLook(look);
    MsgForm& box = MsgForm::Instance();
    box.SetBackColor(window);
    box.SetButtonColor(buttons);
    box.SetSchemeButtonColor(buttons);
    box.SetForeColor(kTextColour);
    eventLog_->SetFColor(log_colour::kText, kTextColour);
    // Piece colour 0 belongs to the defenders and 1 to the attackers, the same order as the
    // counters and symbols.
    eventLog_->SetFColor(log_colour::kDefenders, ColourOf(settings_.PieceColours[0]));
    eventLog_->SetFColor(log_colour::kAttackers, ColourOf(settings_.PieceColours[1]));
    eventLog_->SetFColor(log_colour::kBackground, window);
    eventLog_->SetFColor(log_colour::kWhite, Qt::white);
    eventLog_->SetBackColor(window);
    eventLog_->SetScrollCol(buttons);
    eventLog_->SetFont(ProgramMonoFont(9));
    eventLog_->SetPrintLine(6);
    EventLogChanged();
    eventLog_->UpdateList();
}

void MainWindow::ColourMenus(const QColor& colour) {
    ColourMenuBar(menuBar(), colour);
}

const QImage& MainWindow::BuiltInSymbol(int index) {
    QImage& symbol = builtInSymbols_[index];
    if (symbol.isNull()) {
        symbol = LoadPicture(ToQ(paths_.Resolve(files::kDefaultSymbolFiles[index])));
        if (symbol.isNull()) symbol = DrawnSymbol(index);
    }
    return symbol;
}

void MainWindow::BuildSymbols() {
    BoardLook look = board_->look();
    for (int i = 0; i < 4; ++i) {
        // Both this name and the shipped one go through Resolve before they are compared, so
        // equality means the same resolved file and not just the same text in the settings.
        const std::string file = paths_.Resolve(settings_.SymbolFiles[i]);
        QImage picture = LoadPicture(ToQ(file));
        // The shipped symbol itself: it is not read a second time when it is needed as such.
        if (!picture.isNull() && builtInSymbols_[i].isNull() &&
            file == paths_.Resolve(files::kDefaultSymbolFiles[i])) {
            builtInSymbols_[i] = picture;
        }
        // A symbol that cannot be read falls back to the shipped one for the same index, so the
        // board does not receive a null picture.
        look.symbols[i] = picture.isNull() ? BuiltInSymbol(i) : picture;
        look.pieceColours[i] = ColourOf(settings_.PieceColours[i]);
    }
    look.gridStyle = settings_.GridStyle;
    look.cellInset = settings_.CellInset;
    look.showGridLetters = settings_.ShowGridLetters != 0;
    look.pieceDisplay = settings_.PieceDisplay;
    board_->setLook(look);
    gameOverBanner_->FitToBoard();
    // The counters' pictures: the side's symbol, or its colour.
    const QSize size = p0count_->size();
    for (int side = 0; side < 2; ++side) {
        QLabel* counter = side == 0 ? p0count_ : p1count_;
        const qreal dpr = devicePixelRatioF();
        // The pixmap is made in device pixels and then told its ratio, so drawing still uses the
        // label's own units. A 32 by 32 label at ratio 2 gets 64 by 64 real pixels and stays
        // sharp.
        QPixmap pixmap(size * dpr);
        pixmap.setDevicePixelRatio(dpr);
        // With PieceDisplay 1 the counter is a plain field of the side's colour. Otherwise the
        // window colour is laid down first, and shows wherever the symbol is transparent.
        pixmap.fill(settings_.PieceDisplay == 1 ? look.pieceColours[side] : look.background);
        if (settings_.PieceDisplay != 1) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), look.symbols[side]);
        }
        counter->setPixmap(pixmap);
    }
}

std::string MainWindow::ShownLayoutName() const {
    const std::string& path = settings_.CurrentLayoutPath;
    // Only a program file with a kept name shows that name. Before choices_ has been read, or with
    // no name kept, the label falls back to the name derived from the path.
    if (files::IsProgramLayoutFile(path) && !choices_.layoutName.empty())
        return choices_.layoutName;
    return files::LayoutDisplayName(path);
}

void MainWindow::KeepShownLayoutName(const std::string& name) {
    // Other files need nothing kept, since their shown name follows from the path itself.
    if (!files::IsProgramLayoutFile(settings_.CurrentLayoutPath)) return;
    choices_.layoutName = name;
    SavePlayChoices();
}

void MainWindow::ShowLayoutName() {
    // One of the program's own files shows the name of the layout it stands for.
    const std::string shown = ShownLayoutName();
    // The label may be shortened here, so the tooltip below carries the text in full: the whole
    // path, or the kept name for a program file.
    FitLayoutName();
    layoutName_->setToolTip(ToQ(files::IsProgramLayoutFile(settings_.CurrentLayoutPath)
                                    ? shown
                                    : settings_.CurrentLayoutPath));
}

void MainWindow::FitLayoutName() {
    // Starts from the full name and not from the label's text, which may already be cut; a wider
    // label can therefore show more of it again.
    const QString full = ToQ(ShownLayoutName());
    layoutName_->setText(
        layoutName_->fontMetrics().elidedText(full, Qt::ElideMiddle, layoutName_->width()));
}

bool MainWindow::LoadLayout(const std::string& path) {
    // The label and the capture marks are refreshed whether or not the file could be read; the
    // caller learns the outcome from the result.
    const bool read = files::LoadLayout(game_, settings_, paths_, path);
    ShowLayoutName();
    board_->clearCaptureMarks();
    return read;
}

// ---- The board's mouse -----------------------------------------------------------------------

void MainWindow::OnBoardPressed(Qt::MouseButton button, int row, int col) {
    if (BoardLocked()) return;
    game_.PressOnBoard(ButtonOf(button), row, col);
}

void MainWindow::OnBoardMoved(int row, int col) {
    if (BoardLocked()) return;
    // The game hears of the pointer even off the playing cells. The test after it guards only the
    // cell read-outs, which need a real cell and an enabled board.
    game_.PointerOverBoard(row, col);
    if (!game_.board().IsPlayingCell(row, col) || !game_.BoardEnabled()) return;
    analysisPanel_->ShowCellInfo(game_.ShowCellInfo(row, col), classic_.WeightsText(row, col));
}

void MainWindow::OnBoardReleased(Qt::MouseButton button) {
    if (BoardLocked()) return;
    game_.ReleaseOnBoard(ButtonOf(button));
}

// ---- GameView --------------------------------------------------------------------------------

void MainWindow::BoardChanged() {
    // A layout loaded while editing drops the edit.
    if (editor_ && !game_.editorShowing) editor_->hide();
    board_->clearCaptureMarks();
    board_->update();
    // Another size of board leaves other room for the line over it.
    if (gameOverBanner_) gameOverBanner_->FitToBoard();
}

void MainWindow::CellChanged(int row, int col) {
    board_->updateCell(row, col);
}

void MainWindow::OverlayChanged() {
    board_->update();
    // The overlay and the status line change together, so a repaint of the board alone would leave
    // the old text standing.
    RefreshStatusLine();
}

void MainWindow::MarkCaptured(int row, int col) {
    board_->markCaptured(row, col);
}

void MainWindow::EventLogChanged() {
    eventLogMirror_->Show(game_.eventLog());
}

void MainWindow::AnalysisChanged() {
    analysisPanel_->ShowAnalysis();
}

void MainWindow::PieceCountsChanged(int defenders, int attackers) {
    ptot_[0]->setText(QString::number(defenders));
    ptot_[1]->setText(QString::number(attackers));
}

void MainWindow::HistoryChanged() {
    analysisPanel_->ShowHistory();
    // Undo is offered while the undo list has entries and redo when the game says so, which keeps
    // the two menu items in step with each change of the history.
    undoAction_->setEnabled(!game_.Undo().empty());
    redoAction_->setEnabled(game_.CanRedo());
}

void MainWindow::LayoutLoaded(const std::string& /*path*/) {
    // Every load names its layout at once, a replay's steps included.
    ShowLayoutName();
    // The thinker is told of the new game before a due move is arranged, so a search for the
    // loaded position cannot start ahead of it.
    thinker_->NewGame();
    PlayDueMoveLater();
}

void MainWindow::BoardEnabledChanged(bool enabled) {
    board_->setEnabled(enabled);
}

void MainWindow::GameOverChanged() {
    gameOverBanner_->ShowEnding(game_.Ending(), game_.rules());
    RefreshStatusLine();
}

void MainWindow::RecordingStopped() {
    // Keeps the box from sending its signals while the program unticks it; otherwise the change
    // could be taken for a click by the player. Signals return when the function ends.
    const QSignalBlocker blocker(check2_);
    check2_->setChecked(false);
    // The game has let go of the recorder before telling us.
    movesLog_.reset();
}

// ---- Widgets ---------------------------------------------------------------------------------

QCheckBox* MainWindow::autoReplyBox() const {
    return analysisPanel_->autoReplyBox();
}

QLabel* MainWindow::readOut(int label) const {
    return analysisPanel_->readOut(label);
}

QLabel* MainWindow::gameOverLine() const {
    return gameOverBanner_;
}

QListWidget* MainWindow::list(const QString& name) const {
    return analysisPanel_->list(name);
}

BoxControl* MainWindow::toolButton(const QString& name) const {
    // Searches by object name through all levels below the window and gives null when no button
    // has that name.
    return findChild<BoxControl*>(name);
}

QPushButton* MainWindow::analysisButton(const QString& caption) const {
    return analysisPanel_->button(caption);
}

}  // namespace corvantis::ui
