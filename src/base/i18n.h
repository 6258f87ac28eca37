#pragma once
// Interface texts are written in Spanish where they are used; tr() turns a
// Spanish source text into the active language. Call it as i18n::tr: inside
// QObject subclasses a bare tr() would find QObject::tr instead.

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace i18n {

// Spanish source text → English, looked up exactly.
extern const std::vector<std::pair<QString, QString>> EN_TRANSLATIONS;

// The text in the active language ("en": its table row, or itself when it has none).
QString tr(const QString& text);

// tr(one) when `count` is exactly 1, otherwise tr(many): both languages use
// the singular for one alone. Placeholders are left for the caller to fill.
QString tr_count(qint64 count, const QString& one, const QString& many);

// Makes "en" active when lang is exactly "en", otherwise "es".
void set_language(const QString& lang);

// "es" or "en".
QString get_language();

// Loads Qt's own translations (qtbase, from Qt's translations folder) for
// `lang` into the running application, replacing any loaded before, so Qt's
// dialogs and message-box buttons speak that language; "en" unloads them.
// Needs a QCoreApplication. False when the translation file was not found
// (Qt then shows its English texts).
bool load_qt_translations(const QString& lang);

}  // namespace i18n
