#include "base/i18n.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace i18n {
namespace {

// A function-local static, so the language is "es" even for code that runs
// during static initialisation.
QString& active_language() {
    static QString language = QStringLiteral("es");
    return language;
}

// Replaces the translator held in `slot` by `translator` (none: only removes).
bool install(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator) {
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
        slot.reset();
    }
    if (!translator) return true;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    slot = std::move(translator);
    return true;
}

}  // namespace

const QStringList& languages() {
    static const QStringList codes =
        QStringList{QStringLiteral("es")} +
        QString::fromLatin1(ORLIMBA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return codes;
}

QString language_name(const QString& code) {
    //: The name of this translation's language, written in that language ("English", "Français").
    static const char* const OWN_NAME = QT_TRANSLATE_NOOP("Language", "Español");
    if (code == QLatin1String("es")) return QString::fromUtf8(OWN_NAME);
    QTranslator translator;
    if (translator.load(QStringLiteral(":/i18n/orlimba_") + code + QStringLiteral(".qm"))) {
        const QString name = translator.translate("Language", OWN_NAME);
        if (!name.isEmpty()) return name;
    }
    return code;
}

void set_language(const QString& lang) {
    active_language() = languages().contains(lang) ? lang : QStringLiteral("es");
    static std::unique_ptr<QTranslator> installed;
    if (!QCoreApplication::instance()) return;
    // Spanish too: its file holds the plural forms of the Spanish texts.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/orlimba_") + active_language() + QStringLiteral(".qm")))
        translator.reset();
    install(installed, std::move(translator));
}

QString get_language() { return active_language(); }

QString language_of_locale(const QLocale& locale) {
    const QString code = QLocale::languageToCode(locale.language());
    return languages().contains(code) ? code : QStringLiteral("es");
}

bool load_qt_translations(const QString& lang) {
    static std::unique_ptr<QTranslator> installed;
    const QString code = languages().contains(lang) ? lang : QStringLiteral("es");
    // Qt's source texts are English.
    if (code == QLatin1String("en")) return install(installed, nullptr);
    // Qt ships Portuguese as Brazil's only.
    const QString name =
        code == QLatin1String("pt") ? QStringLiteral("qtbase_pt_BR") : QStringLiteral("qtbase_") + code;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        install(installed, nullptr);
        return false;
    }
    return install(installed, std::move(translator));
}

}  // namespace i18n

// Spanish needs its file too (the plural forms): installed as soon as the
// application exists, so a count reads right before anything chooses a language.
static void install_spanish_plural_forms() { i18n::set_language(i18n::get_language()); }
Q_COREAPP_STARTUP_FUNCTION(install_spanish_plural_forms)
