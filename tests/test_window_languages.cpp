// Every window in each interface language on a netbook screen of 1024 × 600
// (the offscreen platform is given that one screen, see main): each visible
// text is a text of that language's translation (or Qt's own, or a name,
// number or code), and no label or button cuts its text off.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "base/i18n.h"
#include "catalog/csv.h"
#include "catalog/price.h"
#include "stock/catalogue.h"
#include "stock/templates.h"
#include "store/database.h"
#include "ui/app/welcome.h"
#include "ui/common/calibration_dialog.h"
#include "ui/common/label_printers.h"
#include "ui/common/stock_chooser.h"
#include "ui/designer/designer_window.h"
#include "ui/library/library.h"
#include "ui/print/print_batch.h"
#include "ui/products/import_dialog.h"
#include "ui/products/print_labels_dialog.h"
#include "ui/products/product_dialogs.h"
#include "ui/products/products_window.h"
#include "ui/products/weighed_dialog.h"

namespace {

// Both the checks and the screen file that main writes use these sizes, and initTestCase confirms
// that the platform took them; dialogs are held to SCREEN_H less 40 pixels, so at most 1024 × 560.
constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 600;

// A label design with one text item and one barcode item, each holding a braced field.
// initTestCase stores it under the name "Precios" at 50 by 30, so windows that list designs have
// one to show.
const char* const LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 13.0, "w": 42.0, "h": 16.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

// The data the fixture stores: names a window may show in any language.
const QStringList NAMES = {QStringLiteral("Queso curado"), QStringLiteral("Precios"),
                           QStringLiteral("Lácteos"),      QStringLiteral("lista.csv"),
                           QStringLiteral("Nombre"),       QStringLiteral("Código"),
                           QStringLiteral("Precio"),       QStringLiteral("Orlimba")};

// One pattern per text of a translation file: its translation (Spanish:
// its source and plural forms), %1… standing for anything, %n for a number.
std::vector<QRegularExpression> language_patterns(const QString& lang) {
    // The .ts sources are read from the source tree through ORLIMBA_SOURCE_DIR, not the compiled
    // translations; a missing file stops the whole run through qFatal.
    QFile file(QStringLiteral(ORLIMBA_SOURCE_DIR "/translations/orlimba_") + lang + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no translation file for %s", qPrintable(lang));
    QStringList texts;
    QXmlStreamReader xml(&file);
    const bool spanish = lang == QLatin1String("es");
    // Set at each message's start and kept until the next one. For a plural message it keeps its
    // translation element from being read whole, since IncludeChildElements would join all its
    // forms into one string.
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        // A plural message's translation is read form by form.
        if (name == QLatin1String("numerusform") || (name == QLatin1String("translation") && !spanish && !numerus))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // Every source element of the English file is taken, plural ones too, so Spanish windows are
    // matched against the source texts plus the Spanish plural forms.
    if (spanish) {
        // The sources: the Spanish file holds only the plural forms, so read the English one's.
        QFile english(QStringLiteral(ORLIMBA_SOURCE_DIR "/translations/orlimba_en.ts"));
        if (!english.open(QIODevice::ReadOnly)) qFatal("no English file");
        QXmlStreamReader en(&english);
        while (!en.atEnd()) {
            en.readNext();
            if (en.isStartElement() && en.name() == QLatin1String("source"))
                texts << en.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    std::vector<QRegularExpression> out;
    for (const QString& text : texts) {
        // An anchored empty pattern could only match an empty string, which visible_texts never
        // yields.
        if (text.isEmpty()) continue;
        // Each part between placeholders taken literally.
        static const QRegularExpression placeholder(QStringLiteral("%([1-9]|n)"));
        QString pattern;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
            // A %1-style placeholder may stand for nothing at all; DotMatchesEverythingOption lets
            // it cover line breaks.
            pattern += m.captured(1) == QLatin1String("n") ? QStringLiteral("\\d+") : QStringLiteral(".*");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(from));
        // Anchoring makes the whole shown text match, so a translation found inside a longer
        // foreign text does not count.
        out.emplace_back(QRegularExpression::anchoredPattern(pattern),
                         QRegularExpression::DotMatchesEverythingOption);
    }
    return out;
}

// Qt's own words on buttons, in the loaded Qt translation.
QStringList qt_texts() {
    // Looked up in the QPlatformTheme context, where Qt's translation keeps its standard button
    // texts. The ampersands are stripped the same way visible_texts strips them, so "&Yes"
    // compares with a shown "Yes".
    QStringList out;
    for (const char* text :
         {"OK", "Save", "Save All", "Open", "&Yes", "Yes to &All", "&No", "N&o to All", "Abort", "Retry",
          "Ignore", "Close", "Cancel", "Discard", "Help", "Apply", "Reset", "Restore Defaults"})
        out << QCoreApplication::translate("QPlatformTheme", text).remove(QLatin1Char('&'));
    return out;
}

// A text that needs no translation: no letters, or only codes and units
// ("EAN-13", "mm", "A4", "300 ppp" stays a code in every language).
bool is_name_number_or_code(const QString& text) {
    // Whole texts from the fixture data and the language names count before any word test.
    if (NAMES.contains(text)) return true;
    // The language menu names each language in itself.
    for (const QString& code : i18n::languages())
        if (text == i18n::language_name(code)) return true;
    // Each run of letters must be all upper case, a listed unit or one of NAMES; a text with no
    // letters passes at once. Example: "EAN-13" yields "EAN", which is upper case, so it passes;
    // "300 ppp" passes through the unit; "Precio total" fails on "total".
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    static const QStringList units = {QStringLiteral("mm"), QStringLiteral("pt"), QStringLiteral("ppp"),
                                      QStringLiteral("kg"), QStringLiteral("g"),  QStringLiteral("x"),
                                      QStringLiteral("in"), QStringLiteral("dpi")};
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        const bool code = w == w.toUpper() || units.contains(w) || NAMES.contains(w);
        if (!code) return false;
    }
    return true;
}

// One shown text, already plain and trimmed, with `where` naming its widget class and object name,
// or its kind, for the failure message.
struct Shown {
    QString text;
    QString where;
};

// The texts a user reads in `window`: labels, buttons, group titles, menus,
// toolbar entries, column headers, tooltips and the window title.
std::vector<Shown> visible_texts(QWidget* window) {
    std::vector<Shown> out;
    // Rich text goes through QTextDocument to drop markup; every ampersand is removed to drop
    // mnemonics; texts that are empty after trimming, such as icon-only buttons, add nothing.
    auto add = [&out](const QString& text, const QString& where) {
        QString plain = text;
        if (Qt::mightBeRichText(plain)) {
            QTextDocument doc;
            doc.setHtml(plain);
            plain = doc.toPlainText();
        }
        plain.remove(QLatin1Char('&'));
        plain = plain.trimmed();
        if (!plain.isEmpty()) out.push_back({plain, where});
    };
    add(window->windowTitle(), QStringLiteral("window title"));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Children hidden themselves or under a hidden parent are skipped, so only what the shown
        // window displays is checked.
        if (!w->isVisibleTo(window)) continue;
        const QString where =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w)) add(label->text(), where);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text(), where);
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title(), where);
        // Only horizontal headers are read, since row headers carry numbers; hidden columns are
        // skipped.
        if (auto* header = qobject_cast<QHeaderView*>(w);
            header && header->model() && header->orientation() == Qt::Horizontal) {
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                add(header->model()->headerData(i, Qt::Horizontal).toString(),
                    QStringLiteral("column header"));
            }
        }
        // Every visible widget's tooltip is checked, and an empty one is dropped by add.
        add(w->toolTip(), where + QStringLiteral(" tooltip"));
        // The actions of menu bars and toolbars come in here. Each action's menu is read one level
        // deep: its entries' texts, not their own submenus.
        for (QAction* action : w->actions()) {
            if (!action->isVisible() || action->isSeparator()) continue;
            add(action->text(), QStringLiteral("action"));
            // The tooltip is added only when it is not the same string as the text, so one string
            // is not reported twice.
            if (action->toolTip() != action->text()) add(action->toolTip(), QStringLiteral("action tooltip"));
            if (QMenu* menu = action->menu()) {
                for (QAction* entry : menu->actions())
                    if (!entry->isSeparator() && entry->isVisible())
                        add(entry->text(), QStringLiteral("menu entry"));
            }
        }
    }
    return out;
}

