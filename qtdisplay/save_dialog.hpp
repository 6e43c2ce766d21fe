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

// Asks in Qt's own dialog, over the given window, for a file to save into.
// A name that ends in an offered suffix is of that kind, whatever filter is
// picked; any other name is of the picked kind and gets its suffix. None when
// the user cancels.
std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& caption, std::span<const FileKind> kinds);

// The dialog as QFileDialog::getSaveFileName takes it: the chosen path, empty
// when cancelled, with the picked filter in selectedFilter.
using SaveFileDialog =
    std::function<QString(QWidget* parent, const QString& caption, const QString& filters, QString* selectedFilter)>;

// Puts another dialog in its place, so that tests answer it themselves;
// returns the one it replaces.
SaveFileDialog replaceSaveFileDialog(SaveFileDialog dialog);

} // namespace qtdisplay
