// The options dialog driven through its real controls on a private copy of the program folder:
// what it shows on activation, the scheme preview and what it leaves in the shared colour table,
// the button colour, "Apply", "Exit" and "Default", and the symbol pictures it accepts or refuses.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "files/colour_scheme.h"
#include "tests/ui/modal_helper.h"
#include "tests/ui/support/scripted_prompter.h"
#include "tests/ui/support/ui_test_main.h"
#include "ui/controls/box_control.h"
#include "ui/controls/colour_picker.h"
#include "ui/controls/file_name_dialog.h"
#include "ui/controls/pictures.h"
#include "ui/controls/units.h"
#include "ui/options/options_dialog.h"
#include "ui/options/piece_places.h"

using corvantis::testing::ScriptedPrompter;
using namespace corvantis::ui;
namespace files = corvantis::files;

namespace {

// The main window's part in the loaders' messages: they reach the same prompter.
class PrompterHost : public corvantis::GameHost {
public:
    explicit PrompterHost(ScriptedPrompter& prompter) : prompter_(prompter) {}
    int MsgboxA(const std::string& prompt, const std::string& style) override {
        return prompter_.MsgboxA(QString::fromStdString(prompt), QString::fromStdString(style));
    }
    void ProcessEvents() override { QCoreApplication::processEvents(); }

private:
    ScriptedPrompter& prompter_;
};

// A scheme whose entries 3 and 5 differ between the preview (as written) and the loader
// (derived): entry 2 has parts of 225 and 224, entry 4 parts of 32 and 33.
const char kTestScheme[] =
    "test.col\n0;0;0\n255;255;255\n225;224;100\n1;2;3\n32;33;200\n4;5;6\n"
    "20;20;20\n128;128;128\n255;255;255\n0;0;128\n0;128;0\n128;0;0\n192;192;192\n";

// The dialog on a copy of the shipped files, with the settings and table of a fresh start and
// the main window's services recorded.
class OptionsFixture {
public:
    OptionsFixture() : host_(prompter) {
        const QDir data(QStringLiteral(CORVANTIS_TEST_DATA_DIR));
        for (const QString& name : data.entryList(QDir::Files)) {
            QFile::copy(data.filePath(name), dir_.filePath(name));
        }
        QFile allCol(file(QStringLiteral("all.col")));
        if (allCol.open(QIODevice::Append)) allCol.write(kTestScheme);
        allCol.close();
        paths_ = files::ProgramPaths(dir_.path().toStdString());
        settings.PieceColours = files::kDefaultPieceColours;
        Load(files::kDefaultScheme);
        QStringList names;
        for (const std::string& name : files::SchemeNames(paths_.AppFile(files::kSchemeFileName))) {
            names << QString::fromStdString(name);
        }
        for (int kind = 0; kind < 4; ++kind) {
            builtIn[kind] = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
            builtIn[kind].fill(BasicColour(9 + kind));
        }
        context_ = std::make_unique<OptionsContext>(
            OptionsContext{settings, table, paths_, names, host_, prompter, symbolFolder, builtIn,
                           [this] {
                               ++triggers;
                               Load(settings.SchemeName);
                           },
                           [this](const QColor& colour) { menuColours << colour; },
                           [this](bool lock) { locks << lock; }});
        dialog = std::make_unique<OptionsDialog>(*context_);
    }

    // What the main window's trigger does with the scheme.
    void Load(const std::string& name) {
        files::LoadColourScheme(paths_.AppFile(files::kSchemeFileName), name, table,
                                settings.SchemeName, host_);
    }

