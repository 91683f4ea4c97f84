#pragma once

// The program speaks the desktop's language where it has a translation
// (LANGUAGE, LC_MESSAGES or LANG, as QLocale::system().uiLanguages() has
// them), and English otherwise. The .qm files lie in the resource folder's
// translations/; English has one too, for its plural forms ("1 person").

#include <QString>

class QCoreApplication;

// Installs the program's and Qt's own translators. Where the environment
// sets a language but no locale for numbers, numbers follow the language.
// Returns the language of the program's translation chosen for the desktop
// ("de", "en"), or empty when there is none.
QString InstallTranslations(QCoreApplication *app);

// The language InstallTranslations chose, in which the shipped examples'
// titles and notes are read too; empty before it ran or without one.
[[nodiscard]] QString TranslationLanguage();

// source translated into the desktop's language from the program's own
// translation, read for this one text: for the moments before the
// application object and its translators exist.
[[nodiscard]] QString TranslationNow(const char *context, const char *source);
