#pragma once
// Interface texts are written in Spanish where they are used, marked with
// Qt's tr() (QObject windows) or QCoreApplication::translate("Context", …)
// so lupdate finds them; translations/orlimba_<code>.ts hold the other
// languages (and Spanish's plural forms) and build into the resources as
// ":/i18n/orlimba_<code>.qm". This module picks and installs the active one.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace i18n {

// The interface languages: "es" (the source texts) first, then those with a
// translation built in (the build's ORLIMBA_LANGUAGES: "en", "ca", "pt", "fr").
const QStringList& languages();

// The name of the language `code` written in that language ("Español",
// "English", "Català"…), as its translation file gives it; the code itself
// when it has none.
QString language_name(const QString& code);

// Makes `lang` active when it is one of languages() (exactly), otherwise
// "es", and installs its translations of the program's texts into the running
// application, replacing any installed before. Needs a QCoreApplication for
// the texts to change; the active code is kept in any case.
void set_language(const QString& lang);

// One of languages().
QString get_language();

// The interface language of a system whose locale is `locale`: its language
// when it is one of languages(), otherwise "es".
QString language_of_locale(const QLocale& locale);

// Loads Qt's own translations (qtbase, from Qt's translations folder) for
// `lang` (as set_language reads it) into the running application, replacing
// any loaded before, so Qt's dialogs and message-box buttons speak that
// language; "en" unloads them. Portuguese uses Qt's pt_BR file, the one Qt ships.
// Needs a QCoreApplication. False when the translation file was not found
// (Qt then shows its English texts).
bool load_qt_translations(const QString& lang);

}  // namespace i18n
