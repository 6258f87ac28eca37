// Translation of Spanish source texts: the active language and the table.

#include "base/i18n.h"

#include <QSet>
#include <QTest>

class TestI18n : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { i18n::set_language("es"); }
    void cleanupTestCase() { i18n::set_language("es"); }

    void set_language_data();
    void set_language();
    void english_lookup_data();
    void english_lookup();
    void spanish_gives_the_text_itself_data();
    void spanish_gives_the_text_itself();
    void placeholder_is_filled_after_lookup();
    void table_shape();
    void table_characters_data();
    void table_characters();
};

void TestI18n::initTestCase() {
    // Nothing has set the language yet: Spanish, and the table is not consulted.
    QCOMPARE(i18n::get_language(), QStringLiteral("es"));
    QCOMPARE(i18n::tr("Guardar"), QStringLiteral("Guardar"));
}

void TestI18n::set_language_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("active");
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("es") << "es" << "es";
    QTest::newRow("capitals") << "EN" << "es";
    QTest::newRow("region") << "en_US" << "es";
    QTest::newRow("trailing blank") << "en " << "es";
    QTest::newRow("other language") << "fr" << "es";
    QTest::newRow("empty") << "" << "es";
}

void TestI18n::set_language() {
    QFETCH(QString, code);
    QFETCH(QString, active);
    i18n::set_language("en");
    i18n::set_language(code);
    QCOMPARE(i18n::get_language(), active);
    QCOMPARE(i18n::tr("Guardar"), active == QLatin1String("en") ? QStringLiteral("Save") : QStringLiteral("Guardar"));
}

void TestI18n::english_lookup_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("plain") << "Guardar" << "Save";
    QTest::newRow("trailing blank finds no row") << "Guardar " << "Guardar ";
    QTest::newRow("case counts") << "guardar" << "guardar";
    QTest::newRow("no row: template name") << "Dymo 11354 (57 × 32 mm)" << "Dymo 11354 (57 × 32 mm)";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("accents as written") << "Tamaño de la etiqueta"
                                        << "Label size";
    QTest::newRow("unaccented spelling finds no row") << "Tamano de la etiqueta"
                                                      << "Tamano de la etiqueta";
    QTest::newRow("same in both") << "EAN-13" << "EAN-13";
    QTest::newRow("Cancel row") << "Cancel" << "Cancel";
    QTest::newRow("fullwidth plus") << "＋ Nueva etiqueta" << "＋ New label";
    QTest::newRow("ascii plus is another key") << "+ Nueva etiqueta" << "+ Nueva etiqueta";
    QTest::newRow("ellipsis") << "Guardar como…" << "Save as…";
    QTest::newRow("three points is another key") << "Guardar como..." << "Guardar como...";
    QTest::newRow("minus sign") << "Alejar −" << "Zoom out −";
    QTest::newRow("hyphen is another key") << "Alejar -" << "Alejar -";
    QTest::newRow("left arrow") << "← Mis etiquetas" << "← My labels";
    QTest::newRow("inverted question") << "¿Dónde quieres guardar tus códigos de barras?"
                                       << "Where do you want to save your barcodes?";
    QTest::newRow("two lines") << "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera."
                               << "You have no saved labels yet.\nClick “＋ New label” to create your first one.";
    QTest::newRow("last row") << "Sí" << "Yes";
}

void TestI18n::english_lookup() {
    QFETCH(QString, source);
    QFETCH(QString, english);
    i18n::set_language("en");
    QCOMPARE(i18n::tr(source), english);
}

void TestI18n::spanish_gives_the_text_itself_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("row") << "Guardar";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("no row") << "Texto libre";
    QTest::newRow("two lines") << "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera.";
}

void TestI18n::spanish_gives_the_text_itself() {
    QFETCH(QString, source);
    QCOMPARE(i18n::tr(source), source);
}

void TestI18n::placeholder_is_filled_after_lookup() {
    i18n::set_language("en");
    QCOMPARE(i18n::tr("Guardado: {name}").replace("{name}", "Leche"), QStringLiteral("Saved: Leche"));
    QCOMPARE(i18n::tr("¿Eliminar la etiqueta “{name}”?").replace("{name}", "Pan"),
             QStringLiteral("Delete the label “Pan”?"));
    QCOMPARE(i18n::tr("Exportado: {path}"), QStringLiteral("Exported: {path}"));
    // A filled-in text is no longer a key.
    QCOMPARE(i18n::tr("Guardado: Leche"), QStringLiteral("Guardado: Leche"));
}

