// The translation files: in step with the texts the code marks, complete,
// holding every row of the old English table, and with plural forms that
// read right in every language.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "base/i18n.h"

namespace {

// The build defines this macro as the source tree, so the test reads the .ts files there rather
// than copies.
const QString SOURCE_DIR = QStringLiteral(ORLIMBA_SOURCE_DIR);

// The languages with a complete .ts file (Spanish, the source, has only its plural forms).
QStringList translated_languages() {
    // A comma-separated list from the build, with no spaces trimmed; each entry names a
    // translations/…_<lang>.ts file.
    return QString::fromLatin1(ORLIMBA_LANGUAGES).split(QLatin1Char(','));
}

QString ts_path(const QString& lang) {
    return SOURCE_DIR + QStringLiteral("/translations/orlimba_") + lang + QStringLiteral(".ts");
}

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    // For a plain message this holds one string; for a numerus message it holds one string per
    // <numerusform>, in file order.
    QStringList forms;  // the translation, or its plural forms
};

// The text of the current element, with lupdate's <byte value="xd"/> read back.
QString element_text(QXmlStreamReader& xml) {
    // Reads up to the end of the current element. Text and <byte> entities are joined into one
    // string.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

std::vector<Message> read_ts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    std::vector<Message> out;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Any <name> sets the context for the messages that follow it, until the next <name>.
        if (xml.name() == QLatin1String("name")) {
            context = element_text(xml);
        } else if (xml.name() == QLatin1String("message")) {
            // A message is pushed as soon as its start tag is seen. The <source> and <translation>
            // that follow fill in out.back().
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            out.push_back(m);
        } else if (xml.name() == QLatin1String("source")) {
            out.back().source = element_text(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            Message& m = out.back();
            const auto type = xml.attributes().value(QLatin1String("type"));
            // Unfinished, vanished and obsolete translations all count as not done.
            m.unfinished = type == QLatin1String("unfinished") || type == QLatin1String("vanished") ||
                           type == QLatin1String("obsolete");
            // A numerus translation is not read here, because element_text would stop at the first
            // inner end tag. The outer loop reads its <numerusform> children instead.
            if (!m.numerus) m.forms << element_text(xml);
        } else if (xml.name() == QLatin1String("numerusform")) {
            out.back().forms << element_text(xml);
        }
    }
    // A malformed file stops the whole run with its path and the parser's error.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return out;
}

QString key(const Message& m) {
    // Fields are joined with the 0x1f separator, which does not occur in the texts. Numerus
    // messages get an extra suffix, so a plural and a plain message with the same source get
    // different keys.
    return m.context + QLatin1Char('\x1f') + m.source + (m.numerus ? QStringLiteral("\x1fn") : QString());
}

// With numerus_only, plain messages are skipped.
QSet<QString> keys(const std::vector<Message>& messages, bool numerus_only = false) {
    QSet<QString> out;
    for (const Message& m : messages)
        if (!numerus_only || m.numerus) out.insert(key(m));
    return out;
}

// What lupdate finds in src/ today.
std::vector<Message> lupdate_messages(QTemporaryDir& tmp) {
    // Writes to a fresh temporary file, so the .ts files in the tree are not changed.
    const QString out = tmp.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    // Merged channels put lupdate's error output into the fatal message below.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Without locations or obsolete entries, only context, source and numerus decide the keys.
    // Only .cpp and .h files under src are scanned.
    lupdate.start(QStringLiteral(ORLIMBA_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   SOURCE_DIR + QStringLiteral("/src"), QStringLiteral("-ts"), out});
    // Waits up to two minutes; a timeout or a non-zero exit is fatal.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        qFatal("lupdate failed: %s", lupdate.readAll().constData());
    return read_ts(out);
}

// "{name}" placeholders of the old table numbered %1, %2… in order of first
// appearance, `count` (when given) as %n: the rule the move to Qt's files used.
QHash<QString, QString> numbering(const QString& spanish, const QString& count) {
    // The placeholder named as the count becomes n. The others are numbered by first appearance,
    // and a repeated name keeps its number. For example, "{imported}; {updated}" with count
    // "updated" gives updated→n and imported→1.
    QHash<QString, QString> order;
    if (!count.isEmpty()) order.insert(count, QStringLiteral("n"));
    int next = 1;
    // Placeholder names may contain only lowercase letters and underscores.
    static const QRegularExpression placeholder(QStringLiteral("\\{([a-z_]+)\\}"));
    for (auto it = placeholder.globalMatch(spanish); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!order.contains(name)) order.insert(name, QString::number(next++));
    }
    return order;
}

