#pragma once

#include <QByteArray>
#include <QString>

namespace qtdisplay {

// Writes the bytes as they are into the file, whole or not at all, as
// common::WholeFile writes it: a failed write leaves what was there, and no
// file where there was none. Throws common::CommandError with the system's
// reason, in Russian, when the file cannot be written.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace qtdisplay
