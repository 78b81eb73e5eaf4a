#include "ui/main/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <ctime>

#include "engine/message_style.h"
#include "files/colour_scheme.h"
#include "files/layout_file.h"
#include "files/replay.h"
#include "files/text_file.h"
#include "ui/controls/about_form.h"
#include "ui/controls/box_control.h"
#include "ui/controls/c_list.h"
#include "ui/controls/help_form.h"
#include "ui/controls/menu_colour.h"
#include "ui/controls/msg_form.h"
#include "ui/controls/pictures.h"
#include "ui/controls/units.h"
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
    static const QColor kColours[4] = {QColor(0, 128, 0), QColor(128, 0, 0), QColor(128, 128, 128),
                                       QColor(0, 0, 0)};
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    painter.setBrush(kColours[index]);
    if (index == 2) {
        painter.drawRect(QRectF(10, 10, 44, 44));
    } else {
        painter.drawEllipse(QRectF(6, 6, 52, 52));
    }
    return image;
}

}  // namespace

MainWindow::MainWindow(const QString& appPath, Prompter* prompter, const QString& userFolder,
                       bool installed, QWidget* parent)
    : QMainWindow(parent),
      paths_(appPath.toStdString(), userFolder.toStdString(), installed),
      game_(this),
      ownPrompter_(prompter ? nullptr : std::make_unique<QtPrompter>(this)),
      prompter_(prompter ? prompter : ownPrompter_.get()) {
    MsgForm::SetClosing(false);
    MsgForm::SetHomeWindow(this);
    // Whatever "all.col" holds, the windows never take their colours from an empty table.
    files::FillBuiltInScheme(schemeColours_);
    BuildWindow();
}

MainWindow::~MainWindow() {
    // The dialogs hold references into this window's members: they go first.
    delete form2_;
    delete aboutForm_;
    game_.SetRecorder(nullptr);
    game_.SetHost(nullptr);
}

QString MainWindow::ToQ(const std::string& text) const {
    return QString::fromStdString(text);
}

std::string MainWindow::ConfigPath() const {
    return paths_.WritablePath(files::kConfigFileName);
}

// ---- Start-up and exit ---------------------------------------------------------------------

bool MainWindow::Startup() {
    game_.SetAutoReply(true);
    check1_->setChecked(true);
    settings_.CellInset = 1;
    settings_.GridStyle = 0;
    symbolFolder_.clear();
    setWindowTitle(QStringLiteral("  %1").arg(kTitle));
    MsgForm& box = MsgForm::Instance();
    box.SetCaption(QString::fromLatin1(kTitle));
    box.SetFontName(QStringLiteral("Arial"));
    box.SetFontSize(9);
    box.SetFontBold(false);
    box.SetForeColor(Qt::black);
    box.SetBackColor(QColor(128, 255, 128));
    box.SetButtonColor(QColor(128, 255, 128));

    const std::string allCol = paths_.AppFile("all.col");
    if (!files::FileExists(allCol)) {
        MsgboxA("File: all.col is missing\nProgram cannot run without this file",
                "vbok+vbcritical");
        return false;
    }
    schemeNames_.clear();
    for (const std::string& name : files::SchemeNames(allCol)) schemeNames_ << ToQ(name);

    // Read again when first needed.
    builtInSymbols_ = {};
    settings_.SchemeName = files::kDefaultScheme;
    files::ReadConfig(ConfigPath(), settings_, [this](const std::string& path) {
        return files::FileExists(paths_.Resolve(path));
    });
    // The custom button colour lives in the scheme table's last entry.
    schemeColours_[13] = settings_.ButtonColour;
    LoadColourScheme();
    ApplyColourScheme();
    ShowLayoutName();
    BuildSymbols();
    LoadLayout(settings_.CurrentLayoutPath);
    game_.AddEventLine("  Player" + SignedText(1) + " to move ...", 0, 1);
    return true;
}

