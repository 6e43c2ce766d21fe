#include "qtdisplay/file_writing.hpp"

#include "common/errors.hpp"
#include "qtdisplay/system_reason.hpp"

#include <QSaveFile>

namespace qtdisplay {
namespace {

// The system may take part of the bytes; the write after it says why it takes no more.
bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0) return false;
        done += wrote;
    }
    return true;
}

} // namespace

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // No Text mode: the bytes, line ends included, go out unchanged. Unbuffered:
    // every byte reaches the system in the write itself, where a failure (no
    // room, a size limit) is seen; a buffer's last flush fails unseen at the
    // commit, which would then put a short file in place of the old one.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes) && file.commit();
    if (written) return;
    const QString reason = russianSystemReason(file.errorString());
    // Nothing committed: the file that was there stays as it was, and none is left where there was none.
    file.cancelWriting();
    throw common::CommandError(
        QString::fromUtf8("Не удалось записать файл «%1»: %2").arg(path, reason).toStdString());
}

} // namespace qtdisplay
