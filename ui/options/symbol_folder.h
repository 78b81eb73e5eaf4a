// The folder of symbol pictures the options dialog lists: its files by a pattern list such as
// "*.ico;*.bmp", and folder names with either separator.
#pragma once

#include <QString>
#include <QStringList>

namespace corvantis::ui {

// The folder with a separator at its end ("/" added unless it ends in "/" or "\").
QString WithSeparator(const QString& folder);
// The folder of a file, up to and including its last "/" or "\"; "" when it has none.
QString FolderOfFile(const QString& path);
// The names of the files in `folder` that match one of the ";"-separated patterns (in any
// letter case), in name order; none when the folder cannot be read.
QStringList MatchingFiles(const QString& folder, const QString& patterns);

}  // namespace corvantis::ui
