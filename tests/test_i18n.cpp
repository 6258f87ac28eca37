// The active language and the translations installed for it: the program's
// own (.qm files in the resources) and Qt's.

#include "base/i18n.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// Qt Test runs these slots in the order declared, each test function once for every row its _data
// slot adds; init runs before each of those runs, so every test starts with Spanish whatever the
// one before set.
class TestI18n : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { i18n::set_language("es"); }
    // Leaves Spanish active after the last test as well.
    void cleanupTestCase() { i18n::set_language("es"); }

    void set_language_data();
    void set_language();
    void english_lookup_data();
    void english_lookup();
    void spanish_gives_the_text_itself_data();
    void spanish_gives_the_text_itself();
    void placeholder_is_filled_after_lookup();
    void language_of_locale_data();
    void language_of_locale();
};

// Runs once before the first init, so it sees the language as startup left it: "es", with the
// DesignerWindow text "Guardar" coming back unchanged.
void TestI18n::initTestCase() {
    // Nothing has set the language yet: Spanish, the texts themselves.
    QCOMPARE(i18n::get_language(), QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate("DesignerWindow", "Guardar"), QStringLiteral("Guardar"));
}

// Only the exact lower-case codes "en" and "es" are accepted. Any other code, including "EN",
// "en_US", "en " and "", leaves Spanish active, even though English was active just before, since
// the test switches to "en" first.
void TestI18n::set_language_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("active");
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("es") << "es" << "es";
    QTest::newRow("capitals") << "EN" << "es";
    QTest::newRow("region") << "en_US" << "es";
    QTest::newRow("trailing blank") << "en " << "es";
    QTest::newRow("unknown language") << "de"
                                      << "es";
    QTest::newRow("empty") << "" << "es";
}

void TestI18n::set_language() {
    QFETCH(QString, code);
    QFETCH(QString, active);
    // Switching to English first means that an "es" result shows the second call changed the
    // language, not that it kept the Spanish set by init.
    i18n::set_language("en");
    i18n::set_language(code);
    QCOMPARE(i18n::get_language(), active);
    // The lookup checks that the installed translations follow get_language: "Guardar" becomes
    // "Save" only while English is active.
    QCOMPARE(QCoreApplication::translate("DesignerWindow", "Guardar"),
             active == QLatin1String("en") ? QStringLiteral("Save") : QStringLiteral("Guardar"));
}

// Texts found by context and exact source: case, accents, blanks and
// punctuation all count.
void TestI18n::english_lookup_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("plain") << "DesignerWindow"
                           << "Guardar"
                           << "Save";
    // Where no entry matches, translate returns the source unchanged, so these rows expect the
    // source back.
    QTest::newRow("trailing blank finds none") << "DesignerWindow"
                                               << "Guardar "
                                               << "Guardar ";
    QTest::newRow("case counts") << "DesignerWindow"
                                 << "guardar"
                                 << "guardar";
    QTest::newRow("other context finds none") << "Cli"
                                              << "Guardar"
                                              << "Guardar";
    QTest::newRow("empty") << "DesignerWindow"
                           << ""
                           << "";
    QTest::newRow("accents as written") << "PropertyPanel"
                                        << "Tamaño de la etiqueta"
                                        << "Label size";
    QTest::newRow("unaccented spelling finds none") << "PropertyPanel"
                                                    << "Tamano de la etiqueta"
                                                    << "Tamano de la etiqueta";
    // The fullwidth plus and the ASCII plus are different characters, so only the one written in
    // the source text finds the entry.
    QTest::newRow("fullwidth plus") << "LibraryWindow"
                                    << "＋ Nueva etiqueta"
                                    << "＋ New label";
    QTest::newRow("ascii plus is another text") << "LibraryWindow"
                                                << "+ Nueva etiqueta"
                                                << "+ Nueva etiqueta";
    QTest::newRow("ellipsis") << "DesignerWindow"
                              << "Guardar como…"
                              << "Save as…";
    QTest::newRow("three points is another text") << "DesignerWindow"
                                                  << "Guardar como..."
                                                  << "Guardar como...";
    QTest::newRow("minus sign") << "DesignerWindow"
                                << "Alejar −"
                                << "Zoom out −";
    QTest::newRow("hyphen is another text") << "DesignerWindow"
                                            << "Alejar -"
                                            << "Alejar -";
    QTest::newRow("left arrow") << "DesignerWindow"
                                << "← Mis etiquetas"
                                << "← My labels";
    QTest::newRow("inverted question") << "WelcomeDialog"
                                       << "¿Dónde quieres guardar tus códigos de barras?"
                                       << "Where do you want to save your barcodes?";
    // Line breaks and curly quotes are part of the source text and come back in the same places in
    // the English.
    QTest::newRow("two lines")
        << "LibraryWindow"
        << "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera."
        << "You have no saved labels yet.\nClick “＋ New label” to create your first one.";
    QTest::newRow("table of symbologies") << "Barcodes"
                                          << "ITF-14 (cajas)"
                                          << "ITF-14 (boxes)";
}

void TestI18n::english_lookup() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    i18n::set_language("en");
    // translate takes the context and source as byte strings; the source is passed as UTF-8 so
    // that accented, fullwidth and curly characters match the stored source texts.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), source.toUtf8().constData()), english);
}

// "Guardar" has an English entry, yet with Spanish active it must come back as written, just like
// a text with no entry at all.
void TestI18n::spanish_gives_the_text_itself_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("translated in English") << "DesignerWindow"
                                           << "Guardar";
    QTest::newRow("no translation") << "DesignerWindow"
                                    << "Texto libre";
    QTest::newRow("two lines")
        << "LibraryWindow"
        << "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la "
           "primera.";
}

void TestI18n::spanish_gives_the_text_itself() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    // No set_language call here: init has already made Spanish active.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), source.toUtf8().constData()), source);
}

// The lookup key is the text with its %1 still in it; arg fills it in only afterwards.
void TestI18n::placeholder_is_filled_after_lookup() {
    i18n::set_language("en");
    QCOMPARE(QCoreApplication::translate("DesignerWindow", "Guardado: %1").arg("Leche"),
             QStringLiteral("Saved: Leche"));
    QCOMPARE(QCoreApplication::translate("LibraryWindow", "¿Eliminar la etiqueta “%1”?").arg("Pan"),
             QStringLiteral("Delete the label “Pan”?"));
    // An unfilled placeholder passes through translation untouched.
    QCOMPARE(QCoreApplication::translate("OutputActions", "Exportado: %1"), QStringLiteral("Exported: %1"));
    // A filled-in text is no longer a source text.
    QCOMPARE(QCoreApplication::translate("DesignerWindow", "Guardado: Leche"),
             QStringLiteral("Guardado: Leche"));
}

// Any Spanish locale and "en_US" map to their own language; the C locale and other languages,
// German here, fall back to "es".
void TestI18n::language_of_locale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("Spain") << "es_ES"
                           << "es";
    QTest::newRow("Mexico") << "es_MX"
                            << "es";
    QTest::newRow("US") << "en_US"
                        << "en";
    QTest::newRow("C") << "C"
                       << "es";
    QTest::newRow("German") << "de_DE"
                            << "es";
}

void TestI18n::language_of_locale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(i18n::language_of_locale(QLocale(locale)), language);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, which is all the translators need; the moc include
// is required because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestI18n)
#include "test_i18n.moc"