// Replaces every "{name}" with "%" plus its number, or "%n" for the count. Names not in the map
// are left as they are.
QString numbered(QString text, const QHash<QString, QString>& order) {
    for (auto it = order.cbegin(); it != order.cend(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), QLatin1Char('%') + it.value());
    return text;
}

// \n, \t and \r become control characters; any other escaped character stands for itself, so "\\"
// gives one backslash. A lone backslash at the end is kept.
QString unescape(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar e = text[++i];
            out += e == QLatin1Char('n')   ? QChar('\n')
                   : e == QLatin1Char('t') ? QChar('\t')
                   : e == QLatin1Char('r') ? QChar('\r')
                                           : e;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void files_hold_what_lupdate_finds_data() {
        QTest::addColumn<QString>("lang");
        // Row names are the language codes; the Spanish row is added after them.
        for (const QString& lang : translated_languages()) QTest::newRow(qPrintable(lang)) << lang;
        QTest::newRow("es (plural forms)") << QStringLiteral("es");
    }
    // A text added to the code, or dropped from it, without the .ts files
    // following fails here: run `cmake --build build --target update_translations`.
    void files_hold_what_lupdate_finds() {
        QFETCH(QString, lang);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const std::vector<Message> found = lupdate_messages(tmp);
        // Guards against a run in which lupdate found almost nothing. An empty found set would
        // also make an empty file pass.
        QVERIFY(found.size() > 500);
        // The Spanish file holds only the plural messages, so only numerus keys are expected of
        // it.
        const bool plurals_only = lang == QLatin1String("es");
        const QSet<QString> expected = keys(found, plurals_only);
        const QSet<QString> have = keys(read_ts(ts_path(lang)));
        QStringList missing, extra;
        // Separators are shown as " | " so failures read as context | source.
        for (const QString& k : expected - have)
            missing << QString(k).replace(QLatin1Char('\x1f'), QLatin1String(" | "));
        for (const QString& k : have - expected)
            extra << QString(k).replace(QLatin1Char('\x1f'), QLatin1String(" | "));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in the file: ") + missing.join(QLatin1Char('\n'))));
        QVERIFY2(extra.isEmpty(),
                 qPrintable(QStringLiteral("no longer in the code: ") + extra.join(QLatin1Char('\n'))));
    }

    void every_text_translated_data() { files_hold_what_lupdate_finds_data(); }
    void every_text_translated() {
        QFETCH(QString, lang);
        const std::vector<Message> messages = read_ts(ts_path(lang));
        QVERIFY(!messages.empty());
        QTranslator translator;
        // Loads the compiled .qm from the resources, so the built file is tested and not just the
        // .ts source.
        QVERIFY(translator.load(QStringLiteral(":/i18n/orlimba_") + lang + QStringLiteral(".qm")));
        // Qt Linguist's count of plural forms for the language.
        const int forms = lang == QLatin1String("fr") || lang == QLatin1String("es") ||
                                  lang == QLatin1String("en") || lang == QLatin1String("ca") ||
                                  lang == QLatin1String("pt")
                              ? 2
                              : 0;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(!m.unfinished, qPrintable(where));
            // A plain message has exactly one form, and a numerus message has the language's count
            // of forms.
            QCOMPARE(m.forms.size(), m.numerus ? forms : 1);
            for (const QString& form : m.forms) QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
            // The same placeholders as the source, so .arg() fills each one.
            static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
            QSet<QString> in_source;
            for (auto it = placeholder.globalMatch(m.source); it.hasNext();)
                in_source << it.next().captured();
            for (const QString& form : m.forms) {
                QSet<QString> in_form;
                for (auto it = placeholder.globalMatch(form); it.hasNext();) in_form << it.next().captured();
                // A singular form may spell out "one" instead of %n.
                if (m.numerus && !in_form.contains(QStringLiteral("%n")))
                    in_source.remove(QStringLiteral("%n"));
                QVERIFY2(in_form == in_source, qPrintable(where + QStringLiteral(" → ") + form));
            }
            // And the built file gives it.
            if (!m.numerus)
                QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                         m.forms.front());
        }
    }

    // The English interface unchanged word for word: every row of the table
    // the program used before these files is the English of its text.
    void english_keeps_the_old_table() {
        // Each row is a tab-separated Spanish and English pair, with backslash escapes.
        QFile file(QStringLiteral(ORLIMBA_TEST_DATA "/en_table_before.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The row count is fixed, so a shortened data file cannot pass.
        QCOMPARE(lines.size(), 598);
        const std::vector<Message> english = read_ts(ts_path(QStringLiteral("en")));
        const std::vector<Message> spanish = read_ts(ts_path(QStringLiteral("es")));
        // One source may appear in several contexts with different English, so all of its
        // translations are kept.
        QMultiHash<QString, QString> plain;  // source → English
        QSet<QString> plural_pairs;          // Spanish form + English form, at the same index
        QHash<QString, QStringList> spanish_forms;
        for (const Message& m : spanish) spanish_forms.insert(key(m), m.forms);
        for (const Message& m : english) {
            if (!m.numerus) {
                plain.insert(m.source, m.forms.front());
                continue;
            }
            // Spanish forms are found by the same key, so the pairs only match between equal
            // plural messages.
            const QStringList es = spanish_forms.value(key(m));
            QCOMPARE(es.size(), m.forms.size());
            // Pairs are joined with 0x1f, so they are only compared at the same plural index.
            for (int i = 0; i < es.size(); ++i) plural_pairs.insert(es[i] + QLatin1Char('\x1f') + m.forms[i]);
        }
        // Rows no text of the code used any more when the table was replaced,
        // and the old wording of two texts the shop-server work rewrote.
        const QSet<QString> unused = {
            QStringLiteral("Orlimba guardará aquí tu catálogo de códigos y etiquetas. Elige una carpeta fácil de "
                           "recordar y respaldar (por ejemplo en Documentos o en un disco compartido de tu negocio)."),
            QStringLiteral("Uso: orlimba [ORDEN] [OPCIONES]\nSin argumentos, Orlimba abre sus ventanas.\n\nÓrdenes:\n  "
                           "list-designs       Lista los diseños guardados.\n  list-stocks        Lista los formatos de "
                           "etiqueta.\n  export-png         Exporta un diseño como imagen PNG.\n  import-products    "
                           "Importa productos de un archivo CSV al catálogo.\n  print              Imprime un diseño para "
                           "muchos productos, en un PDF o una impresora.\n\nOpciones de todas las órdenes:\n  --data-dir "
                           "DIR     Carpeta de datos (por omisión, la configurada).\n  -h, --help         Muestra esta "
                           "ayuda; «orlimba ORDEN --help», la de una orden.\n  -v, --version      Muestra la versión.\n"),
            QStringLiteral("＋ Nombre"),
            QStringLiteral("＋ Precio"),
            QStringLiteral("＋ Texto / dirección"),
            QStringLiteral("Tamaño de hoja:"),
            QStringLiteral("Español"),
            QStringLiteral("Inglés"),
            QStringLiteral("Ayuda"),
            QStringLiteral("Acerca de Orlimba"),
            QStringLiteral("Cancel"),
            QStringLiteral("Sí"),
            QStringLiteral("Hay varios diseños llamados «{name}»: {ids}. Indique uno por su número, por "
                           "ejemplo {first}."),
            QStringLiteral("No se pudo dibujar la etiqueta."),
            QStringLiteral("Elija solo una de --products, --category, --search y --csv."),
            QStringLiteral("Archivo CSV de productos."),
            QStringLiteral("Importados: {imported}; actualizados: {updated}; omitidos: {skipped}; "
                           "rechazados: {rejected}\n"),
            QStringLiteral("«{design}»: {products} productos, {labels} etiquetas.")};
        int found_unused = 0;
        for (const QString& line : lines) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 2);
            const QString es = unescape(cells[0]);
            const QString en = unescape(cells[1]);
            // The row is looked for as a plain message, with placeholders numbered and no count.
            // For example, "«{design}»: {products} productos" becomes "«%1»: %2 productos".
            bool found = plain.values(numbered(es, numbering(es, QString())))
                             .contains(numbered(en, numbering(es, QString())));
            // A row of a singular/plural pair: the count is one of its placeholders, or "1" written out.
            QStringList counts = numbering(es, QString()).keys();
            counts << QString();
            for (const QString& count : counts) {
                if (found) break;
                const auto order = numbering(es, count);
                QString es_form = numbered(es, order);
                QString en_form = numbered(en, order);
                if (count.isEmpty()) {
                    // With no count placeholder, both texts must begin with "1 ". The 1 is swapped
                    // for %n, so "1 etiqueta" and "1 label" become "%n etiqueta" and "%n label".
                    if (!es_form.startsWith(QLatin1String("1 ")) || !en_form.startsWith(QLatin1String("1 ")))
                        continue;
                    es_form.replace(0, 1, QStringLiteral("%n"));
                    en_form.replace(0, 1, QStringLiteral("%n"));
                }
                // The search stops at the first count choice that finds a matching pair.
                found = plural_pairs.contains(es_form + QLatin1Char('\x1f') + en_form);
            }
            // Unused rows must not be found at all, so they are checked before the found test.
            if (unused.contains(es)) {
                QVERIFY2(!found, qPrintable(es));
                ++found_unused;
                continue;
            }
            QVERIFY2(found, qPrintable(es + QStringLiteral(" → ") + en));
        }
        // Every listed unused row must appear in the table; with duplicate rows the count would
        // not match.
        QCOMPARE(found_unused, unused.size());
    }

    // The count's word agrees with the count in every language.
    void plural_forms_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const struct {
            const char* lang;
            const char* context;
            const char* source;
            // Texts for the counts 0, 1, 2, 5 and 21, the same order as `counts` below.
            const char* texts[5];  // for 0, 1, 2, 5 and 21
        } table[] = {
            {"es",
             "ProductsWindow",
             "%n productos",
             {"0 productos", "1 producto", "2 productos", "5 productos", "21 productos"}},
            {"es",
             "PrintBatchDialog",
             "Se omiten %n filas:",
             {"Se omiten 0 filas:", "Se omite 1 fila:", "Se omiten 2 filas:", "Se omiten 5 filas:",
              "Se omiten 21 filas:"}},
            {"es",
             "PrintLabelsDialog",
             "%n etiquetas",
             {"0 etiquetas", "1 etiqueta", "2 etiquetas", "5 etiquetas", "21 etiquetas"}},
            {"en",
             "ProductsWindow",
             "%n productos",
             {"0 products", "1 product", "2 products", "5 products", "21 products"}},
            {"en",
             "PrintBatchDialog",
             "Se omiten %n filas:",
             {"0 rows are left out:", "1 row is left out:", "2 rows are left out:", "5 rows are left out:",
              "21 rows are left out:"}},
            {"en",
             "PrintLabelsDialog",
             "%n etiquetas",
             {"0 labels", "1 label", "2 labels", "5 labels", "21 labels"}},
            {"ca",
             "ProductsWindow",
             "%n productos",
             {"0 productes", "1 producte", "2 productes", "5 productes", "21 productes"}},
            {"ca",
             "PrintBatchDialog",
             "Se omiten %n filas:",
             {"S'ometen 0 files:", "S'omet 1 fila:", "S'ometen 2 files:", "S'ometen 5 files:",
              "S'ometen 21 files:"}},
            {"ca",
             "PrintLabelsDialog",
             "%n etiquetas",
             {"0 etiquetes", "1 etiqueta", "2 etiquetes", "5 etiquetes", "21 etiquetes"}},
            {"pt",
             "ProductsWindow",
             "%n productos",
             {"0 produtos", "1 produto", "2 produtos", "5 produtos", "21 produtos"}},
            {"pt",
             "PrintBatchDialog",
             "Se omiten %n filas:",
             {"São omitidas 0 linhas:", "É omitida 1 linha:", "São omitidas 2 linhas:",
              "São omitidas 5 linhas:", "São omitidas 21 linhas:"}},
            {"pt",
             "PrintLabelsDialog",
             "%n etiquetas",
             {"0 etiquetas", "1 etiqueta", "2 etiquetas", "5 etiquetas", "21 etiquetas"}},
            // French takes the singular for zero.
            {"fr",
             "ProductsWindow",
             "%n productos",
             {"0 produit", "1 produit", "2 produits", "5 produits", "21 produits"}},
            {"fr",
             "PrintBatchDialog",
             "Se omiten %n filas:",
             {"0 ligne est ignorée\u00a0:", "1 ligne est ignorée\u00a0:", "2 lignes sont ignorées\u00a0:",
              "5 lignes sont ignorées\u00a0:", "21 lignes sont ignorées\u00a0:"}},
            {"fr",
             "PrintLabelsDialog",
             "%n etiquetas",
             {"0 étiquette", "1 étiquette", "2 étiquettes", "5 étiquettes", "21 étiquettes"}},
        };
        const int counts[5] = {0, 1, 2, 5, 21};
        // 15 table rows × 5 counts make 75 test rows.
        for (const auto& row : table) {
            for (int i = 0; i < 5; ++i)
                QTest::addRow("%s %s %d", row.lang, row.source, counts[i])
                    << QString::fromLatin1(row.lang) << QString::fromLatin1(row.context)
                    << QString::fromUtf8(row.source) << counts[i] << QString::fromUtf8(row.texts[i]);
        }
    }
    void plural_forms() {
        QFETCH(QString, lang);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // Switches the running language, so translate() below uses that language's loaded files.
        i18n::set_language(lang);
        // Checks that the switch took effect, so a wrong result is not a language that failed to
        // load.
        QCOMPARE(i18n::get_language(), lang);
        // The count is passed as n; it picks the plural form and fills in %n.
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                             nullptr, count),
                 expected);
        // Goes back to Spanish so the next row or test does not start in this row's language.
        i18n::set_language(QStringLiteral("es"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
