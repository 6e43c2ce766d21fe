/*
 * Carries one save question from the offered name to a settled target. The kinds supply both the
 * filter list and the starting path; a replaceable dialog function returns a raw path, which is
 * matched to a kind, given a suffix if it needs one, and only then checked against existing files.
 * Asking writes nothing to the settings: the folder changes only when the caller reports a
 * finished save, so a cancelled dialog leaves it as it was.
 */
#include "qtdisplay/save_dialog.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace qtdisplay {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString lastSaveFolderKey = u"lastSaveFolder"_s;

// Qt's own dialog looks and behaves the same on every desktop the programs run
// on. It does not ask about replacing: the name it returns may still get a
// suffix, and the question is asked about the file that will be written.
QString qtSaveFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filters,
                         QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, start, filters, selectedFilter,
                                        QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
}

SaveFileDialog& saveFileDialog()
{
    // Returned by reference, so a replacement put in here is the dialog that the next question
    // calls.
    static SaveFileDialog dialog = qtSaveFileDialog;
    return dialog;
}

QString startFolder()
{
    const QString remembered = QSettings().value(lastSaveFolderKey).toString();
    // The remembered folder may have been deleted or unmounted since the last run, so it counts
    // only while it is still a directory.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool endsInSuffix(const QString& path, const FileKind& kind)
{
    return path.endsWith('.' + kind.suffix, Qt::CaseInsensitive);
}

SaveTarget targetOf(const QString& path, const QStringList& filters, const QString& picked,
                    std::span<const FileKind> kinds)
{
    // With kinds png and csv and the first filter picked, "a.CSV" stays as it is with kind 1,
    // while "a.txt" becomes "a.txt.png" with kind 0.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (endsInSuffix(path, kinds[i])) return SaveTarget{path, i};
    }
    // A dialog that reports no filter leaves the first one.
    const qsizetype index = filters.indexOf(picked);
    // The filters were listed in the order of the kinds, so a filter's position is also its kind's
    // index.
    const std::size_t kind = index < 0 ? 0 : std::size_t(index);
    return SaveTarget{path + '.' + kinds[kind].suffix, kind};
}

bool mayReplace(QWidget* parent, const QString& caption, const QString& path)
{
    const QString question = u"Файл «%1» уже существует. Заменить его?"_s.arg(QDir::toNativeSeparators(path));
    return QMessageBox::question(parent, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& caption, const QString& offeredName,
                                        std::span<const FileKind> kinds)
{
    QStringList filters;
    for (const FileKind& kind : kinds) filters << kind.filter;
    // At least one kind must be given: front() of an empty list is undefined.
    QString picked = filters.front();
    const QString start = QDir(startFolder()).filePath(offeredName + '.' + kinds.front().suffix);
    const QString path = saveFileDialog()(parent, caption, start, filters.join(";;"), &picked);
    if (path.isEmpty()) return std::nullopt;
    const SaveTarget target = targetOf(path, filters, picked, kinds);
    if (QFileInfo::exists(target.path) && !mayReplace(parent, caption, target.path)) return std::nullopt;
    return target;
}

void rememberSaveFolder(const QString& savedPath)
{
    QSettings().setValue(lastSaveFolderKey, QFileInfo(savedPath).absolutePath());
}

SaveFileDialog replaceSaveFileDialog(SaveFileDialog dialog)
{
    return std::exchange(saveFileDialog(), std::move(dialog));
}

} // namespace qtdisplay