// The first widget whose text does not fit it, described; empty when all fit.
QString cut_off(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets not yet given a width have no room to measure.
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            // Rich text cannot be measured with plain font metrics, so such labels are left out.
            if (text.isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) continue;
            const QFontMetrics fm(label->font());
            // The room inside margin and indent on both sides, with one pixel of slack. Example:
            // 200-px contents with margin 2 and indent 0 give 200 − 4 − 0 + 1 = 197.
            const int room = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent() + 1;
            // A wrapping label fails if its lines need more than its height plus one pixel, or if
            // any single word is wider than the room, since wrapping cannot break inside a word.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    return QStringLiteral("label too short for its lines: ") + text;
                for (const QString& word :
                     text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    if (fm.horizontalAdvance(word) > room)
                        return QStringLiteral("word wider than its label: ") + text;
            } else {
                // Unwrapped text is measured line by line, so only the widest line counts.
                for (const QString& line : text.split(QLatin1Char('\n')))
                    if (fm.horizontalAdvance(line) > room)
                        return QStringLiteral("label %1 px for %2 px: %3")
                            .arg(room)
                            .arg(fm.horizontalAdvance(line))
                            .arg(text);
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // A button narrower than its size hint cuts its text. Example: 80 px against a hint of
            // 96 gives "button 80 px for 96 px".
            if (button->width() < button->sizeHint().width())
                return QStringLiteral("button %1 px for %2 px: %3")
                    .arg(button->width())
                    .arg(button->sizeHint().width())
                    .arg(button->text());
        }
        // The placeholder shows only while the field is empty, so fields holding text are skipped.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The hint an empty field shows must be readable whole.
            const QString hint = edit->placeholderText();
            if (hint.isEmpty() || !edit->text().isEmpty()) continue;
            // The option is filled the way QLineEdit fills it for itself, so the style yields the
            // same contents rectangle the field draws in.
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.rect = edit->contentsRect();
            option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            const QRect inner = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                    .marginsRemoved(edit->textMargins());
            // QLineEdit keeps two pixels free on each side of its text.
            const int room = inner.width() - 4 - (edit->isClearButtonEnabled() ? inner.height() : 0);
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(hint);
            if (needed > room)
                return QStringLiteral("field hint %1 px for %2 px: %3").arg(room).arg(needed).arg(hint);
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // The title is compared with the whole group's width.
            if (QFontMetrics(group->font()).horizontalAdvance(group->title()) > group->width())
                return QStringLiteral("group title: ") + group->title();
        }
    }
    return QString();
}

}  // namespace