void MainWindow::ExitProgram() {
    if (MsgboxA("Exit?", "vbQuestion + vbYesNo") != kAnswerYes) return;
    ProcessEvents();
    settings_.ButtonColour = schemeColours_[13];
    if (!files::WriteConfig(ConfigPath(), settings_)) {
        MsgboxA(
            "Configuration file:\n" + ConfigPath() + "\ncould not be accessed, options not saved",
            "vbok+vbcritical");
    }
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // From here every pause returns at once and every question answers Cancel, so whatever is
    // under way finishes at once and the program ends.
    closing_ = true;
    MsgForm::SetClosing(true);
    game_.StopAutoGame();
    emit closingStarted();
    if (helpWindow_) helpWindow_->close();
    if (optionsDialog_) optionsDialog_->close();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !BoardLocked()) {
        game_.CancelDrag();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Scheme, symbols, layout name ------------------------------------------------------------

bool MainWindow::LoadColourScheme() {
    const std::string name = settings_.SchemeName;
    return files::LoadColourScheme(paths_.AppFile(files::kSchemeFileName), name, schemeColours_,
                                   settings_.SchemeName, *this);
}

void MainWindow::ApplyColourScheme() {
    if (schemeColours_[13] > 0) schemeColours_[4] = schemeColours_[13];
    const QColor window = ColourOf(schemeColours_[2]);
    const QColor buttons = ColourOf(schemeColours_[4]);
    for (QWidget* surface : {centralWidget(), findChild<QWidget*>(QStringLiteral("Form1"))}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, window);
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }
    if (!QString::fromStdString(settings_.SchemeName)
             .toUpper()
             .contains(QStringLiteral("DEFAULT"))) {
        ColourMenus(ColourOf(schemeColours_[3]));
    }
    for (BoxControl* button : findChildren<BoxControl*>()) button->SetBackColor(buttons);
    for (QWidget* w : std::initializer_list<QWidget*>{check2_, ptot_[0], ptot_[1], layoutName_}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::Button, window);
        w->setPalette(p);
    }
    BoardLook look = board_->look();
    look.background = window;
    look.highlight = buttons;
    board_->setLook(look);
    MsgForm& box = MsgForm::Instance();
    box.SetBackColor(window);
    box.SetButtonColor(buttons);
    box.SetSchemeButtonColor(buttons);
    box.SetForeColor(kTextColour);
    eventLog_->SetFColor(0, kTextColour);
    eventLog_->SetFColor(1, ColourOf(settings_.PieceColours[0]));
    eventLog_->SetFColor(2, ColourOf(settings_.PieceColours[1]));
    eventLog_->SetFColor(8, window);
    eventLog_->SetFColor(9, Qt::white);
    eventLog_->SetBackColor(window);
    eventLog_->SetScrollCol(buttons);
    eventLog_->SetFontName(QStringLiteral("Courier New"));
    eventLog_->SetFontSize(9);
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
        const std::string file = paths_.Resolve(settings_.SymbolFiles[i]);
        QImage picture = LoadPicture(ToQ(file));
        // The shipped symbol itself: it is not read a second time when it is needed as such.
        if (!picture.isNull() && builtInSymbols_[i].isNull() &&
            file == paths_.Resolve(files::kDefaultSymbolFiles[i])) {
            builtInSymbols_[i] = picture;
        }
        look.symbols[i] = picture.isNull() ? BuiltInSymbol(i) : picture;
        look.pieceColours[i] = ColourOf(settings_.PieceColours[i]);
    }
    look.gridStyle = settings_.GridStyle;
    look.cellInset = settings_.CellInset;
    look.showGridLetters = settings_.ShowGridLetters != 0;
    look.pieceDisplay = settings_.PieceDisplay;
    board_->setLook(look);
    // The counters' pictures: the side's symbol, or its colour.
    const QSize size = p0count_->size();
    for (int side = 0; side < 2; ++side) {
        QLabel* counter = side == 0 ? p0count_ : p1count_;
        const qreal dpr = devicePixelRatioF();
        QPixmap pixmap(size * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(settings_.PieceDisplay == 1 ? look.pieceColours[side] : look.background);
        if (settings_.PieceDisplay != 1) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), look.symbols[side]);
        }
        counter->setPixmap(pixmap);
    }
}

void MainWindow::ApplySettingsTrigger() {
    LoadColourScheme();
    ApplyColourScheme();
    ColourMenus(ColourOf(schemeColours_[3]));
    BuildSymbols();
    BoardChanged();
}

void MainWindow::ShowLayoutName() {
    layoutName_->setText(ToQ(files::LayoutDisplayName(settings_.CurrentLayoutPath)));
    layoutName_->setToolTip(ToQ(settings_.CurrentLayoutPath));
}

bool MainWindow::LoadLayout(const std::string& path) {
    const bool read = files::LoadLayout(game_, settings_, paths_, path);
    ShowLayoutName();
    board_->clearCaptureMarks();
    return read;
}

