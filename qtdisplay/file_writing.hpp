#pragma once

#include <QByteArray>
#include <QString>

namespace qtdisplay {

// Writes the bytes as they are into the file, replacing it whole or not at
// all: a failed write leaves what was there, and no file where there was
// none. Throws common::CommandError with the system's reason, in Russian,
// when the file cannot be written.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace qtdisplay