// Opens a database in a temporary directory holding one design and one product, plus one parsed
// CSV table. Each data row then builds one window in one language, checks that every shown text
// belongs to that language, and checks that no text is cut off.
class TestWindowLanguages : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _tmp;
    // Declared after _tmp, so it is destroyed before the directory is removed.
    std::unique_ptr<Database> _db;
    std::vector<Product> _products;
    // Fed to the import and CSV merge dialogs.
    catalog::CsvTable _table;

    using Factory = std::function<std::unique_ptr<QWidget>()>;

    // Gives back a builder rather than a window, so the window is made only when the test calls
    // it, after the language is set. The lambdas hold the database and the fixture by reference
    // and the price format by copy. An unknown name ends the run through qFatal.
    Factory factory(const QString& name) {
        Database& db = *_db;
        // Read from the database at each call and copied into the lambdas that need it.
        const catalog::PriceFormat format = catalog::load_price_format(db);
        if (name == QLatin1String("library"))
            return [&db] {
                return std::make_unique<LibraryWindow>(
                    db, [](qint64) {}, [] {}, nullptr, QString());
            };
        if (name == QLatin1String("designer")) return [&db] { return std::make_unique<DesignerWindow>(db); };
        if (name == QLatin1String("products")) return [&db] { return std::make_unique<ProductsWindow>(db); };
        if (name == QLatin1String("batch print"))
            return [&db] {
                return std::make_unique<PrintBatchDialog>(nullptr, 50.0, 30.0, RenderCallback(), &db);
            };
        if (name == QLatin1String("print labels"))
            return [this, &db, format] {
                // Needs the products that initTestCase added.
                return std::make_unique<PrintLabelsDialog>(db, _products, 1, format, nullptr);
            };
        if (name == QLatin1String("label printers"))
            return [&db] { return std::make_unique<LabelPrintersDialog>(nullptr, &db); };
        if (name == QLatin1String("stock chooser"))
            return [] { return std::make_unique<StockChooser>(nullptr, BUILTIN_TEMPLATES); };
        if (name == QLatin1String("welcome")) return [] { return std::make_unique<WelcomeDialog>(); };
        if (name == QLatin1String("calibration"))
            return [&db] {
                // Uses the last built-in template, so BUILTIN_TEMPLATES must not be empty.
                return std::make_unique<CalibrationDialog>(nullptr, db, BUILTIN_TEMPLATES.back(), QString());
            };
        if (name == QLatin1String("weighed goods"))
            return [&db] { return std::make_unique<WeighedLabelDialog>(db, nullptr); };
        if (name == QLatin1String("import"))
            return [this, &db, format] {
                return std::make_unique<ImportDialog>(db, _table, QStringLiteral("lista.csv"), format,
                                                      nullptr);
            };
        if (name == QLatin1String("product"))
            return [this, format] {
                // front() needs the product that initTestCase added.
                return std::make_unique<ProductDialog>(_products.front(),
                                                       QStringList{QStringLiteral("Lácteos")}, format,
                                                       ProductDialog::SaveFunction(), nullptr);
            };
        if (name == QLatin1String("price format"))
            return [format] {
                return std::make_unique<PriceFormatDialog>(format, PriceFormatDialog::SaveFunction(),
                                                           nullptr);
            };
        if (name == QLatin1String("export"))
            return
                [] { return std::make_unique<ExportDialog>(21, 1, ExportDialog::ExportFunction(), nullptr); };
        if (name == QLatin1String("csv merge"))
            return [this] {
                return std::make_unique<CsvMergeDialog>(
                    _table, QStringLiteral("lista.csv"),
                    [](const std::vector<catalog::Field>&) { return QString(); }, nullptr);
            };
        qFatal("no window %s", qPrintable(name));
    }