    void Show() {
        dialog->ShowSymbolFolder();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void Reshow() {
        dialog->hide();
        Show();
    }

    QString file(const QString& name) const { return dir_.filePath(name); }
    QString appFolder() const { return QString::fromStdString(paths_.AppPath()); }

    void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button, {}, widget->rect().center());
    }
    void ClickFile(const QString& name) {
        QListWidget* list = dialog->fileList();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }
    void ClickBrowse() { Click(dialog->fileButton()->findChild<QPushButton*>()); }
    // A click on an entry of the scheme box's list.
    void PickScheme(const QString& name) {
        QComboBox* box = dialog->schemeBox();
        const int index = box->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        box->showPopup();
        QAbstractItemView* view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(index, 0)).center());
        QTRY_VERIFY(!view->isVisible());
    }
    // As the keyboard types: into the box, which hands the keys on to its line.
    void TypeScheme(const QString& text) {
        QComboBox* box = dialog->schemeBox();
        box->lineEdit()->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString Caption() const { return dialog->schemeFrame()->title(); }

    ScriptedPrompter prompter;
    files::Settings settings;
    files::SchemeColours table{};
    QString symbolFolder;
    std::array<QImage, 4> builtIn;
    int triggers = 0;
    QList<QColor> menuColours;
    QList<bool> locks;
    std::unique_ptr<OptionsDialog> dialog;

private:
    QTemporaryDir dir_;
    files::ProgramPaths paths_;
    PrompterHost host_;
    std::unique_ptr<OptionsContext> context_;
};

QColor Entry(const files::SchemeColours& table, int entry) {
    return ColourOf(table[entry]);
}

bool SymbolsShown(const OptionsDialog& dialog) {
    for (int kind = 0; kind < 4; ++kind) {
        if (!dialog.symbolPlace(kind)->isVisible() || dialog.swatch(kind)->isVisible())
            return false;
    }
    return dialog.pickedSymbol()->isVisible() && !dialog.pickedSwatch()->isVisible();
}

bool ColoursShown(const OptionsDialog& dialog) {
    for (int kind = 0; kind < 4; ++kind) {
        if (dialog.symbolPlace(kind)->isVisible() || !dialog.swatch(kind)->isVisible())
            return false;
    }
    return !dialog.pickedSymbol()->isVisible() && dialog.pickedSwatch()->isVisible();
}

QList<QColor> SwatchColours(const OptionsDialog& dialog) {
    QList<QColor> colours;
    for (int kind = 0; kind < 4; ++kind) colours << dialog.swatch(kind)->Colour();
    return colours;
}

QList<QColor> ColoursOf(const std::array<std::int32_t, 4>& values) {
    QList<QColor> colours;
    for (std::int32_t value : values) colours << ColourOf(value);
    return colours;
}

