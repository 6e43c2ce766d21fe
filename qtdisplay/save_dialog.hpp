#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace qtdisplay {

// A kind of file the user may save: its filter in the dialog, e.g.
// "PNG (*.png)", and the suffix its names end in.
struct FileKind {
    QString filter;
    QString suffix;
};

// The file the user chose, and which of the offered kinds it is.
struct SaveTarget {
    QString path;
    std::size_t kind;
};

// Asks in Qt's own dialog, over the given window, for a file to save into. It
// opens in the folder of the last save (see rememberSaveFolder), else in the
// user's documents folder, else at home, with the name offered (without
// suffix, e.g. "АЧХ") in the first kind. A name that ends in an offered suffix
// is of that kind, whatever filter is picked; any other name is of the picked
// kind and gets its suffix. A file of that final name that exists already is
// replaced only if the user says so. None when the user cancels or declines.
std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& caption, const QString& offeredName,
                                        std::span<const FileKind> kinds);

// Keeps the folder of a file just saved, across runs, in the program's
// settings, for the next dialog to open in. Nothing else is kept.
void rememberSaveFolder(const QString& savedPath);

// The dialog as QFileDialog::getSaveFileName takes it: it opens at start (a
// folder and a name) and returns the chosen path, empty when cancelled, with
// the picked filter in selectedFilter.
using SaveFileDialog = std::function<QString(QWidget* parent, const QString& caption, const QString& start,
                                             const QString& filters, QString* selectedFilter)>;

// Puts another dialog in its place, so that tests answer it themselves;
// returns the one it replaces.
SaveFileDialog replaceSaveFileDialog(SaveFileDialog dialog);

} // namespace qtdisplay
