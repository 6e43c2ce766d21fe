#include "qtdisplay/file_writing.hpp"

#include "common/errors.hpp"

#include <QSaveFile>

namespace qtdisplay {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // No Text mode: the bytes, line ends included, go out unchanged.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw common::CommandError(
            QString::fromUtf8("Не удалось записать файл «%1»: %2").arg(path, file.errorString()).toStdString());
}

} // namespace qtdisplay