// A bitmap file header and information header that claim a picture of `side` × `side` pixels,
// with no pixels after them.
QByteArray BitmapHeaderOnly(int side) {
    QByteArray bytes(54, '\0');
    auto put = [&bytes](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<quint32>(side), 4);
    put(22, static_cast<quint32>(side), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bytes;
}

// The check sum of PNG chunks.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// The signature and the header chunk of a PNG picture of that size, a little data and its end.
QByteArray PngHeaderOnly(quint32 side) {
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&bytes](const QByteArray& type, const QByteArray& data) {
        QByteArray length(4, '\0');
        qToBigEndian(static_cast<quint32>(data.size()), length.data());
        QByteArray crc(4, '\0');
        qToBigEndian(Crc32(type + data), crc.data());
        bytes += length + type + data + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian(side, header.data());
    qToBigEndian(side, header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // red, green, blue
    chunk("IHDR", header);
    // A few compressed bytes: without pixel data the reader does not take the file at all.
    chunk("IDAT", QByteArray("\x78\x9c\x63\x60\x60\x60\x00\x00\x00\x04\x00\x01", 12));
    chunk("IEND", {});
    return bytes;
}

// A GIF header and one image descriptor of that size, without pixels.
QByteArray GifHeaderOnly(quint16 side) {
    QByteArray bytes("GIF89a");
    QByteArray size(4, '\0');
    qToLittleEndian(side, size.data());
    qToLittleEndian(side, size.data() + 2);
    bytes +=
        size + QByteArray("\0\0\0,\0\0\0\0", 8) + size + QByteArray("\0\x02\x02\x44\x01\0;", 7);
    return bytes;
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each showing starts from the settings; the symbol places show their files' pictures, or
    // the built-in one where a file is missing.
    void activationShowsTheSettings() {
        OptionsFixture f;
        f.settings.SchemeName = "classic.col";
        f.settings.GridStyle = 2;
        f.settings.ShowGridLetters = 0;
        f.settings.PieceDisplay = 0;
        f.settings.SymbolFiles[1] = "missing.ico";
        f.Show();
        OptionsDialog& d = *f.dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Corvantis Options"));
        QCOMPARE(d.schemeBox()->currentText(), QStringLiteral("classic"));
        QVERIFY(d.gridStyleOption(2)->isChecked());
        QVERIFY(!d.gridLettersBox()->isChecked());
        QVERIFY(d.symbolsOption()->isChecked());
        QVERIFY(SymbolsShown(d));
        QCOMPARE(d.symbolPlace(0)->Tag(), QStringLiteral("player00.ico"));
        QCOMPARE(d.symbolPlace(0)->toolTip(), QStringLiteral("player00.ico"));
        QCOMPARE(d.symbolPlace(0)->Picture(), LoadPicture(f.file(QStringLiteral("player00.ico"))));
        QCOMPARE(d.symbolPlace(1)->Tag(), QStringLiteral("missing.ico"));
        QCOMPARE(d.symbolPlace(1)->Picture(), f.builtIn[1]);
        // Window colour for the window and its parts, button colour for the buttons and, on
        // activation, for the scheme box.
        QCOMPARE(d.palette().color(QPalette::Window), Entry(f.table, 2));
        QCOMPARE(d.pieceFrame(3)->palette().color(QPalette::Window), Entry(f.table, 2));
        QCOMPARE(d.fileList()->palette().color(QPalette::Base), Entry(f.table, 2));
        QCOMPARE(d.picker()->BackColor(), Entry(f.table, 2));
        QCOMPARE(d.applyButton()->BackColor(), Entry(f.table, 4));
        QCOMPARE(d.fileButton()->BackColor(), Entry(f.table, 4));
        QCOMPARE(d.schemeBox()->palette().color(QPalette::Base), Entry(f.table, 4));

        // Choices left unapplied are replaced by the settings at the next showing.
        f.Click(d.coloursOption());
        f.Click(d.gridStyleOption(0));
        QVERIFY(ColoursShown(d));
        f.settings.PieceDisplay = 1;
        f.settings.PieceColours[0] = Rgb(1, 2, 3);
        f.Reshow();
        QVERIFY(d.coloursOption()->isChecked());
        QVERIFY(ColoursShown(d));
        QVERIFY(d.gridStyleOption(2)->isChecked());
        QCOMPARE(SwatchColours(d), ColoursOf(f.settings.PieceColours));
        QCOMPARE(d.symbolPlace(0)->toolTip(), QString());
        f.Click(d.symbolsOption());
        QVERIFY(SymbolsShown(d));
        QCOMPARE(f.triggers, 0);
    }

    // The preview takes the file's lines as they stand; applying the same scheme derives
    // entries 3 and 5 (257 becomes 254, 256 counts as 255, a part below 33 - 32 becomes 8).
    void previewTakesTheFileLinesAndApplyDerives() {
        OptionsFixture f;
        f.Show();
        f.PickScheme(QStringLiteral("test"));
        QCOMPARE(Entry(f.table, 2), QColor(225, 224, 100));
        QCOMPARE(Entry(f.table, 3), QColor(1, 2, 3));
        QCOMPARE(Entry(f.table, 5), QColor(4, 5, 6));
        QCOMPARE(f.table[13], f.table[4]);
        QCOMPARE(f.dialog->picker()->SchemeColor(), QColor(225, 224, 100));
        QCOMPARE(f.Caption(), QStringLiteral("Colour Scheme: test"));
        QCOMPARE(f.dialog->palette().color(QPalette::Window), QColor(225, 224, 100));
        QCOMPARE(f.dialog->schemeBox()->palette().color(QPalette::Base), QColor(225, 224, 100));
        QCOMPARE(f.settings.SchemeName, std::string("xp.col"));
        QCOMPARE(f.triggers, 0);

        f.Click(f.dialog->applyButton());
        QCOMPARE(f.settings.SchemeName, std::string("test.col"));
        QCOMPARE(f.triggers, 1);
        QCOMPARE(Entry(f.table, 3), QColor(254, 255, 132));
        QCOMPARE(Entry(f.table, 5), QColor(8, 1, 168));
        // The menu bar takes the previewed colour before the trigger reloads the scheme.
        QCOMPARE(f.menuColours, QList<QColor>{QColor(1, 2, 3)});
        QCOMPARE(f.locks, QList<bool>{false});
        QCOMPARE(f.Caption(), QStringLiteral("Colour Scheme: test"));
        QVERIFY(f.dialog->isVisible());
    }

    // "Exit" applies nothing, but the previewed colours stay in the table the windows share.
    void exitAfterAPreviewLeavesThePreviewedColours() {
        OptionsFixture f;
        f.Show();
        f.PickScheme(QStringLiteral("classic"));
        const files::SchemeColours previewed = f.table;
        f.Click(f.dialog->exitButton());
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(f.table, previewed);
        QCOMPARE(Entry(f.table, 2), QColor(212, 208, 200));
        QCOMPARE(f.settings.SchemeName, std::string("xp.col"));
        QCOMPARE(f.triggers, 0);
        QVERIFY(f.menuColours.isEmpty());
    }

    void typedDefaultPreviewsTheBuiltInScheme_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower case") << "default";
        QTest::newRow("mixed case") << "Default";
    }
    void typedDefaultPreviewsTheBuiltInScheme() {
        QFETCH(QString, typed);
        OptionsFixture f;
        f.Show();
        f.TypeScheme(typed);
        const QColor pink(255, 192, 192);
        QCOMPARE(Entry(f.table, 2), pink);
        QCOMPARE(Entry(f.table, 4), pink);
        QCOMPARE(f.table[3], 0);
        QCOMPARE(f.dialog->picker()->SchemeColor(), pink);
        QVERIFY(f.prompter.messages.empty());
        // Enter previews only: no button of the dialog is pressed with it.
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.prompter.fileQuestions.isEmpty());
        QCOMPARE(f.triggers, 0);
        QCOMPARE(f.dialog->palette().color(QPalette::Window), pink);

        // Applied, the scheme's own colours (the shades every applied scheme derives) are the
        // dialog's too.
        f.Click(f.dialog->applyButton());
        QCOMPARE(f.triggers, 1);
        QCOMPARE(f.dialog->palette().color(QPalette::Window), Entry(f.table, 2));
        QCOMPARE(f.Caption(), QStringLiteral("Colour Scheme: ") + typed);
    }

    // A missing scheme is reported on preview and again on applying; the preview falls back to
    // the built-in name, the loader to "xp.col", and neither touches the table.
    void missingSchemeIsReportedOnPreviewAndOnApply() {
        OptionsFixture f;
        f.Show();
        const files::SchemeColours before = f.table;
        f.TypeScheme(QStringLiteral("nosuch"));
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].prompt,
                 QStringLiteral("Colour Scheme: nosuch.col not found"));
        QCOMPARE(f.prompter.messages[0].style, QStringLiteral("vbok+vbcritical"));
        QCOMPARE(f.settings.SchemeName, std::string("default.col"));
        QCOMPARE(f.dialog->picker()->SchemeColor(), QColor(0, 0, 0));
        for (int entry = 0; entry < 13; ++entry) QCOMPARE(f.table[entry], before[entry]);

        f.Click(f.dialog->applyButton());
        QCOMPARE(f.prompter.messages.size(), std::size_t{2});
        QCOMPARE(f.prompter.messages[1].prompt,
                 QStringLiteral("Colour Scheme: nosuch.col not found"));
        QCOMPARE(f.settings.SchemeName, std::string("xp.col"));
        QCOMPARE(f.Caption(), QStringLiteral("Colour Scheme: xp"));
        for (int entry = 0; entry < 13; ++entry) QCOMPARE(f.table[entry], before[entry]);
    }

    void adjustButtonColour_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("left darkens, not below 10") << Qt::LeftButton << QColor(10, 90, 240);
        QTest::newRow("right lightens, not above 255") << Qt::RightButton << QColor(25, 110, 255);
        QTest::newRow("middle keeps the colour") << Qt::MiddleButton << QColor(15, 100, 250);
    }
    void adjustButtonColour() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QColor, expected);
        OptionsFixture f;
        f.Show();
        f.table[4] = Rgb(15, 100, 250);
        f.Click(f.dialog->adjustButton(), button);
        QCOMPARE(Entry(f.table, 4), expected);
        QCOMPARE(Entry(f.table, 13), expected);
        QCOMPARE(f.dialog->adjustButton()->BackColor(), expected);
        QCOMPARE(f.dialog->defaultButton()->BackColor(), expected);
        QCOMPARE(f.dialog->fileButton()->BackColor(), expected);
        // Recolouring gives the scheme box the window colour.
        QCOMPARE(f.dialog->schemeBox()->palette().color(QPalette::Base), Entry(f.table, 2));
        QCOMPARE(f.triggers, 0);
    }

    void applyWithAnEmptySchemeTextKeepsTheScheme() {
        OptionsFixture f;
        f.settings.SchemeName = "classic.col";
        f.Show();
        f.dialog->schemeBox()->lineEdit()->clear();
        f.Click(f.dialog->applyButton());
        QCOMPARE(f.settings.SchemeName, std::string("classic.col"));
        QCOMPARE(f.triggers, 1);
        QCOMPARE(f.Caption(), QStringLiteral("Colour Scheme: classic"));
        QVERIFY(f.prompter.messages.empty());
    }

    // In the "Symbols" view "Apply" stores the four places' files, wherever they were picked;
    // in the "Colours" view the swatches' colours.
    void applyStoresTheChoicesOfEitherView() {
        OptionsFixture f;
        QDir(f.file({})).mkdir(QStringLiteral("pics"));
        const QString other = f.file(QStringLiteral("pics/tower.ico"));
        QVERIFY(QFile::copy(f.file(QStringLiteral("home0.ico")), other));
        QFile notes(f.file(QStringLiteral("pics/notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        f.Show();
        OptionsDialog& d = *f.dialog;
        // Nothing picked yet: a release on a place keeps its symbol.
        f.Click(d.symbolPlace(0));
        QCOMPARE(d.symbolPlace(0)->Tag(), QStringLiteral("player00.ico"));

        f.ClickFile(QStringLiteral("king0.ico"));
        const QString king = f.appFolder() + QStringLiteral("king0.ico");
        QCOMPARE(d.pickedSymbol()->Tag(), king);
        f.Click(d.symbolPlace(1));
        QCOMPARE(d.symbolPlace(1)->Picture(), d.pickedSymbol()->Picture());

        const QString current = QDir::currentPath();
        f.prompter.files << other;
        f.ClickBrowse();
        QCOMPARE(f.prompter.fileQuestions, QStringList{"Select an graphics file to load / OPEN"});
        QCOMPARE(QDir::currentPath(), current);
        QCOMPARE(f.symbolFolder, f.file(QStringLiteral("pics/")));
        QCOMPARE(d.fileList()->count(), 1);
        QCOMPARE(d.fileList()->item(0)->text(), QStringLiteral("tower.ico"));
        f.Click(d.symbolPlace(3));
        f.Click(d.gridStyleOption(1));
        f.Click(d.gridLettersBox());
        f.Click(d.applyButton());
        const std::array<std::string, 4> symbols = {"player00.ico", king.toStdString(), "home0.ico",
                                                    other.toStdString()};
        QCOMPARE(f.settings.SymbolFiles, symbols);
        QCOMPARE(f.settings.PieceDisplay, 0);
        QCOMPARE(f.settings.GridStyle, 1);
        QCOMPARE(f.settings.ShowGridLetters, 1);

        f.Click(d.coloursOption());
        d.picker()->SetSchemeColor(QColor(10, 20, 30));
        f.Click(d.swatch(2));
        f.Click(d.applyButton());
        QCOMPARE(f.settings.PieceDisplay, 1);
        QCOMPARE(ColourOf(f.settings.PieceColours[2]), QColor(10, 20, 30));
        QCOMPARE(f.settings.PieceColours[0], files::kDefaultPieceColours[0]);
        QCOMPARE(f.settings.SymbolFiles, symbols);
        QCOMPARE(f.triggers, 2);
    }

    // "Default" changes the dialog only; "Apply" then stores what it shows.
    void defaultResetsTheDialogOnly() {
        OptionsFixture f;
        f.settings.SchemeName = "classic.col";
        f.Load(f.settings.SchemeName);
        f.settings.GridStyle = 2;
        f.settings.ShowGridLetters = 0;
        f.settings.PieceDisplay = 0;
        f.settings.PieceColours = {Rgb(1, 1, 1), Rgb(2, 2, 2), Rgb(3, 3, 3), Rgb(4, 4, 4)};
        f.Show();
        const files::Settings before = f.settings;
        OptionsDialog& d = *f.dialog;
        f.Click(d.defaultButton());
        QCOMPARE(d.schemeBox()->currentText(), QStringLiteral("xp"));
        QCOMPARE(f.Caption(), QStringLiteral("Colour Scheme: xp"));
        QCOMPARE(Entry(f.table, 2), QColor(236, 233, 216));
        QCOMPARE(d.picker()->SchemeColor(), QColor(236, 233, 216));
        QVERIFY(d.gridStyleOption(0)->isChecked());
        QVERIFY(d.gridLettersBox()->isChecked());
        QVERIFY(d.coloursOption()->isChecked());
        QVERIFY(ColoursShown(d));
        QCOMPARE(SwatchColours(d), (QList<QColor>{QColor(0, 128, 0), QColor(128, 0, 0),
                                                  QColor(128, 128, 128), QColor(0, 0, 0)}));
        QVERIFY(f.settings == before);
        QCOMPARE(f.triggers, 0);
        QVERIFY(f.menuColours.isEmpty());
        QVERIFY(f.locks.isEmpty());

        f.Click(d.applyButton());
        QCOMPARE(f.settings.SchemeName, std::string("xp.col"));
        QCOMPARE(f.settings.GridStyle, 0);
        QCOMPARE(f.settings.ShowGridLetters, 1);
        QCOMPARE(f.settings.PieceDisplay, 1);
        QCOMPARE(f.settings.PieceColours, files::kDefaultPieceColours);
        QCOMPARE(f.triggers, 1);
    }

    void unreadablePicturesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text named as an icon")
            << "notes.ico" << QByteArray("not a picture\n") << "not a picture that can be read";
        QTest::newRow("empty bitmap")
            << "empty.bmp" << QByteArray() << "not a picture that can be read";
        QTest::newRow("truncated JPEG")
            << "cut.jpg" << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)
            << "not a picture that can be read";
        QTest::newRow("bitmap over the size limit")
            << "large.bmp" << BitmapHeaderOnly(5000) << "too large";
        QTest::newRow("bitmap of absurd size")
            << "huge.bmp" << BitmapHeaderOnly(60000) << "cannot be used";
        // Headers claiming 50000 x 50000 pixels: an area beyond 32 bits is still too large.
        QTest::newRow("PNG of 50000 by 50000") << "vast.bmp" << PngHeaderOnly(50000) << "too large";
        QTest::newRow("GIF of 50000 by 50000") << "vast.gif" << GifHeaderOnly(50000) << "too large";
        QFile king(QStringLiteral(CORVANTIS_TEST_DATA_DIR "/king0.ico"));
        king.open(QIODevice::ReadOnly);
        // A good picture whose name the configuration could not keep.
        QTest::newRow("name with a line break")
            << "king\ntwo.ico" << king.readAll() << "line break";
        QTest::newRow("metafile") << "drawing.wmf" << QByteArray("\xD7\xCD\xC6\x9A", 4)
                                  << "metafiles";
    }
    void unreadablePicturesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        OptionsFixture f;
        QFile bad(f.file(name));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(content);
        bad.close();
        f.Show();
        OptionsDialog& d = *f.dialog;
        f.ClickFile(QStringLiteral("king0.ico"));
        const QString kept = d.pickedSymbol()->Tag();
        const QImage keptPicture = d.pickedSymbol()->Picture();
        f.ClickFile(name);
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        const auto& notice = f.prompter.messages.front();
        QCOMPARE(notice.style, QStringLiteral("vbexclamation+vbok"));
        QVERIFY2(notice.prompt.contains(f.appFolder() + name), qPrintable(notice.prompt));
        QVERIFY2(notice.prompt.contains(reason), qPrintable(notice.prompt));
        QCOMPARE(d.pickedSymbol()->Tag(), kept);
        QCOMPARE(d.pickedSymbol()->Picture(), keptPicture);
        // The same file through the browse button is refused alike.
        f.prompter.files << f.file(name);
        f.ClickBrowse();
        QCOMPARE(f.prompter.messages.size(), std::size_t{2});
        QCOMPARE(d.pickedSymbol()->Tag(), kept);
    }

    // Coming back from its own notice keeps the choices being made; coming back from a message
    // of the scheme loader shows the settings again.
    void frontAgainAfterAMessage() {
        OptionsFixture f;
        QFile bad(f.file(QStringLiteral("bad.gif")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.close();
        f.Show();
        OptionsDialog& d = *f.dialog;
        QTRY_VERIFY(d.isActiveWindow());
        // Each message takes the front for a moment.
        QWidget other;
        f.prompter.onMessage = [&other](const QString&) {
            other.show();
            other.activateWindow();
            QTRY_VERIFY(other.isActiveWindow());
            other.hide();
        };
        auto backToFront = [&d] {
            d.activateWindow();
            QTRY_VERIFY(d.isActiveWindow());
        };
        f.ClickFile(QStringLiteral("king0.ico"));
        f.Click(d.symbolPlace(0));
        f.Click(d.gridStyleOption(1));
        f.ClickFile(QStringLiteral("bad.gif"));
        backToFront();
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(d.symbolPlace(0)->Tag(), f.appFolder() + QStringLiteral("king0.ico"));
        QVERIFY(d.gridStyleOption(1)->isChecked());

        f.TypeScheme(QStringLiteral("nosuch"));
        backToFront();
        QCOMPARE(f.prompter.messages.size(), std::size_t{2});
        QCOMPARE(d.schemeBox()->currentText(), QStringLiteral("default"));
        QCOMPARE(d.symbolPlace(0)->Tag(), QStringLiteral("player00.ico"));
        QVERIFY(d.gridStyleOption(0)->isChecked());
    }

    // "Options" shows the one dialog modally on the symbol folder, every time from the
    // settings, and unlocks the main window's drawing when it closes.
    void runShowsTheDialogModally() {
        OptionsFixture f;
        QFile upper(f.file(QStringLiteral("UPPER.ICO")));
        QVERIFY(QFile::copy(f.file(QStringLiteral("king0.ico")), upper.fileName()));
        OptionsDialog* d = f.dialog.get();
        QStringList listed;
        test::WhenShown(d, [&] {
            QCOMPARE(QApplication::activeModalWidget(), d);
            for (int i = 0; i < d->fileList()->count(); ++i)
                listed << d->fileList()->item(i)->text();
            f.Click(d->gridStyleOption(1));
            f.Click(d->exitButton());
        });
        QCOMPARE(d->Run(), int(QDialog::Rejected));
        QCOMPARE(f.symbolFolder, f.appFolder());
        QCOMPARE(listed, (QStringList{"home0.ico", "king0.ico", "player00.ico", "player10.ico",
                                      "UPPER.ICO"}));
        QCOMPARE(f.locks, QList<bool>{false});
        QCOMPARE(f.settings.GridStyle, 0);

        bool flatAgain = false;
        test::WhenShown(d, [&] {
            flatAgain = d->gridStyleOption(0)->isChecked();
            d->reject();
        });
        d->Run();
        QVERIFY(flatAgain);
        QCOMPARE(f.locks, (QList<bool>{false, false}));
    }
};

CORVANTIS_UI_TEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