void TestI18n::table_shape() {
    // Later features may append rows; the first 89 are the base table.
    QVERIFY(i18n::EN_TRANSLATIONS.size() >= 89);
    QSet<QString> keys;
    for (const auto& [es, en] : i18n::EN_TRANSLATIONS) {
        QVERIFY2(!keys.contains(es), qPrintable(es));
        keys.insert(es);
        QVERIFY(!en.isEmpty());
    }
    const auto& t = i18n::EN_TRANSLATIONS;
    QCOMPARE(t.front().first, QStringLiteral("Orlimba — Mis etiquetas"));
    QCOMPARE(t[87], std::make_pair(QStringLiteral("Cancel"), QStringLiteral("Cancel")));
    QCOMPARE(t[88], std::make_pair(QStringLiteral("Sí"), QStringLiteral("Yes")));
}

// Rows whose special characters are easy to lose when copying: the index in
// the table and the exact code points that must be there.
void TestI18n::table_characters_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("1 em dash") << 1 << QString::fromUtf16(u"Orlimba \u2014 Mis etiquetas")
                               << QString::fromUtf16(u"Orlimba \u2014 My labels");
    QTest::newRow("5 ellipsis") << 5 << QString::fromUtf16(u"Buscar etiqueta por nombre\u2026")
                                << QString::fromUtf16(u"Search labels by name\u2026");
    QTest::newRow("6 fullwidth plus") << 6 << QString::fromUtf16(u"\uFF0B Nueva etiqueta")
                                      << QString::fromUtf16(u"\uFF0B New label");
    QTest::newRow("10 quotes and line break")
        << 10
        << QString::fromUtf16(u"Todav\u00eda no tienes etiquetas guardadas.\nPulsa \u201c\uFF0B Nueva etiqueta\u201d "
                              u"para crear la primera.")
        << QString::fromUtf16(u"You have no saved labels yet.\nClick \u201c\uFF0B New label\u201d to create your "
                              u"first one.");
    QTest::newRow("11 inverted question") << 11 << QString::fromUtf16(u"\u00bfEliminar la etiqueta \u201c{name}\u201d?")
                                          << QString::fromUtf16(u"Delete the label \u201c{name}\u201d?");
    QTest::newRow("13 left arrow") << 13 << QString::fromUtf16(u"\u2190 Mis etiquetas")
                                   << QString::fromUtf16(u"\u2190 My labels");
    QTest::newRow("16 ascii plus") << 16 << "Acercar +" << "Zoom in +";
    QTest::newRow("17 minus sign") << 17 << QString::fromUtf16(u"Alejar \u2212") << QString::fromUtf16(u"Zoom out \u2212");
    QTest::newRow("35 accent") << 35 << QString::fromUtf16(u"\uFF0B Texto / direcci\u00f3n")
                               << QString::fromUtf16(u"\uFF0B Text / address");
    QTest::newRow("49 left-right arrow") << 49 << QString::fromUtf16(u"Centrar \u2194")
                                         << QString::fromUtf16(u"Center \u2194");
    QTest::newRow("50 up-down arrow") << 50 << QString::fromUtf16(u"Centrar \u2195") << QString::fromUtf16(u"Center \u2195");
    QTest::newRow("59 middle dots")
        << 59
        << QString::fromUtf16(
               u"Arrastra para mover \u00b7 tira de las esquinas para estirar \u00b7 doble clic en Datos "
               u"para cambiar el código.")
        << QString::fromUtf16(
               u"Drag to move \u00b7 pull the corners to resize \u00b7 edit Data to change the code.");
    QTest::newRow("65 accent") << 65
                               << QString::fromUtf16(u"Im\u00e1genes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)")
                               << "Images and vectors (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)";
    QTest::newRow("79 accents") << 79
                                << QString::fromUtf16(u"\u00bfD\u00f3nde quieres guardar tus c\u00f3digos de barras?")
                                << "Where do you want to save your barcodes?";
    QTest::newRow("84 n with tilde") << 84 << QString::fromUtf16(u"Espa\u00f1ol") << "Spanish";
    QTest::newRow("85 accent") << 85 << QString::fromUtf16(u"Ingl\u00e9s") << "English";
}

void TestI18n::table_characters() {
    QFETCH(int, row);
    QFETCH(QString, source);
    QFETCH(QString, english);
    const auto& entry = i18n::EN_TRANSLATIONS.at(static_cast<size_t>(row - 1));
    QCOMPARE(entry.first, source);
    QCOMPARE(entry.second, english);
}

QTEST_GUILESS_MAIN(TestI18n)
#include "test_i18n.moc"
