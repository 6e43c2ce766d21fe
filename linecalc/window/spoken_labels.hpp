#pragma once

#include <QLabel>
#include <QString>

namespace linecalc {

// A message a screen reader speaks as it reads: a label's text is no part of
// its accessible interface on every platform, its name is.
inline void showMessage(QLabel& label, const QString& message)
{
    label.setText(message);
    label.setAccessibleName(message);
}

// An answer spoken with what it is: "Выбранное сечение: 22,86 × 10,16 мм, 8,2–12,4 ГГц".
inline void showNamed(QLabel& label, const QString& what, const QString& answer)
{
    label.setText(answer);
    label.setAccessibleName(answer.isEmpty() ? what : what + QStringLiteral(": ") + answer);
}

} // namespace linecalc
