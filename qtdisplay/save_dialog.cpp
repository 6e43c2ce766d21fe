#include "qtdisplay/save_dialog.hpp"

#include <QFileDialog>
#include <QStringList>

#include <utility>

namespace qtdisplay {
namespace {

// Qt's own dialog looks and behaves the same on every desktop the programs run on.
QString qtSaveFileDialog(QWidget* parent, const QString& caption, const QString& filters, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, QString(), filters, selectedFilter,
                                        QFileDialog::DontUseNativeDialog);
}

SaveFileDialog& saveFileDialog()
{
    static SaveFileDialog dialog = qtSaveFileDialog;
    return dialog;
}

bool endsInSuffix(const QString& path, const FileKind& kind)
{
    return path.endsWith('.' + kind.suffix, Qt::CaseInsensitive);
}

} // namespace

std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& caption, std::span<const FileKind> kinds)
{
    QStringList filters;
    for (const FileKind& kind : kinds) filters << kind.filter;
    QString picked = filters.front();
    const QString path = saveFileDialog()(parent, caption, filters.join(";;"), &picked);
    if (path.isEmpty()) return std::nullopt;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (endsInSuffix(path, kinds[i])) return SaveTarget{path, i};
    }
    // A dialog that reports no filter leaves the first one.
    const qsizetype index = filters.indexOf(picked);
    const std::size_t kind = index < 0 ? 0 : std::size_t(index);
    return SaveTarget{path + '.' + kinds[kind].suffix, kind};
}

SaveFileDialog replaceSaveFileDialog(SaveFileDialog dialog)
{
    return std::exchange(saveFileDialog(), std::move(dialog));
}

} // namespace qtdisplay