// ---- Commands --------------------------------------------------------------------------------

bool MainWindow::BoardLocked() const {
    return game_.Busy() || game_.AutoGameRunning() || replaying_ || showingListedMove_ || closing_;
}

void MainWindow::UndoCommand() {
    if (BoardLocked()) return;
    game_.UndoLastMove();
}

void MainWindow::RedoCommand() {
    if (BoardLocked()) return;
    game_.Redo();
}

void MainWindow::RestoreHistoryCommand(int line) {
    if (BoardLocked() || game_.editorShowing) return;
    game_.RestoreHistoryLine(line);
}

void MainWindow::ResetLayoutCommand() {
    if (BoardLocked() || game_.editorShowing) return;
    if (MsgboxA("Reset layout?", "vbquestion+vbyesno") == kAnswerYes)
        LoadLayout(settings_.CurrentLayoutPath);
}

void MainWindow::LoadLayoutCommand() {
    if (BoardLocked() || game_.editorShowing) return;
    const QString path = prompter_->GetFileName(
        QStringLiteral("Select an input file to load"), QStringLiteral("*.txt"),
        QStringLiteral("Game Files"), ToQ(paths_.AppPath()), QStringLiteral("OPEN"));
    if (path.isEmpty()) return;
    if (LoadLayout(path.toStdString())) {
        MsgboxA("Layout loaded from file:\n" + path.toStdString(), "vbinformation+vbok");
    }
}

void MainWindow::SaveLayoutCommand() {
    if (BoardLocked() || game_.editorShowing) return;
    const QString chosen = prompter_->GetFileName(
        QStringLiteral("Select an output file to save"), QStringLiteral("*.txt"),
        QStringLiteral("Game Files"), ToQ(paths_.AppPath()), QStringLiteral("SAVE"));
    if (chosen.isEmpty()) return;
    std::string path = chosen.toStdString();
    files::AddExtension(path, "txt");
    if (!files::ConfirmOverwrite(game_, path)) return;
    if (files::SaveLayoutFile(game_, path)) {
        MsgboxA("Game saved to file:\n" + path, "vbinformation+vbok");
    } else {
        MsgboxA("Game could not be saved to file:\n" + path, "vbcritical+vbok");
    }
}

void MainWindow::ReplayMovesLog() {
    if (BoardLocked()) return;
    const QString path = prompter_->GetFileName(
        QStringLiteral("Select a MovesLog file to load"), QStringLiteral("*.txt"),
        QStringLiteral("Game Files"), ToQ(paths_.AppPath()), QStringLiteral("OPEN"));
    if (path.isEmpty()) return;
    replaying_ = true;
    files::ReplayMovesLog(game_, settings_, paths_, path.toStdString());
    replaying_ = false;
    ShowLayoutName();
}

void MainWindow::ToggleRecording(bool on) {
    if (game_.editorShowing || BoardLocked()) {
        const QSignalBlocker blocker(check2_);
        check2_->setChecked(game_.Recording());
        return;
    }
    if (on) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        movesLog_ = std::make_unique<files::MovesLogFile>(files::MovesLogFileName(local));
        game_.SetRecorder(movesLog_.get());
        MsgboxA("Start recording moves to file:\n" + movesLog_->FileName(), "vbinformation+vbok");
        return;
    }
    if (!movesLog_) return;
    const std::string name = movesLog_->FileName();
    game_.SaveUndoState();
    game_.SetRecorder(nullptr);
    movesLog_.reset();
    MsgboxA("Recoding of moves stopped, log is in file:\n" + name, "vbinformation+vbok");
}

void MainWindow::ToggleEditor() {
    if (BoardLocked()) return;
    if (!game_.editorShowing) {
        layoutEditor_.Start(game_.board());
        game_.editorShowing = true;
        editor_->setColours(ColourOf(schemeColours_[2]), ColourOf(schemeColours_[4]));
        editor_->show();
        editor_->raise();
        editor_->DrawEditor();
        return;
    }
    if (files::FinishEditing(layoutEditor_, game_, settings_, paths_)) ShowLayoutName();
    editor_->setVisible(game_.editorShowing);
}

