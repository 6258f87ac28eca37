// Bad inputs driven end to end through the real windows over a real store:
// image files that are no images, damaged design documents, stores that
// cannot be written, exports that cannot be written, very long codes, a QR
// code with emoji and a text of 500 lines. Each case checks what the user
// sees (warning boxes through the dialogs seam, the validation label, the
// placeholder, the status bar, the start-up status and message) and that
// nothing stored is lost.
//
// Start-up with an unusable configuration folder (a file in its way), a data
// folder that cannot be created and a store file that is not SQLite are
// covered by test_startup.cpp; here only the read-only store is added.
//
// Root passes every permission check, so the cases about permissions rerun
// themselves as the unprivileged user "nobody" in a child process when the
// suite runs as root (as it does in CI).

#include <ZXing/ReadBarcode.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "output_support.h"
#include "ui/app/app.h"
#include "store/database.h"
#include "base/i18n.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "ui/common/dialogs.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "library_support.h"
#include "ui/library/library.h"

namespace {

constexpr uid_t NOBODY = 65534;
const char* const UNPRIVILEGED_ENV = "ORLIMBA_TEST_UNPRIVILEGED";

// Answers every dialog from a script and records what the user was shown.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString title;
        QString text;
    };

    std::deque<QString> open_names;
    std::deque<QString> save_names;
    std::deque<QString> inputs;
    QMessageBox::StandardButton answer = QMessageBox::No;

    QList<Shown> warnings, criticals, questions;

    QString open_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return take(open_names);
    }
    QString save_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return take(save_names);
    }
    std::optional<QString> text_input(QWidget*, const QString&, const QString&, const QString&) override {
        if (inputs.empty()) return std::nullopt;
        return take(inputs);
    }
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override {
        questions.append({title, text});
        return answer;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        warnings.append({title, text});
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        criticals.append({title, text});
    }
    bool print(QPrinter*, QWidget*) override { return false; }

private:
    static QString take(std::deque<QString>& queue) {
        if (queue.empty()) return {};
        QString value = queue.front();
        queue.pop_front();
        return value;
    }
};

// --- Fixture bytes -------------------------------------------------------------