private slots:
    void initTestCase() {
        // Fails the whole suite if the screen file from main did not take effect.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, SCREEN_W, SCREEN_H));
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("orlimba.db")));
        // The design's name "Precios" is in NAMES, so it passes in every language.
        _db->save_design(QStringLiteral("Precios"), 50, 30, QString::fromUtf8(LABEL));
        // The name, category and unit are in NAMES or among the units, and the code has no
        // letters, so the product's fields shown in windows pass as data.
        Product product;
        product.name = QStringLiteral("Queso curado");
        product.code = QStringLiteral("4006381333931");
        product.symbology = QStringLiteral("EAN13");
        product.price = 12.5;
        product.category = QStringLiteral("Lácteos");
        product.net_quantity = 1.0;
        product.unit = QStringLiteral("kg");
        _products.push_back(_db->add_product(product));
        // Semicolon-separated, with a decimal comma in the price; the headers Nombre, Código and
        // Precio are all in NAMES.
        _table = catalog::parse_csv(
            QStringLiteral("Nombre;Código;Precio\nQueso curado;4006381333931;12,50\n"), QLatin1Char(';'));
    }
    void cleanupTestCase() {
        // Leaves the application in Spanish, and closes the database before the temporary
        // directory goes.
        i18n::set_language(QStringLiteral("es"));
        _db.reset();
    }

    void every_window_speaks_one_language_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("window");
        // One row per language and window, named "<language> <window>", for example "es welcome".
        for (const QString& lang : i18n::languages())
            for (const char* window :
                 {"library", "designer", "products", "batch print", "print labels", "label printers",
                  "stock chooser", "welcome", "calibration", "weighed goods", "import", "product",
                  "price format", "export", "csv merge"})
                QTest::addRow("%s %s", qPrintable(lang), window) << lang << QString::fromLatin1(window);
    }
    void every_window_speaks_one_language() {
        QFETCH(QString, lang);
        QFETCH(QString, window);
        // The language is confirmed after it is set, and Qt's own translation is loaded so
        // standard buttons appear in it too. The patterns are read again for each row.
        i18n::set_language(lang);
        QCOMPARE(i18n::get_language(), lang);
        QVERIFY(i18n::load_qt_translations(lang));
        const std::vector<QRegularExpression> patterns = language_patterns(lang);
        const QStringList qt = qt_texts();

        // Built after the language switch, so its texts come from the new translation.
        std::unique_ptr<QWidget> widget = factory(window)();
        // Main windows fill the 1024 × 600 screen. Dialogs keep their own size, capped at 1024 ×
        // 560; for example 700 × 650 becomes 700 × 560.
        if (qobject_cast<QMainWindow*>(widget.get())) {
            widget->showMaximized();
        } else {
            widget->show();
            widget->resize(widget->size().boundedTo(QSize(SCREEN_W, SCREEN_H - 40)));
        }
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        // Pending events are handled so layouts have settled before anything is measured.
        QCoreApplication::processEvents();

        QStringList foreign;
        // A tooltip may add the shortcut: "Renombrar (F2)".
        static const QRegularExpression shortcut(QStringLiteral(" \\(([^()\\s]+)\\)$"));
        // True when any pattern of the current language matches the whole text.
        const auto matches = [&patterns](const QString& text) {
            return std::any_of(patterns.cbegin(), patterns.cend(),
                               [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
        };
        // Checks run from cheapest to broadest: Qt's texts or data, then a trailing shortcut, the
        // whole text, and last each line of a multi-line text.
        for (const Shown& shown : visible_texts(widget.get())) {
            bool known = qt.contains(shown.text) || is_name_number_or_code(shown.text);
            if (const QRegularExpressionMatch m = shortcut.match(shown.text);
                !known && m.hasMatch() && !QKeySequence(m.captured(1)).isEmpty() && m.captured(1).size() > 1)
                known = matches(shown.text.left(m.capturedStart()));
            // A text may join several, one per line.
            const QStringList lines = shown.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (!known) known = matches(shown.text);
            // Each trimmed line must be data or match a pattern; one unknown line makes the whole
            // text foreign.
            if (!known && lines.size() > 1) {
                known = std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
                    return is_name_number_or_code(line.trimmed()) ||
                           std::any_of(patterns.cbegin(), patterns.cend(), [&](const QRegularExpression& p) {
                               return p.match(line.trimmed()).hasMatch();
                           });
                });
            }
            // All foreign texts are gathered first, so one failure lists every one of them.
            if (!known) foreign << shown.where + QStringLiteral(": ") + shown.text;
        }
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
        // QVERIFY2 returns on failure, so cut-off text is checked only once every text is known.
        const QString cut = cut_off(widget.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
};

// The screen file must exist before QApplication is built, because the offscreen platform reads
// its configuration then.
int main(int argc, char** argv) {
    // One screen of 1024 × 600 for the offscreen platform, written before the application exists.
    QTemporaryDir config_dir;
    // config_dir lives until main returns, so the file remains for the whole run.
    const QString config = config_dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    // A device pixel ratio of 1 makes the widget sizes that the checks compare screen pixels.
    file.write(QStringLiteral(R"({"screens": [{"name": "netbook", "x": 0, "y": 0, "width": %1, "height": %2,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(SCREEN_W)
                   .arg(SCREEN_H)
                   .toUtf8());
    file.close();
    // encodeName gives the path in the bytes the platform expects.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestWindowLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_languages.moc"