void MainWindow::OpenOptions() {
    // "Apply" redraws the board: not while a move is on its way.
    if (BoardLocked()) return;
    if (!form2_) {
        for (int i = 0; i < 4; ++i) BuiltInSymbol(i);
        optionsContext_ = std::make_unique<OptionsContext>(
            OptionsContext{settings_, schemeColours_, paths_, schemeNames_, *this, *prompter_,
                           symbolFolder_, builtInSymbols_, [this] { ApplySettingsTrigger(); },
                           [this](const QColor& colour) { ColourMenus(colour); },
                           [this](bool lock) { setUpdatesEnabled(!lock); }});
        form2_ = new Form2(*optionsContext_, this);
        optionsDialog_ = form2_;
    }
    form2_->Run();
    setUpdatesEnabled(true);
}

void MainWindow::OpenHelp() {
    helpWindow_ = Form4::ShowHelp(ToQ(paths_.AppPath()), this);
}

void MainWindow::OpenAbout() {
    if (!aboutForm_) aboutForm_ = new AboutForm(this);
    aboutForm_->setWindowTitle(QStringLiteral("About %1").arg(kTitle));
    aboutForm_->SetColours(ColourOf(schemeColours_[2]), ColourOf(schemeColours_[4]));
    aboutForm_->exec();
}

// ---- The analysis buttons --------------------------------------------------------------------

void MainWindow::GetAttackerRankCommand() {
    if (BoardLocked()) return;
    game_.GetAttackerRank();
}

void MainWindow::GetDefenderRankCommand() {
    if (BoardLocked()) return;
    game_.GetDefenderRank();
}

void MainWindow::MakeRedAutoMoveCommand() {
    if (BoardLocked()) return;
    game_.MakeRedAutoMove();
}

void MainWindow::MakeGreenAutoMoveCommand() {
    if (BoardLocked()) return;
    game_.MakeGreenAutoMove();
}

void MainWindow::RankOfGreenCommand() {
    if (BoardLocked()) return;
    label3_->setText(ToQ(game_.RankOfGreen()));
}

void MainWindow::RandomMoveCommand(CellCode code) {
    if (BoardLocked()) return;
    game_.RandomMove(code);
}

void MainWindow::RedGreenRandomCommand() {
    if (BoardLocked()) return;
    game_.RedGreenRandom();
}

void MainWindow::AutoGameCommand() {
    // A second press stops the game under way.
    if (game_.AutoGameRunning()) {
        game_.StopAutoGame();
        return;
    }
    if (BoardLocked()) return;
    game_.AutoGame();
}

void MainWindow::PathAroundKingCommand() {
    if (BoardLocked()) return;
    game_.PathAroundKingButton();
}

void MainWindow::CheckKingCaptureCommand() {
    if (BoardLocked()) return;
    game_.CheckKingCaptureButton();
}

void MainWindow::RouteFromKingCommand() {
    if (BoardLocked()) return;
    game_.RouteFromKingButton();
}

// ---- The board's mouse -----------------------------------------------------------------------

void MainWindow::OnBoardPressed(Qt::MouseButton button, int row, int col) {
    if (BoardLocked()) return;
    game_.PressOnBoard(ButtonOf(button), row, col);
}

void MainWindow::OnBoardMoved(int row, int col) {
    if (BoardLocked()) return;
    game_.PointerOverBoard(row, col);
    if (!game_.board().IsPlayingCell(row, col) || !game_.BoardEnabled()) return;
    const CellInfo info = game_.ShowCellInfo(row, col);
    label5_->setText(ToQ(info.label5));
    label1_->setText(ToQ(info.label1));
    label2_->setText(ToQ(info.label2));
    label6_->setText(ToQ(info.label6));
}

void MainWindow::OnBoardReleased(Qt::MouseButton button) {
    if (BoardLocked()) return;
    game_.ReleaseOnBoard(ButtonOf(button));
}

void MainWindow::ShowListedMove(QListWidget* widget, const RankedList<ScoredMove>& list) {
    if (BoardLocked() || !widget->currentItem()) return;
    // The widget mirrors the game's list line for line: the pressed line is its row's entry.
    const auto row = static_cast<std::size_t>(widget->currentRow());
    if (row >= list.size() || widget->currentItem()->text() != ToQ(Text(list[row]))) return;
    const Move move = list[row].move;
    if (!game_.board().IsPlayingCell(move.from.row, move.from.col) ||
        !game_.board().IsPlayingCell(move.to.row, move.to.col))
        return;
    showingListedMove_ = true;
    game_.ShowMoveArrow(move.from.row, move.from.col, move.to.row, move.to.col);
    showingListedMove_ = false;
}

