/*
 * Splits and completes folder names written with either slash, and lists the files of a folder
 * that match a pattern list.
 */
#include "ui/options/symbol_folder.h"

#include <QDir>

namespace corvantis::ui {

QString WithSeparator(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder;
    return folder + QLatin1Char('/');
}

QString FolderOfFile(const QString& path) {
    const qsizetype at =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // For "C:\pics/a.bmp" the last separator is at 7, giving "C:\pics/".
    return at < 0 ? QString() : path.left(at + 1);
}

QStringList MatchingFiles(const QString& folder, const QString& patterns) {
    // QDir would take an empty name as the current directory and list that.
    if (folder.isEmpty()) return {};
    QString native = folder;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList filters;
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!pattern.trimmed().isEmpty()) filters << pattern.trimmed();
    }
    const QDir dir(native);
    return dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

}  // namespace corvantis::ui
