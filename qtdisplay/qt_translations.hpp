#pragma once

#include <QString>

namespace qtdisplay {

// Qt's own texts (the file dialog, the entries' context menus, the message
// boxes' buttons, the answers to --help) in Russian, the language of the
// programs' own texts in every locale, whatever the regional settings say;
// numbers keep following those. Reads Qt's translations from the folder
// (Qt's translations folder, as installed); without them Qt's texts stay in
// English and the program goes on. Returns whether they were found.
bool installQtTranslations(const QString& folder);

} // namespace qtdisplay