// ---- GameHost --------------------------------------------------------------------------------

void MainWindow::BoardChanged() {
    // A layout loaded while editing drops the edit.
    if (editor_ && !game_.editorShowing) editor_->hide();
    board_->clearCaptureMarks();
    board_->update();
}

void MainWindow::CellChanged(int row, int col) {
    board_->updateCell(row, col);
}

void MainWindow::OverlayChanged() {
    board_->update();
}

void MainWindow::MarkCaptured(int row, int col) {
    board_->markCaptured(row, col);
}

void MainWindow::EventLogChanged() {
    eventLogMirror_->Show(game_.eventLog());
}

void MainWindow::AnalysisChanged() {
    const Analysis& a = game_.analysis();
    MirrorLines(list(QStringLiteral("AttackerMovesRank")), a.attacker.reasons.Lines());
    MirrorLines(list(QStringLiteral("List2A")), a.attacker.moves.Lines());
    MirrorLines(list(QStringLiteral("List1A")), a.attacker.scored.Lines());
    MirrorLines(list(QStringLiteral("List3")), a.attacker.best.Lines());
    MirrorLines(list(QStringLiteral("DefenderMovesRank")), a.defender.reasons.Lines());
    MirrorLines(list(QStringLiteral("List2D")), a.defender.moves.Lines());
    MirrorLines(list(QStringLiteral("List1D")), a.defender.scored.Lines());
    MirrorLines(list(QStringLiteral("List1")), a.randomMoves.Lines());
    label3_->setText(ToQ(a.rankOfGreen));
}

void MainWindow::PieceCountsChanged(int defenders, int attackers) {
    ptot_[0]->setText(QString::number(defenders));
    ptot_[1]->setText(QString::number(attackers));
}

void MainWindow::HistoryChanged() {
    historyMirror_->Show(game_.Undo());
    undoAction_->setEnabled(!game_.Undo().empty());
    redoAction_->setEnabled(game_.CanRedo());
}

void MainWindow::LayoutLoaded(const std::string& /*path*/) {
    // Every load names its layout at once, a replay's steps included.
    ShowLayoutName();
}

void MainWindow::Pause(int milliseconds) {
    if (closing_) return;
    if (pauseHook_) pauseHook_();
    if (closing_) return;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(milliseconds * pauseScale_), &loop, &QEventLoop::quit);
    connect(this, &MainWindow::closingStarted, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindow::ProcessEvents() {
    if (!closing_) QCoreApplication::processEvents();
}

int MainWindow::MsgboxA(const std::string& prompt, const std::string& style) {
    if (closing_) return kAnswerCancel;
    return prompter_->MsgboxA(ToQ(prompt), ToQ(style));
}

void MainWindow::PlainMessage(const std::string& text) {
    if (!closing_) prompter_->PlainMessage(ToQ(text));
}

void MainWindow::SetBusy(bool busy) {
    if (busy) {
        if (busyCursor_++ == 0) QApplication::setOverrideCursor(Qt::BusyCursor);
    } else if (busyCursor_ > 0 && --busyCursor_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::BoardEnabledChanged(bool enabled) {
    board_->setEnabled(enabled);
}

void MainWindow::GameOverChanged() {
    gameOverBanner_->ShowState(game_.GameOver(), game_.KingWasCaptured());
}

void MainWindow::RecordingStopped() {
    const QSignalBlocker blocker(check2_);
    check2_->setChecked(false);
    // The game has let go of the recorder before telling us.
    movesLog_.reset();
}

// ---- Widgets ---------------------------------------------------------------------------------

QLabel* MainWindow::readOut(int label) const {
    switch (label) {
        case 1:
            return label1_;
        case 2:
            return label2_;
        case 5:
            return label5_;
        case 6:
            return label6_;
        default:
            return nullptr;
    }
}

QLabel* MainWindow::gameOverLine() const {
    return gameOverBanner_;
}

QListWidget* MainWindow::list(const QString& name) const {
    return findChild<QListWidget*>(name);
}

BoxControl* MainWindow::toolButton(const QString& name) const {
    return findChild<BoxControl*>(name);
}

QPushButton* MainWindow::analysisButton(const QString& caption) const {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->text() == caption) return button;
    }
    return nullptr;
}

}  // namespace corvantis::ui
