#include "qtdisplay/file_writing.hpp"

#include "common/whole_file.hpp"

#include <QFile>

#include <string_view>

namespace qtdisplay {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The name in the file system's encoding, the bytes unchanged, line ends
    // included; a named pipe nobody reads refused, as waiting would freeze the window.
    common::writeWholeFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                           common::PipeWithoutReader::refuse);
}

} // namespace qtdisplay
