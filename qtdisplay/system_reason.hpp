#pragma once

#include <QString>

namespace qtdisplay {

// The reason Qt gives for a failed file operation, worded in Russian: Qt words
// only a few system errors itself (through its translations) and hands the
// others on from the C library in the language of the regional settings. Those
// take the C library's Russian wording when the system has a Russian locale to
// read it in; without one they stay as Qt gave them.
QString russianSystemReason(const QString& qtReason);

} // namespace qtdisplay