quint32 crc32(const QByteArray& bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char byte : bytes) c = table[(c ^ static_cast<quint8>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray be32(quint32 value) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    return out;
}

QByteArray png_chunk(const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(static_cast<quint32>(data.size())) + body + be32(crc32(body));
}

// A well-formed PNG header declaring `width` × `height` RGB pixels, followed
// by a tiny compressed stream: decoding it would need width × height × 4
// bytes of memory before a single pixel is read.
QByteArray png_declaring(quint32 width, quint32 height) {
    QByteArray ihdr = be32(width) + be32(height);
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    // qCompress writes a 4-byte length, then a zlib stream, which is what IDAT holds.
    const QByteArray idat = qCompress(QByteArray(64, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) + png_chunk("IDAT", idat) +
           png_chunk("IEND", QByteArray());
}

QByteArray real_png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 91) & 0xFF, (x * y) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray SVG_ZERO_WIDTH(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 10\">"
    "<rect width=\"10\" height=\"10\"/></svg>");
// 0.2 units wide: the renderer's whole-pixel default size has width 0.
const QByteArray SVG_THIN(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0.2\" height=\"10\">"
    "<rect width=\"10\" height=\"10\"/></svg>");
const QString ZERO_WIDTH_MESSAGE = QStringLiteral("La imagen no tiene un tamaño válido: su ancho es 0.");

// A red box near the label's top-left corner; the good part of the partly damaged documents.
const QString RECT_RECORD = QStringLiteral(
    R"({"kind": "rect", "x": 2, "y": 2, "w": 20, "h": 10, "rot": 0, "fill": "#ffff0000", "border": "#00000000"})");

QString document(const QStringList& records) {
    return QStringLiteral(R"({"items": [%1]})").arg(records.join(QStringLiteral(", ")));
}

QString image_record(const QByteArray& bytes, const QString& fmt, bool sized) {
    const QString size = sized ? QStringLiteral(R"("w": 12, "h": 12, )") : QString();
    return QStringLiteral(R"({"kind": "image", "x": 25, "y": 5, %1"rot": 0, "fmt": "%2", "data": "%3"})")
        .arg(size, fmt, QString::fromLatin1(bytes.toBase64()));
}

// --- Helpers -------------------------------------------------------------------

// Every stored design, all columns, so that "nothing stored is lost" compares everything.
QStringList stored_designs(Database& db) {
    QStringList rows;
    for (const DesignListing& listing : db.list_designs()) {
        const std::optional<DesignRow> row = db.get_design(listing.id);
        if (!row) continue;
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(row->id)
                    .arg(row->name)
                    .arg(row->width_mm)
                    .arg(row->height_mm)
                    .arg(row->created_at)
                    .arg(row->updated_at)
                    .arg(row->data);
    }
    rows.sort();
    return rows;
}

QByteArray file_hash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString status_text(const QMainWindow& window) {
    auto* bar = window.findChild<QStatusBar*>();
    return bar ? bar->currentMessage() : QString();
}

// Selects the entry of design `id` and presses a button of the library.
void press_on_entry(LibraryWindow& library, qint64 id, QPushButton* button) {
    const int row = entry_row(library, id);
    QVERIFY(row >= 0);
    select_entry(library, row);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Waits out the data field's debounce, so the barcode element has the field's code.
void settle_barcode(DesignerWindow& window) {
    QTRY_VERIFY_WITH_TIMEOUT(!window.debounce_timer()->isActive(), 10000);
}

// The program's own lines on standard error (the offscreen platform adds notes of its own).
QList<QByteArray> own_lines(const QByteArray& err) {
    QList<QByteArray> lines;
    for (const QByteArray& line : err.split('\n'))
        if (line.startsWith("orlimba")) lines << line;
    return lines;
}

bool running_as_root() {
    return ::geteuid() == 0 && !qEnvironmentVariableIsSet(UNPRIVILEGED_ENV);
}

// Runs the current test function (and data row) again in a child process as
// "nobody", with a HOME and configuration folder that user owns, and fails
// when the child's run fails or does not pass that very case.
void rerun_unprivileged() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* sub : {"", "/home", "/config", "/data", "/runtime"}) {
        const QString path = dir.path() + QLatin1String(sub);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(::chown(QFile::encodeName(path).constData(), NOBODY, NOBODY) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(dir.path() + QStringLiteral("/runtime")).constData(), 0700) == 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path() + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(UNPRIVILEGED_ENV), QStringLiteral("1"));

    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        // Between fork and exec: only async-signal-safe calls.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(125);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {tag.isEmpty() ? function : function + QLatin1Char(':') + tag});
    if (!child.waitForStarted(30000)) {
        // A build folder private to root (under /root, say) is closed to "nobody".
        QSKIP(qPrintable(QStringLiteral("the unprivileged user cannot run this test binary: ") +
                         child.errorString()));
    }
    QVERIFY(child.waitForFinished(600000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The case itself must have run and passed, not been skipped or filtered away.
    QVERIFY2(output.contains("PASS   : TestBadInputs::" + function.toUtf8() + "(" + tag.toUtf8() + ")"),
             output.constData());
    QVERIFY2(!output.contains("SKIP   :"), output.constData());
}

void make_read_only(const QString& path) {
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The premise of the case: this process really cannot write the file.
    QFile probe(path);
    QVERIFY2(!probe.open(QIODevice::ReadWrite), "a read-only file could be opened for writing");
}

}  // namespace

class TestBadInputs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;
    FakeDialogs* _fake = nullptr;
    QStringList _stored_before;
    qint64 _image_design = 0;

    QString db_path() const { return _tmp->filePath(QStringLiteral("datos/orlimba.db")); }

    // The designs every case starts with: a plain label and one with a logo.
    void fill_store() {
        _db->save_design(
            QStringLiteral("Leche"), 50, 30,
            document({RECT_RECORD, QStringLiteral(R"({"kind": "barcode", "x": 5, "y": 14, "w": 40, )"
                                                  R"("h": 12, "rot": 0, "code": "4006381333931", )"
                                                  R"("symbology": "EAN13", "show_text": true})")}));
        _image_design =
            _db->save_design(QStringLiteral("Logo"), 60, 40,
                             document({image_record(real_png(8, 8), QStringLiteral("raster"), true)}));
        _stored_before = stored_designs(*_db);
    }

    std::unique_ptr<DesignerWindow> open_designer(std::optional<qint64> id = std::nullopt) {
        auto window = std::make_unique<DesignerWindow>(*_db, id);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        return window;
    }

    // Saves the window's design under a new name and builds a fresh designer on it.
    std::unique_ptr<DesignerWindow> save_and_reopen(DesignerWindow& window, const QString& name) {
        _fake->inputs.push_back(name);
        window.save_as_action()->trigger();
        if (!window.design_id()) return nullptr;
        return open_designer(window.design_id());
    }

    // The designs that were stored before the case are all there, unchanged.
    void check_nothing_lost() {
        const QStringList now = stored_designs(*_db);
        for (const QString& row : _stored_before) QVERIFY2(now.contains(row), qPrintable(row.left(200)));
    }

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _db = std::make_unique<Database>(db_path());
        auto fake = std::make_unique<FakeDialogs>();
        _fake = fake.get();
        set_dialogs(std::move(fake));
        i18n::set_language(QStringLiteral("es"));
        fill_store();
    }

    void cleanup() {
        set_dialogs(nullptr);
        _fake = nullptr;
        _db.reset();
        if (_tmp) {
            // Read-only leftovers must not stop the folder's removal.
            for (const QString& path : {db_path(), _tmp->filePath(QStringLiteral("locked"))})
                QFile::setPermissions(
                    path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        _tmp.reset();
    }

    // --- Image import --------------------------------------------------------------

    void image_import_data() {
        QTest::addColumn<QString>("file");      // relative to the temp folder
        QTest::addColumn<QByteArray>("bytes");  // written to `file`; null: prepared by `setup`
        // "", "folder" (file is a folder), "missing", "below-file", "no-permission" (written, then mode 000)
        QTest::addColumn<QString>("setup");
        // The import warning's text, "{path}" for the path; a text ending in ": " is the
        // start of a warning that goes on with the picture decoder's own reason.
        QTest::addColumn<QString>("warning");

        const QString unreadable = QStringLiteral("No se pudo leer el archivo {path}.");
        // An element without a picture would print blank: it is refused with the reason.
        const QString no_picture = QStringLiteral("No se pudo leer la imagen: ");
        QTest::newRow("text file named .png") << "logo.png" << QByteArray("hola, no soy una imagen\n") << ""
                                              << no_picture;
        QTest::newRow("empty file") << "vacio.png" << QByteArray("") << ""
                                    << no_picture;
        const QByteArray png = real_png(64, 48);
        QTest::newRow("truncated PNG") << "cortado.png" << png.left(png.size() / 2) << ""
                                       << no_picture;
        QTest::newRow("PNG declaring 30000 x 30000") << "enorme.png" << png_declaring(30000, 30000) << ""
                                                     << no_picture;
        QTest::newRow("SVG of width 0") << "plano.svg" << SVG_ZERO_WIDTH << "" << ZERO_WIDTH_MESSAGE;
        QTest::newRow("SVG 0.2 wide") << "fino.SVG" << SVG_THIN << "" << ZERO_WIDTH_MESSAGE;
        QTest::newRow("file that does not exist")
            << "no-existe.png" << QByteArray() << "missing" << unreadable;
        QTest::newRow("file without read permission")
            << "privado.png" << real_png(8, 8) << "no-permission" << unreadable;
        QTest::newRow("a folder") << "carpeta.png" << QByteArray() << "folder" << unreadable;
        QTest::newRow("path below a regular file")
            << "archivo/logo.png" << QByteArray() << "below-file" << unreadable;
    }

    void image_import() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, setup);
        QFETCH(QString, warning);
        if (setup == QLatin1String("no-permission") && running_as_root()) {
            rerun_unprivileged();
            return;
        }
        const QString path = _tmp->filePath(file);
        if (setup == QLatin1String("no-permission")) {
            write_file(path, bytes);
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            QFile probe(path);
            QVERIFY2(!probe.open(QIODevice::ReadOnly), "a file without read permission could be read");
        } else if (setup == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (setup == QLatin1String("below-file"))
            write_file(_tmp->filePath(QStringLiteral("archivo")), "a file where a folder should be");
        else if (setup.isEmpty())
            write_file(path, bytes);
        // The premise of the huge PNG: Qt refuses to allocate its pixels.
        if (file == QLatin1String("enorme.png")) {
            QVERIFY(QImageReader::allocationLimit() > 0);
            QVERIFY(30000.0 * 30000.0 * 4.0 > QImageReader::allocationLimit() * 1024.0 * 1024.0);
        }

        OrlimbaApp app(*_db);
        app.show();
        QTest::mouseClick(app.library->new_button(), Qt::LeftButton);
        DesignerWindow* window = app.designer();
        QVERIFY(window);
        const QImage before = window->output_actions().render_image(300);
        const int elements_before = window->scene()->content_items().size();
        _fake->open_names.push_back(path);
        QTest::mouseClick(window->add_image_btn(), Qt::LeftButton);

        const QList<ResizableItem*> items = window->scene()->content_items();
        if (!warning.isEmpty()) {
            // A warning with the reason, and nothing added.
            QCOMPARE(_fake->warnings.size(), 1);
            QCOMPARE(_fake->warnings[0].title, QStringLiteral("No se pudo importar"));
            if (warning.endsWith(QLatin1String(": "))) {
                QVERIFY2(_fake->warnings[0].text.startsWith(warning) &&
                             _fake->warnings[0].text.size() > warning.size(),
                         qPrintable(_fake->warnings[0].text));
            } else {
                QCOMPARE(_fake->warnings[0].text, QString(warning).replace(QStringLiteral("{path}"), path));
            }
            QCOMPARE(items.size(), elements_before);
        } else {
            // Not a failure: the element is added, a third of the label wide
            // with aspect 1, and draws nothing at all on the label.
            QVERIFY(_fake->warnings.isEmpty());
            QCOMPARE(items.size(), elements_before + 1);
            auto* image = qgraphicsitem_cast<ImageItem*>(items.first());
            QVERIFY(image);
            QCOMPARE(image->raw(), bytes);
            QCOMPARE(image->natural_aspect(), 1.0);
            QCOMPARE(image->box_mm(), std::make_pair(50.0 / 3, 50.0 / 3));
            QVERIFY(window->output_actions().render_image(300) == before);
        }
        QVERIFY(status_text(*window).isEmpty());
        QCOMPARE(app.designer(), window);  // the program goes on
        check_nothing_lost();
    }

    void imported_bytes_survive_saving_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = real_png(64, 48);
        QTest::newRow("text file") << QByteArray("hola, no soy una imagen\n");
        QTest::newRow("truncated PNG") << png.left(png.size() / 2);
        QTest::newRow("PNG declaring 30000 x 30000") << png_declaring(30000, 30000);
    }

    // A design stored with a picture that cannot be decoded (the import now
    // refuses such files; older designs may hold them) keeps its very bytes
    // through opening, editing and saving.
    void imported_bytes_survive_saving() {
        QFETCH(QByteArray, bytes);
        ImageItem broken(bytes, QStringLiteral("raster"), 50.0 / 3, 50.0 / 3);
        const qint64 id =
            _db->save_design(QStringLiteral("Con logo roto"), 50, 30, write_document({&broken}));

        OrlimbaApp app(*_db);
        app.show();
        press_on_entry(*app.library, id, app.library->open_button());
        DesignerWindow* window = app.designer();
        QVERIFY(window);
        // An edit, so saving writes the document again.
        window->document()->move_by(window->scene()->content_items(), QPointF(0.5, 0));
        window->document()->move_by(window->scene()->content_items(), QPointF(-0.5, 0));
        window->save_action()->trigger();
        QCOMPARE(window->design_id(), std::optional<qint64>(id));
        QCOMPARE(status_text(*window), QStringLiteral("Guardado: Con logo roto"));

        // Back in the library: listed with a thumbnail; reopened with the very bytes.
        window->back_action()->trigger();
        QTRY_VERIFY(app.designer() == nullptr);
        QVERIFY(app.library->isVisible());
        QVERIFY(entry_row(*app.library, id) >= 0);
        press_on_entry(*app.library, id, app.library->open_button());
        QVERIFY(app.designer());
        QList<ImageItem*> images;
        for (ResizableItem* item : app.designer()->scene()->content_items())
            if (auto* image = qgraphicsitem_cast<ImageItem*>(item)) images << image;
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0]->raw(), bytes);
        QCOMPARE(images[0]->box_mm(), std::make_pair(50.0 / 3, 50.0 / 3));
        check_nothing_lost();
    }

    // --- Stored design documents -------------------------------------------------------

    void stored_document_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("opens");         // the designer opens it
        QTest::addColumn<QString>("reference");  // a sound document that must draw the same thumbnail
        QTest::addColumn<int>("elements");       // elements of the opened designer

        const QString none = document({});
        const QString rect = document({RECT_RECORD});
        const QByteArray png = real_png(64, 48);
        QTest::newRow("not JSON") << "{items: [" << false << none << 0;
        QTest::newRow("empty text") << "" << false << none << 0;
        QTest::newRow("top level is a list") << "[" + RECT_RECORD + "]" << false << none << 0;
        QTest::newRow("items is an object") << R"({"items": )" + RECT_RECORD + "}" << false << none << 0;
        QTest::newRow("record is a number") << document({RECT_RECORD, "7"}) << false << rect << 0;
        QTest::newRow("record is a text") << document({RECT_RECORD, R"("rect")"}) << false << rect << 0;
        QTest::newRow("record is null") << document({RECT_RECORD, "null"}) << false << rect << 0;
        QTest::newRow("image data not Base64")
            << document({RECT_RECORD, R"({"kind": "image", "fmt": "raster", "data": "@@@@"})"}) << false
            << rect << 0;
        QTest::newRow("image data with non-ASCII letters")
            << document({RECT_RECORD, R"({"kind": "image", "fmt": "raster", "data": "ñandú=="})"}) << false
            << rect << 0;
        QTest::newRow("image data is a number")
            << document({RECT_RECORD, R"({"kind": "image", "fmt": "raster", "data": 12})"}) << false << rect
            << 0;
        QTest::newRow("barcode code is a number")
            << document({RECT_RECORD, R"({"kind": "barcode", "code": 4006381333931, "symbology": "EAN13"})"})
            << false << rect << 0;
        QTest::newRow("SVG of width 0 without a size")
            << document({RECT_RECORD, image_record(SVG_ZERO_WIDTH, QStringLiteral("svg"), false)}) << false
            << rect << 0;
        // Readable: the damaged part is skipped or draws nothing.
        QTest::newRow("kind is a number")
            << document({R"({"kind": 3, "x": 1})", RECT_RECORD}) << true << rect << 1;
        QTest::newRow("sizes of the wrong type")
            << document({R"({"kind": "rect", "x": 2, "y": 2, "w": "ancho", "h": [10], "fill": "red", )"
                         R"("border": "transparent"})"})
            << true
            << document({R"({"kind": "rect", "x": 2, "y": 2, "w": 30, "h": 15, "fill": "red", )"
                         R"("border": "transparent"})"})
            << 1;
        QTest::newRow("image bytes that are no image")
            << document({RECT_RECORD, image_record("hola", QStringLiteral("raster"), true)}) << true << rect
            << 2;
        QTest::newRow("truncated PNG")
            << document({RECT_RECORD, image_record(png.left(png.size() / 2), QStringLiteral("raster"), true)})
            << true << rect << 2;
        QTest::newRow("PNG declaring 30000 x 30000, sized")
            << document(
                   {RECT_RECORD, image_record(png_declaring(30000, 30000), QStringLiteral("raster"), true)})
            << true << rect << 2;
        QTest::newRow("PNG declaring 30000 x 30000, unsized")
            << document(
                   {RECT_RECORD, image_record(png_declaring(30000, 30000), QStringLiteral("raster"), false)})
            << true << rect << 2;
    }

    void stored_document() {
        QFETCH(QString, data);
        QFETCH(bool, opens);
        QFETCH(QString, reference);
        QFETCH(int, elements);
        const qint64 id = _db->save_design(QStringLiteral("Dañada"), 50, 30, data);
        const QStringList stored = stored_designs(*_db);

        // The library lists it with the thumbnail of what could be read.
        OrlimbaApp app(*_db);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.library.get()));
        QCOMPARE(entry_count(*app.library), 3);
        const int row = entry_row(*app.library, id);
        QVERIFY(row >= 0);
        QVERIFY(entry_text_at(*app.library, row).startsWith(QStringLiteral("Dañada\n50×30 mm · ")));
        const QImage expected = make_thumbnail(50, 30, reference).toImage();
        QCOMPARE(make_thumbnail(50, 30, data).toImage(), expected);
        QCOMPARE(entry_thumbnail(*app.library, row).convertToFormat(expected.format()), expected);

        press_on_entry(*app.library, id, app.library->open_button());
        if (opens) {
            QVERIFY(app.designer());
            QVERIFY(!app.library->isVisible());
            QCOMPARE(app.designer()->scene()->content_items().size(), elements);
            app.designer()->back_action()->trigger();
            QTRY_VERIFY(app.designer() == nullptr);
        } else {
            // No designer, the library stays, and no box interrupts the user.
            QVERIFY(app.designer() == nullptr);
            QVERIFY(_fake->warnings.isEmpty() && _fake->criticals.isEmpty());
        }
        QVERIFY(app.library->isVisible());
        QCOMPARE(entry_count(*app.library), 3);

        // The program goes on: the sound designs still open.
        press_on_entry(*app.library, _image_design, app.library->open_button());
        QVERIFY(app.designer());
        QCOMPARE(app.designer()->design_name(), QStringLiteral("Logo"));
        app.designer()->close();
        QTRY_VERIFY(app.designer() == nullptr);

        // Opening and closing wrote nothing.
        QCOMPARE(stored_designs(*_db), stored);
    }

    // --- A store that cannot be written ---------------------------------------------------

    void read_only_store_keeps_everything() {
        if (running_as_root()) {
            rerun_unprivileged();
            return;
        }
        _db.reset();
        const QByteArray hash = file_hash(db_path());
        make_read_only(db_path());
        // SQLite opens a file it may not write read-only; reading works as usual.
        _db = std::make_unique<Database>(db_path());
        QCOMPARE(stored_designs(*_db), _stored_before);

        OrlimbaApp app(*_db);
        app.show();
        QCOMPARE(entry_count(*app.library), 2);
        press_on_entry(*app.library, _image_design, app.library->open_button());
        DesignerWindow* window = app.designer();
        QVERIFY(window);
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);

        // Neither save reports success, and the window keeps its design.
        window->save_action()->trigger();
        QVERIFY(status_text(*window).isEmpty());
        _fake->inputs.push_back(QStringLiteral("Copia"));
        window->save_as_action()->trigger();
        QVERIFY(status_text(*window).isEmpty());
        QVERIFY(window->design_id() == _image_design);
        QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Logo"));

        // Leaving asks about the unsaved text; the user lets it go.
        _fake->answer = QMessageBox::Discard;
        window->back_action()->trigger();
        QTRY_VERIFY(app.designer() == nullptr);
        QCOMPARE(_fake->questions.size(), 1);
        QVERIFY(_fake->questions.last().text.startsWith(QStringLiteral("¿Guardar los cambios")));
        // Back in the library, duplicating and deleting change nothing either.
        QVERIFY(app.library->isVisible());
        // Each says so: one sentence, then SQLite's reason.
        const qsizetype warned = _fake->warnings.size();
        _fake->inputs.push_back(QStringLiteral("Logo 2"));
        press_on_entry(*app.library, _image_design, app.library->duplicate_button());
        QCOMPARE(entry_count(*app.library), 2);
        QCOMPARE(_fake->warnings.size(), warned + 1);
        QCOMPARE(_fake->warnings.last().title, QStringLiteral("Duplicar"));
        QVERIFY2(_fake->warnings.last().text.startsWith(QStringLiteral("No se pudo duplicar la etiqueta.\n\n")) &&
                     _fake->warnings.last().text.contains(QStringLiteral("readonly")),
                 qPrintable(_fake->warnings.last().text));
        _fake->answer = QMessageBox::Yes;
        press_on_entry(*app.library, _image_design, app.library->delete_button());
        QCOMPARE(_fake->questions.size(), 2);
        QCOMPARE(entry_count(*app.library), 2);
        QVERIFY(entry_row(*app.library, _image_design) >= 0);
        QCOMPARE(_fake->warnings.size(), warned + 2);
        QCOMPARE(_fake->warnings.last().title, QStringLiteral("Eliminar"));
        QVERIFY2(_fake->warnings.last().text.startsWith(QStringLiteral("No se pudo eliminar la etiqueta.\n\n")) &&
                     _fake->warnings.last().text.contains(QStringLiteral("readonly")),
                 qPrintable(_fake->warnings.last().text));

        QCOMPARE(stored_designs(*_db), _stored_before);
        _db->close();
        QCOMPARE(file_hash(db_path()), hash);
    }

    void read_only_store_at_start_up_data() {
        QTest::addColumn<bool>("made");    // a store with its tables, or an empty file
        QTest::addColumn<bool>("starts");  // the program runs on, or ends with a message
        QTest::newRow("store with its tables") << true << true;
        QTest::newRow("empty file, tables still to create") << false << false;
    }

    void read_only_store_at_start_up() {
        QFETCH(bool, made);
        QFETCH(bool, starts);
        if (running_as_root()) {
            rerun_unprivileged();
            return;
        }
        _db.reset();
        if (!made) write_file(db_path(), QByteArray());
        make_read_only(db_path());
        const QByteArray hash = file_hash(db_path());
        const QString config_home = _tmp->filePath(QStringLiteral("config"));
        const QString config_json = config_home + QStringLiteral("/Orlimba/config.json");
        write_file(config_json, "{\n  \"data_dir\": \"" +
                                    QFile::encodeName(_tmp->filePath(QStringLiteral("datos"))) + "\"\n}");
        const QByteArray config_before = file_hash(config_json);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), _tmp->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(_tmp->path());
        child.start(QStringLiteral(ORLIMBA_BINARY), QStringList());
        QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));

        QByteArray err;
        if (starts) {
            // Reading is all start-up needs: it runs with no complaint.
            QVERIFY(!child.waitForFinished(5000));
            err = child.readAllStandardError();
            QCOMPARE(own_lines(err), QList<QByteArray>());
        } else {
            // One line with SQLite's reason, then the box that waits for the user.
            const auto has_own_line = [&] {
                err += child.readAllStandardError();
                return !own_lines(err.left(err.lastIndexOf('\n') + 1)).isEmpty();
            };
            QTRY_VERIFY_WITH_TIMEOUT(has_own_line(), 60000);
            QVERIFY(!child.waitForFinished(1500));
            err += child.readAllStandardError();
            const QList<QByteArray> lines = own_lines(err);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith("orlimba: ") && lines[0].contains("readonly"), err.constData());
        }
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        child.waitForFinished(30000);
        QCOMPARE(file_hash(db_path()), hash);
        QCOMPARE(file_hash(config_json), config_before);
    }

    // --- Export ---------------------------------------------------------------------

    void export_cannot_be_written_data() {
        QTest::addColumn<QString>("target");  // relative to the temp folder
        QTest::addColumn<QString>("setup");  // "below-file", "locked" (a folder without write permission), ""
        QTest::newRow("folder without write permission") << "locked/etiqueta.png"
                                                         << "locked";
        QTest::newRow("folder that is a regular file") << "archivo/etiqueta.png"
                                                       << "below-file";
        QTest::newRow("folder that does not exist") << "no-existe/etiqueta.png"
                                                    << "";
    }

    void export_cannot_be_written() {
        QFETCH(QString, target);
        QFETCH(QString, setup);
        if (setup == QLatin1String("locked") && running_as_root()) {
            rerun_unprivileged();
            return;
        }
        if (setup == QLatin1String("locked")) {
            const QString locked = _tmp->filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkpath(locked));
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile probe(locked + QStringLiteral("/probe"));
            QVERIFY2(!probe.open(QIODevice::WriteOnly), "a folder without write permission could be written");
        } else if (setup == QLatin1String("below-file")) {
            write_file(_tmp->filePath(QStringLiteral("archivo")), "a file where a folder should be");
        }
        const QString path = _tmp->filePath(target);

        auto window = open_designer(_image_design);
        _fake->answer = QMessageBox::Yes;  // the design still has the sample code: export anyway
        _fake->save_names.push_back(path);
        window->export_action()->trigger();
        QCOMPARE(_fake->warnings.size(), 1);
        QCOMPARE(_fake->warnings[0].title, QStringLiteral("Exportar etiqueta"));
        QCOMPARE(_fake->warnings[0].text, QStringLiteral("No se pudo escribir el archivo %1.").arg(path));
        QVERIFY(status_text(*window).isEmpty());  // never "Exportado: …"
        QVERIFY(!QFileInfo::exists(path));

        // The next export to a sound place works, and nothing stored changed.
        const QString good = _tmp->filePath(QStringLiteral("bien.png"));
        _fake->save_names.push_back(good);
        window->export_action()->trigger();
        QCOMPARE(status_text(*window), QStringLiteral("Exportado: ") + good);
        QCOMPARE(QImage(good).size(), QSize(709, 472));
        check_nothing_lost();
    }

    // --- Barcode data -------------------------------------------------------------------

    void long_code_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");  // the validation label
        // Every 10 000-character code is too long for its symbol: the placeholder
        // shows, with the validation message or the one that says it is too long.
        const QString too_long = QStringLiteral("El código es demasiado largo para este tipo de código de barras.");
        QTest::newRow("Code 128") << "CODE128" << QString(10000, QLatin1Char('A')) << too_long;
        QTest::newRow("EAN-13") << "EAN13" << QString(10000, QLatin1Char('7'))
                                << "EAN-13 necesita 12 o 13 dígitos.";
        QTest::newRow("EAN-8") << "EAN8" << QString(10000, QLatin1Char('7'))
                               << "EAN-8 necesita 7 o 8 dígitos.";
        QTest::newRow("UPC-A") << "UPCA" << QString(10000, QLatin1Char('7'))
                               << "UPC-A necesita 11 o 12 dígitos.";
        QTest::newRow("Code 39") << "CODE39" << QString(10000, QLatin1Char('a')) << too_long;
        QTest::newRow("ITF-14") << "ITF14" << QString(10000, QLatin1Char('7'))
                                << "ITF-14 necesita 13 o 14 dígitos.";
        QTest::newRow("QR") << "QR" << QString(10000, QLatin1Char('q')) << too_long;
        QTest::newRow("QR, digits") << "QR" << QString(10000, QLatin1Char('7')) << too_long;
    }

    void long_code() {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, message);
        auto window = open_designer();
        const int index = window->symbology_combo()->findData(key);
        QVERIFY(index >= 0);
        window->symbology_combo()->setCurrentIndex(index);
        window->code_edit()->setText(code);
        settle_barcode(*window);

        QCOMPARE(window->code_error()->text(), message);
        BarcodeItem* barcode = window->barcode_item();
        QCOMPARE(barcode->code(), code);
        QCOMPARE(barcode->symbology(), key);
        QVERIFY(barcode->is_placeholder());
        QCOMPARE(barcode->pixmap().size(), QSize(300, 120));

        // Stored and reopened as typed, every character kept.
        auto reopened = save_and_reopen(*window, QStringLiteral("Largo"));
        QVERIFY(reopened);
        QCOMPARE(reopened->barcode_item()->code(), code);
        QCOMPARE(reopened->code_edit()->text(), code);
        settle_barcode(*reopened);
        QCOMPARE(reopened->code_error()->text(), message);
        QCOMPARE(reopened->output_actions().render_image(300).size(), QSize(591, 354));
        check_nothing_lost();
    }

    void code_with_emoji_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");  // "" = valid and drawn
        QTest::newRow("QR") << "QR" << QStringLiteral("Café ☕ listo 😀👍🏽") << "";
        QTest::newRow("QR, emoji only") << "QR" << QStringLiteral("😀") << "";
        QTest::newRow("Code 128") << "CODE128" << QStringLiteral("AB😀")
                                  << "Code 128 solo acepta texto ASCII imprimible.";
        // Listed by code point: U+00C9, U+FF61, then U+1F600 (beyond the 16-bit range).
        QTest::newRow("Code 39") << "CODE39" << QStringLiteral("a😀b｡é") << "Code 39 no acepta: É ｡ 😀";
        QTest::newRow("EAN-13") << "EAN13" << QStringLiteral("400638133393😀")
                                << "EAN-13 solo acepta dígitos.";
    }

    void code_with_emoji() {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, message);
        auto window = open_designer();
        window->symbology_combo()->setCurrentIndex(window->symbology_combo()->findData(key));
        window->code_edit()->setText(code);
        settle_barcode(*window);

        QCOMPARE(window->code_error()->text(), message);
        BarcodeItem* barcode = window->barcode_item();
        QCOMPARE(barcode->code(), code);
        QCOMPARE(barcode->is_placeholder(), !message.isEmpty());
        // A reader gets back exactly what was typed, emoji included.
        if (message.isEmpty()) QCOMPARE(decode(barcode->pixmap().toImage()), code);

        auto reopened = save_and_reopen(*window, QStringLiteral("Emoji"));
        QVERIFY(reopened);
        QCOMPARE(reopened->barcode_item()->code(), code);
        QCOMPARE(reopened->barcode_item()->symbology(), key);
        // The stored document is pure ASCII; the emoji survive as escapes.
        const QString stored = _db->get_design(*reopened->design_id())->data;
        QVERIFY(std::all_of(stored.cbegin(), stored.cend(), [](QChar c) { return c.unicode() < 128; }));
        settle_barcode(*reopened);
        QCOMPARE(reopened->code_error()->text(), message);
        if (message.isEmpty()) QCOMPARE(decode(reopened->barcode_item()->pixmap().toImage()), code);
        check_nothing_lost();
    }

    // --- Text ---------------------------------------------------------------------

    void text_of_500_lines_data() {
        QTest::addColumn<QString>("text");
        QStringList lines;
        for (int i = 1; i <= 500; ++i)
            lines << QStringLiteral("Línea %1 de la descripción del producto").arg(i);
        QTest::newRow("500 written lines") << lines.join(QLatin1Char('\n'));
        QTest::newRow("500 empty lines") << QString(499, QLatin1Char('\n'));
        QTest::newRow("500 lines, one very long")
            << lines.join(QLatin1Char('\n')) + QString(5000, QLatin1Char('W'));
    }

    void text_of_500_lines() {
        QFETCH(QString, text);
        auto window = open_designer();
        TextItem* name = nullptr;
        for (ResizableItem* item : window->scene()->content_items())
            if (auto* t = qgraphicsitem_cast<TextItem*>(item)) name = t;
        QVERIFY(name);
        const auto box = name->box_mm();
        window->scene()->clearSelection();
        name->setSelected(true);
        window->text_edit()->setPlainText(text);
        QCOMPARE(name->text(), text);
        QCOMPARE(name->box_mm(), box);  // the box does not grow with the text
        QVERIFY(name->layout().cap_height_mm > 0);

        // Drawn into the export like any label; the box, not the text, bounds the ink.
        const QImage image = window->output_actions().render_image(300);
        QCOMPARE(image.size(), QSize(591, 354));

        auto reopened = save_and_reopen(*window, QStringLiteral("Texto largo"));
        QVERIFY(reopened);
        int found = 0;
        for (ResizableItem* item : reopened->scene()->content_items())
            if (auto* t = qgraphicsitem_cast<TextItem*>(item); t && t->text() == text) ++found;
        QCOMPARE(found, 1);
        QCOMPARE(reopened->output_actions().render_image(300), image);
        const QPixmap thumbnail = make_thumbnail(50, 30, _db->get_design(*reopened->design_id())->data);
        QCOMPARE(thumbnail.size(), QSize(220, 132));
        check_nothing_lost();
    }
};

QTEST_MAIN(TestBadInputs)
#include "test_bad_inputs.moc"
