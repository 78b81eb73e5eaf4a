// The options dialog's symbol choice: the file list of the symbol folder, the browse button,
// the picture just picked, and giving that picture to a kind of piece.
#include <QDir>
#include <QListWidget>

#include "ui/controls/file_name_dialog.h"
#include "ui/controls/pictures.h"
#include "ui/controls/prompter.h"
#include "ui/options/options_dialog.h"
#include "ui/options/piece_places.h"
#include "ui/options/symbol_folder.h"

namespace corvantis::ui {

void OptionsDialog::ShowSymbolFolder() {
    if (context_.symbolFolder.isEmpty()) context_.symbolFolder = AppFolder();
    ListSymbolFolder(listPatterns_);
}

void OptionsDialog::ListSymbolFolder(const QString& patterns) {
    listPatterns_ = patterns;
    file1_->clear();
    file1_->addItems(MatchingFiles(context_.symbolFolder, patterns));
}

void OptionsDialog::FileListReleased(const QString& name) {
    context_.symbolFolder = WithSeparator(context_.symbolFolder);
    ShowPickedSymbol(context_.symbolFolder + name);
}

void OptionsDialog::ChooseSymbolFile() {
    const QString currentFolder = QDir::currentPath();
    ++ownWindowsClosing_;
    const QString chosen = context_.prompter.GetFileName(
        gf1_->title().toString(), gf1_->FileTypes(), gf1_->FileTypesName(), gf1_->DefaultDir(),
        QStringLiteral("OPEN"));
    QDir::setCurrent(currentFolder);
    if (chosen.isEmpty()) return;
    context_.symbolFolder = FolderOfFile(chosen);
    ListSymbolFolder(gf1_->FileTypes());
    ShowPickedSymbol(chosen);
    context_.host.ProcessEvents();
}

// A file that is not a picture this program can show is refused, and the picture picked
// before stays.
bool OptionsDialog::ShowPickedSymbol(const QString& path) {
    QString problem;
    // The configuration keeps one name a line: a name with a line break cannot be kept.
    const bool lineBreak = path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
    if (lineBreak) problem = QStringLiteral("Its name holds a line break.");
    const QImage picture = lineBreak ? QImage() : LoadPicture(path, &problem);
    if (picture.isNull()) {
        ++ownWindowsClosing_;
        context_.prompter.MsgboxA(
            QStringLiteral("File:\n%1\ncannot be used as a symbol.\n%2").arg(path, problem),
            QStringLiteral("vbexclamation+vbok"));
        return false;
    }
    image5_->SetPicture(picture);
    image5_->SetTag(path);
    return true;
}

// Nothing picked yet: the kind keeps its symbol rather than losing it to an empty place.
void OptionsDialog::AssignSymbol(int kind) {
    if (image5_->Tag().isEmpty()) return;
    images_[kind]->SetPicture(image5_->Picture());
    images_[kind]->SetTag(image5_->Tag());
}

}  // namespace corvantis::ui
