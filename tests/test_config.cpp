// Bootstrap configuration and data folder: the folder rule on every platform,
// the exact bytes of config.json, damaged files, and the database path.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/config.h"
#include "base/json_writer.h"
#include "base/paths.h"
#include "test_support.h"

using config::Platform;

class TestConfig : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void config_dir_rule_data();
    void config_dir_rule();
    void config_dir_of_this_process();
    void normalize_path_data();
    void normalize_path();

    void no_file_is_first_run();
    void first_run_then_language_bytes();
    void unknown_member_survives_and_stays_first();
    void non_ascii_folder_is_escaped_and_reads_back();
    void damaged_file_reads_as_empty_data();
    void damaged_file_reads_as_empty();
    void damaged_file_is_replaced_by_next_write();
    void missing_data_dir_values_data();
    void missing_data_dir_values();
    void stored_language_is_returned_verbatim();
    void set_language_data();
    void set_language();
    void queries_read_the_file_afresh();

    void set_data_dir_stores_normal_form_data();
    void set_data_dir_stores_normal_form();
    void set_data_dir_fails_without_writing();
    void resolve_data_dir_rule_data();
    void resolve_data_dir_rule();
    void stored_relative_data_dir_is_below_home_data();
    void stored_relative_data_dir_is_below_home();
    void deep_nesting_reads_as_unreadable_data();
    void deep_nesting_reads_as_unreadable();
    void writer_refuses_deeper_than_limit();
    void number_beyond_double_keeps_other_members();
    void save_failure_is_reported();
    void label_printers_round_trip();
    void label_printers_read_leniently_data();
    void label_printers_read_leniently();

    void default_data_dir_data();
    void default_data_dir();
    void database_path_for_data();
    void database_path_for();
    void database_path_recreates_deleted_folder();
    void database_path_uses_default_when_none_stored();

    void store_server_round_trip_never_writes_password();
    void store_server_read_leniently_data();
    void store_server_read_leniently();
    void start_store_decision();
    void local_settings_beside_other_members();

private:
    std::unique_ptr<QTemporaryDir> _work;  // working directory for relative paths
    QString _original_home;
    QString _original_cwd;
};

void TestConfig::initTestCase() {
    // run_isolated.sh gives this process its own HOME and XDG_CONFIG_HOME;
    // refuse to run against a real user's configuration.
    QVERIFY2(QDir::homePath().contains(QLatin1String("orlimba-test")), "run through run_isolated.sh");
    _original_home = QDir::homePath();
    _original_cwd = QDir::currentPath();
    _work = std::make_unique<QTemporaryDir>();
    QVERIFY(_work->isValid());
    QVERIFY(QDir::setCurrent(_work->path()));
}

void TestConfig::init() {
    QFile::remove(config::config_file());
    qputenv("HOME", _original_home.toLocal8Bit());
}

void TestConfig::cleanupTestCase() {
    QDir::setCurrent(_original_cwd);
    qputenv("HOME", _original_home.toLocal8Bit());
}

void TestConfig::config_dir_rule_data() {
    QTest::addColumn<int>("platform");
    QTest::addColumn<bool>("env_set");
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");

    const int linux_ = int(Platform::Linux), mac = int(Platform::MacOS), win = int(Platform::Windows);
    QTest::newRow("linux xdg set") << linux_ << true << "/x/cfg" << "/home/ana" << "/x/cfg/Orlimba";
    QTest::newRow("linux xdg trailing slash") << linux_ << true << "/x/cfg/" << "/home/ana" << "/x/cfg/Orlimba";
    QTest::newRow("linux xdg unset") << linux_ << false << "" << "/home/ana" << "/home/ana/.config/Orlimba";
    QTest::newRow("linux xdg empty") << linux_ << true << "" << "/home/ana" << "/home/ana/.config/Orlimba";
    QTest::newRow("macos ignores env") << mac << true << "/x/cfg" << "/Users/ana"
                                       << "/Users/ana/Library/Application Support/Orlimba";
    QTest::newRow("macos env unset") << mac << false << "" << "/Users/ana"
                                     << "/Users/ana/Library/Application Support/Orlimba";
    QTest::newRow("windows appdata") << win << true << "C:\\Users\\ana\\AppData\\Roaming" << "C:\\Users\\ana"
                                     << "C:\\Users\\ana\\AppData\\Roaming\\Orlimba";
    QTest::newRow("windows appdata forward slashes") << win << true << "C:/Users/ana/AppData/Roaming/"
                                                     << "C:/Users/ana"
                                                     << "C:\\Users\\ana\\AppData\\Roaming\\Orlimba";
    QTest::newRow("windows appdata unset") << win << false << "" << "C:/Users/ana" << "C:\\Users\\ana\\Orlimba";
    // An empty APPDATA counts as unset.
    QTest::newRow("windows appdata empty") << win << true << ""
                                           << "C:/Users/ana"
                                           << "C:\\Users\\ana\\Orlimba";
    // The XDG rules: a relative value is ignored, as if unset.
    QTest::newRow("linux xdg relative") << linux_ << true << "cfg"
                                        << "/home/ana"
                                        << "/home/ana/.config/Orlimba";
    QTest::newRow("linux xdg dot") << linux_ << true << "."
                                   << "/home/ana"
                                   << "/home/ana/.config/Orlimba";
    QTest::newRow("linux xdg tilde") << linux_ << true << "~/cfg"
                                     << "/home/ana"
                                     << "/home/ana/.config/Orlimba";
}

void TestConfig::config_dir_rule() {
    QFETCH(int, platform);
    QFETCH(bool, env_set);
    QFETCH(QString, env);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    const std::optional<QString> env_value = env_set ? std::optional<QString>(env) : std::nullopt;
    QCOMPARE(config::config_dir_for(static_cast<Platform>(platform), env_value, home), expected);
}

void TestConfig::config_dir_of_this_process() {
    const QString expected = QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME")) + "/Orlimba";
    QCOMPARE(config::config_dir(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(config::config_file(), expected + "/config.json");
}

void TestConfig::normalize_path_data() {
    QTest::addColumn<int>("platform");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const int linux_ = int(Platform::Linux), win = int(Platform::Windows);
    QTest::newRow("empty") << linux_ << "" << ".";
    QTest::newRow("dot") << linux_ << "." << ".";
    QTest::newRow("dots only") << linux_ << "././/." << ".";
    QTest::newRow("root") << linux_ << "/" << "/";
    QTest::newRow("repeated root") << linux_ << "///" << "/";
    QTest::newRow("trailing separator") << linux_ << "/a/b/" << "/a/b";
    QTest::newRow("repeated separators") << linux_ << "a//b///c" << "a/b/c";
    QTest::newRow("dot components") << linux_ << "./a/./b/." << "a/b";
    QTest::newRow("dotdot stays") << linux_ << "a/../b/.." << "a/../b/..";
    QTest::newRow("leading dotdot") << linux_ << "../x" << "../x";
    QTest::newRow("tilde not expanded") << linux_ << "~/datos" << "~/datos";
    QTest::newRow("env not expanded") << linux_ << "$HOME/datos" << "$HOME/datos";
    QTest::newRow("backslash is a name char") << linux_ << "a\\b" << "a\\b";
    QTest::newRow("win slashes") << win << "C:/a//b/" << "C:\\a\\b";
    QTest::newRow("win drive root") << win << "C:\\" << "C:\\";
    QTest::newRow("win drive relative") << win << "C:a\\.\\b" << "C:a\\b";
    QTest::newRow("win dotdot stays") << win << "a\\..\\b" << "a\\..\\b";
    QTest::newRow("win unc") << win << "\\\\srv\\share\\x\\" << "\\\\srv\\share\\x";
    QTest::newRow("win empty") << win << "" << ".";
}

void TestConfig::normalize_path() {
    QFETCH(int, platform);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(config::normalize_path_for(static_cast<Platform>(platform), input), expected);
}

void TestConfig::no_file_is_first_run() {
    QVERIFY(!QFile::exists(config::config_file()));
    QVERIFY(config::is_first_run());
    QVERIFY(!config::get_data_dir().has_value());
    QCOMPARE(config::get_language(), QStringLiteral("es"));
    QVERIFY(config::load().is_object());
    QVERIFY(config::load().empty());
}

void TestConfig::first_run_then_language_bytes() {
    // A relative folder is stored inside the home folder, as an absolute path.
    const QByteArray home = QDir::homePath().toUtf8();
    QCOMPARE(config::set_data_dir("datos/Orlimba"), QDir::homePath() + "/datos/Orlimba");
    QVERIFY(QFileInfo(QDir::homePath() + "/datos/Orlimba").isDir());
    QCOMPARE(read_bytes(config::config_file()), "{\n  \"data_dir\": \"" + home + "/datos/Orlimba\"\n}");
    QVERIFY(!config::is_first_run());
    QCOMPARE(config::get_data_dir().value_or("<none>"), QDir::homePath() + "/datos/Orlimba");

    config::set_language("en");
    QCOMPARE(read_bytes(config::config_file()),
             "{\n  \"data_dir\": \"" + home + "/datos/Orlimba\",\n  \"language\": \"en\"\n}");
    QCOMPARE(config::get_language(), QStringLiteral("en"));

    // Rewriting an existing member keeps its place.
    config::set_data_dir("/tmp/otra");
    QCOMPARE(read_bytes(config::config_file()),
             QByteArray("{\n  \"data_dir\": \"/tmp/otra\",\n  \"language\": \"en\"\n}"));
}

void TestConfig::unknown_member_survives_and_stays_first() {
    write_bytes(config::config_file(),
                "{\"zz_extra\": {\"n\": [1, 2.5, true, null], \"s\": \"caf\\u00e9\"}, \"language\": \"en\"}");
    config::set_data_dir("/tmp/d1");
    config::set_language("es");
    QCOMPARE(read_bytes(config::config_file()), QByteArray("{\n"
                                                           "  \"zz_extra\": {\n"
                                                           "    \"n\": [\n"
                                                           "      1,\n"
                                                           "      2.5,\n"
                                                           "      true,\n"
                                                           "      null\n"
                                                           "    ],\n"
                                                           "    \"s\": \"caf\\u00e9\"\n"
                                                           "  },\n"
                                                           "  \"language\": \"es\",\n"
                                                           "  \"data_dir\": \"/tmp/d1\"\n"
                                                           "}"));
}

void TestConfig::non_ascii_folder_is_escaped_and_reads_back() {
    const QString dir = _work->path() + QStringLiteral("/Gestión/caja 😀");
    config::set_data_dir(dir);
    const QByteArray bytes = read_bytes(config::config_file());
    QCOMPARE(bytes,
             "{\n  \"data_dir\": \"" + _work->path().toUtf8() + "/Gesti\\u00f3n/caja \\ud83d\\ude00\"\n}");
    for (char c : bytes) QVERIFY(static_cast<unsigned char>(c) < 0x80);
    QCOMPARE(config::get_data_dir().value_or("<none>"), dir);
    QVERIFY(QFileInfo(dir).isDir());
}

void TestConfig::damaged_file_reads_as_empty_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("malformed") << QByteArray("{\"data_dir\": \"x\", ");
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"data_dir\": \"x\", \"language\": \"en\"}");
    QTest::newRow("invalid utf-8") << QByteArray("{\"data_dir\": \"\xC3(\", \"language\": \"en\"}");
    QTest::newRow("array") << QByteArray("[{\"data_dir\": \"x\", \"language\": \"en\"}]");
    QTest::newRow("text") << QByteArray("\"x\"");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("trailing garbage") << QByteArray("{\"data_dir\": \"x\", \"language\": \"en\"} x");
}

void TestConfig::damaged_file_reads_as_empty() {
    QFETCH(QByteArray, bytes);
    write_bytes(config::config_file(), bytes);
    QVERIFY(config::load().is_object());
    QVERIFY(config::load().empty());
    QVERIFY(config::is_first_run());
    QCOMPARE(config::get_language(), QStringLiteral("es"));
}

void TestConfig::damaged_file_is_replaced_by_next_write() {
    write_bytes(config::config_file(), "{\"language\": \"en\", oops}");
    config::set_data_dir("/tmp/d2");
    QCOMPARE(read_bytes(config::config_file()), QByteArray("{\n  \"data_dir\": \"/tmp/d2\"\n}"));
}

void TestConfig::missing_data_dir_values_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::newRow("empty object") << QByteArray("{}") << "es";
    QTest::newRow("empty text") << QByteArray("{\"data_dir\": \"\", \"language\": \"en\"}") << "en";
    QTest::newRow("null") << QByteArray("{\"data_dir\": null}") << "es";
    QTest::newRow("number and non-text language") << QByteArray("{\"data_dir\": 7, \"language\": 1}") << "es";
    QTest::newRow("object and array language")
        << QByteArray("{\"data_dir\": {\"p\": \"x\"}, \"language\": [\"en\"]}") << "es";
    QTest::newRow("null language") << QByteArray("{\"language\": null}") << "es";
}

void TestConfig::missing_data_dir_values() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    write_bytes(config::config_file(), bytes);
    QVERIFY(config::is_first_run());
    QCOMPARE(config::get_language(), language);
}

void TestConfig::stored_language_is_returned_verbatim() {
    write_bytes(config::config_file(), "{\"language\": \"fr\"}");
    QCOMPARE(config::get_language(), QStringLiteral("fr"));
    write_bytes(config::config_file(), "{\"language\": \"EN\"}");
    QCOMPARE(config::get_language(), QStringLiteral("EN"));
}

void TestConfig::set_language_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("stored");
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("es") << "es" << "es";
    QTest::newRow("capitals") << "EN" << "es";
    QTest::newRow("region") << "en_US" << "es";
    QTest::newRow("ca") << "ca" << "ca";
    QTest::newRow("pt") << "pt" << "pt";
    QTest::newRow("fr") << "fr" << "fr";
    QTest::newRow("other") << "de" << "es";
    QTest::newRow("blank around") << " en" << "es";
    QTest::newRow("empty") << "" << "es";
}

void TestConfig::set_language() {
    QFETCH(QString, lang);
    QFETCH(QString, stored);
    write_bytes(config::config_file(), "{\"language\": \"fr\"}");
    config::set_language(lang);
    QCOMPARE(read_bytes(config::config_file()), QByteArray("{\n  \"language\": \"") + stored.toUtf8() + "\"\n}");
}

void TestConfig::queries_read_the_file_afresh() {
    config::set_language("en");
    QCOMPARE(config::get_language(), QStringLiteral("en"));
    write_bytes(config::config_file(), "{\"language\": \"es\", \"data_dir\": \"fuera\"}");
    QCOMPARE(config::get_language(), QStringLiteral("es"));
    QCOMPARE(config::get_data_dir().value_or("<none>"), QDir::homePath() + "/fuera");
}

void TestConfig::set_data_dir_stores_normal_form_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");  // "~" stands for the home folder
    // Relative folders are taken inside the home folder, never the working directory.
    QTest::newRow("empty is the home folder") << ""
                                              << "~";
    QTest::newRow("dot") << "./."
                         << "~";
    QTest::newRow("relative") << "./n1//n2/"
                              << "~/n1/n2";
    QTest::newRow("dotdot kept") << "n3/../n4"
                                 << "~/n3/../n4";
    QTest::newRow("tilde is home") << "~/n5"
                                   << "~/n5";
    QTest::newRow("tilde alone") << "~"
                                 << "~";
    QTest::newRow("tilde in a name") << "~n6"
                                     << "~/~n6";
    QTest::newRow("absolute") << "@//n7/./"
                              << "@/n7";
}

void TestConfig::set_data_dir_stores_normal_form() {
    QFETCH(QString, input);
    QFETCH(QString, stored);
    input.replace(QLatin1Char('@'), _work->path());
    stored.replace(QLatin1Char('@'), _work->path());
    if (stored.startsWith(QLatin1Char('~'))) stored = QDir::homePath() + stored.mid(1);
    QVERIFY(QDir().mkpath(QDir::home().filePath("n3")));
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(config::set_data_dir(input), stored);
    QCOMPARE(read_bytes(config::config_file()), "{\n  \"data_dir\": \"" + stored.toUtf8() + "\"\n}");
    QVERIFY(QFileInfo(stored).isDir());
    QCOMPARE(config::get_data_dir().value_or("<none>"), stored);
    if (!input.startsWith(_work->path())) {
        // Nothing appeared in the working directory.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

void TestConfig::set_data_dir_fails_without_writing() {
    config::set_language("en");
    const QByteArray before = read_bytes(config::config_file());
    write_bytes(QDir::home().filePath("a_file"), "not a folder");
    QVERIFY_THROWS_EXCEPTION(config::ConfigError, config::set_data_dir("a_file"));
    QVERIFY_THROWS_EXCEPTION(config::ConfigError, config::set_data_dir("a_file/below"));
    QCOMPARE(read_bytes(config::config_file()), before);
}

void TestConfig::resolve_data_dir_rule_data() {
    QTest::addColumn<int>("platform");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    const int linux_ = int(Platform::Linux), win = int(Platform::Windows);
    QTest::newRow("absolute") << linux_ << "/srv/datos/"
                              << "/home/ana"
                              << "/srv/datos";
    QTest::newRow("relative") << linux_ << "datos"
                              << "/home/ana"
                              << "/home/ana/datos";
    QTest::newRow("empty") << linux_ << ""
                           << "/home/ana"
                           << "/home/ana";
    QTest::newRow("dot") << linux_ << "."
                         << "/home/ana"
                         << "/home/ana";
    QTest::newRow("tilde") << linux_ << "~"
                           << "/home/ana"
                           << "/home/ana";
    QTest::newRow("tilde slash") << linux_ << "~/Documentos/Mi Negocio"
                                 << "/home/ana"
                                 << "/home/ana/Documentos/Mi Negocio";
    QTest::newRow("tilde name is relative") << linux_ << "~pepe/x"
                                            << "/home/ana"
                                            << "/home/ana/~pepe/x";
    QTest::newRow("tilde inside stays") << linux_ << "/srv/~/x"
                                        << "/home/ana"
                                        << "/srv/~/x";
    QTest::newRow("dotdot kept") << linux_ << "../compartido"
                                 << "/home/ana"
                                 << "/home/ana/../compartido";
    QTest::newRow("win drive") << win << "D:/Datos/"
                               << "C:\\Users\\ana"
                               << "D:\\Datos";
    QTest::newRow("win relative") << win << "Datos"
                                  << "C:\\Users\\ana"
                                  << "C:\\Users\\ana\\Datos";
    QTest::newRow("win tilde backslash") << win << "~\\Datos"
                                         << "C:\\Users\\ana"
                                         << "C:\\Users\\ana\\Datos";
    QTest::newRow("win unc") << win << "\\\\srv\\share"
                             << "C:\\Users\\ana"
                             << "\\\\srv\\share";
}

void TestConfig::resolve_data_dir_rule() {
    QFETCH(int, platform);
    QFETCH(QString, input);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QCOMPARE(config::resolve_data_dir_for(static_cast<Platform>(platform), input, home), expected);
}

void TestConfig::stored_relative_data_dir_is_below_home_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("below_home");
    QTest::newRow("dot") << QByteArray(".") << "";
    QTest::newRow("relative") << QByteArray("datos/tienda") << "/datos/tienda";
    QTest::newRow("tilde") << QByteArray("~/datos") << "/datos";
}

void TestConfig::stored_relative_data_dir_is_below_home() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, below_home);
    // A configuration written by an older version keeps its relative text.
    write_bytes(config::config_file(), "{\n  \"data_dir\": \"" + stored + "\"\n}");
    const QString expected = QDir::homePath() + below_home;
    QCOMPARE(config::get_data_dir().value_or("<none>"), expected);
    QCOMPARE(paths::database_path(), expected + "/orlimba.db");
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("datos")));
    // Reading alone does not rewrite the file.
    QCOMPARE(config::stored_data_dir_text().value_or("<none>"), QString::fromUtf8(stored));
}

namespace {
QByteArray nested(int depth, const QByteArray& inner = "1") {
    QByteArray text = "{\"data_dir\": \"/srv/d\", \"deep\": ";
    for (int i = 1; i < depth; ++i) text += "[";
    text += inner;
    for (int i = 1; i < depth; ++i) text += "]";
    return text + "}";
}
}  // namespace

void TestConfig::deep_nesting_reads_as_unreadable_data() {
    QTest::addColumn<int>("depth");  // of the whole document, the top level counting 1
    QTest::addColumn<bool>("readable");
    QTest::newRow("at the limit") << json_writer::MAX_DEPTH << true;
    QTest::newRow("one past") << json_writer::MAX_DEPTH + 1 << false;
    QTest::newRow("40 000 levels") << 40'000 << false;
    QTest::newRow("100 000 levels") << 100'000 << false;
}

void TestConfig::deep_nesting_reads_as_unreadable() {
    QFETCH(int, depth);
    QFETCH(bool, readable);
    write_bytes(config::config_file(), nested(depth));
    const auto loaded = config::load();
    QCOMPARE(loaded.empty(), !readable);
    QCOMPARE(config::is_first_run(), !readable);
    // The next write replaces an unreadable file, and its size stays proportional to what was read.
    config::set_language("en");
    const QByteArray written = read_bytes(config::config_file());
    QVERIFY2(written.size() < 50 * 1024, qPrintable(QString::number(written.size())));
    QCOMPARE(config::get_language(), QStringLiteral("en"));
    QCOMPARE(config::is_first_run(), !readable);
    // Brackets inside a text are not nesting.
    write_bytes(config::config_file(), "{\"data_dir\": \"/srv/" + QByteArray(depth, '[') + "\"}");
    QVERIFY(!config::is_first_run());
}

void TestConfig::writer_refuses_deeper_than_limit() {
    // Built from the inside out, so nothing here recurses either.
    nlohmann::ordered_json value = 1;
    for (int level = 1; level <= json_writer::MAX_DEPTH; ++level) {
        nlohmann::ordered_json outer = nlohmann::ordered_json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    const std::string at_limit = json_writer::write_compact(value);
    QCOMPARE(at_limit.size(), size_t(2 * json_writer::MAX_DEPTH + 1));
    QVERIFY(!json_writer::write_indented(value).empty());
    nlohmann::ordered_json deeper = nlohmann::ordered_json::object();
    deeper["x"] = std::move(value);
    QVERIFY_THROWS_EXCEPTION(std::length_error, json_writer::write_compact(deeper));
    QVERIFY_THROWS_EXCEPTION(std::length_error, json_writer::write_indented(deeper));
    QVERIFY_THROWS_EXCEPTION(std::length_error, config::save(deeper));
}

void TestConfig::number_beyond_double_keeps_other_members() {
    write_bytes(config::config_file(),
                "{\"data_dir\": \"/srv/d\", \"big\": 1e400, \"neg\": [-2.5E+999], \"tiny\": 1e-400, "
                "\"note\": \"1e400\", \"language\": \"en\"}");
    const auto loaded = config::load();
    QCOMPARE(config::get_data_dir().value_or("<none>"), QStringLiteral("/srv/d"));
    QCOMPARE(config::get_language(), QStringLiteral("en"));
    QCOMPARE(loaded["big"].get<double>(), std::numeric_limits<double>::max());
    QCOMPARE(loaded["neg"][0].get<double>(), -std::numeric_limits<double>::max());
    QCOMPARE(loaded["tiny"].get<double>(), 0.0);
    QCOMPARE(loaded["note"].get<std::string>(), std::string("1e400"));
    // Written back as the largest double, which reads back the same.
    config::set_language("es");
    const QByteArray written = read_bytes(config::config_file());
    QVERIFY2(written.contains("\"big\": 1.7976931348623157e+308"), written.constData());
    QCOMPARE(config::load()["big"].get<double>(), std::numeric_limits<double>::max());
}

void TestConfig::save_failure_is_reported() {
    // A folder standing where the file should be cannot be replaced by a file.
    QVERIFY(QDir().mkpath(config::config_file()));
    QVERIFY_THROWS_EXCEPTION(config::ConfigError, config::set_language("en"));
    QVERIFY(config::load().empty());
    QVERIFY(QDir(config::config_file()).removeRecursively());
}

void TestConfig::default_data_dir_data() {
    QTest::addColumn<QString>("documents");  // "dir", "file" or "none"
    QTest::addColumn<QString>("expected_below_home");
    QTest::newRow("documents folder") << "dir" << "Documents/Orlimba";
    QTest::newRow("documents file is an entry too") << "file" << "Documents/Orlimba";
    QTest::newRow("no documents") << "none" << "Orlimba";
}

void TestConfig::default_data_dir() {
    QFETCH(QString, documents);
    QFETCH(QString, expected_below_home);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (documents == QLatin1String("dir")) QVERIFY(QDir(home.path()).mkdir("Documents"));
    if (documents == QLatin1String("file")) write_bytes(home.filePath("Documents"), "x");
    qputenv("HOME", home.path().toLocal8Bit());
    QCOMPARE(config::default_data_dir(), home.path() + "/" + expected_below_home);
    QVERIFY(!QFileInfo::exists(home.filePath("Orlimba")));
}

void TestConfig::database_path_for_data() {
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << "/srv/datos" << "/srv/datos/orlimba.db";
    QTest::newRow("trailing separator") << "/srv/datos/" << "/srv/datos/orlimba.db";
    QTest::newRow("root") << "/" << "/orlimba.db";
    QTest::newRow("relative") << "datos" << "datos/orlimba.db";
    QTest::newRow("dot") << "." << "orlimba.db";
    QTest::newRow("empty") << "" << "orlimba.db";
}

void TestConfig::database_path_for() {
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    QCOMPARE(paths::database_path_for(dir), expected);
}

void TestConfig::database_path_recreates_deleted_folder() {
    const QString dir = QDir::current().filePath("borrada/sub");
    config::set_data_dir(dir);
    QVERIFY(QFile::copy(config::config_file(), QDir(dir).filePath("keep.txt")));
    QVERIFY(QDir(QDir::current().filePath("borrada")).removeRecursively());
    QCOMPARE(paths::database_path(), dir + "/orlimba.db");
    QVERIFY(QFileInfo(dir).isDir());
    QVERIFY(QDir(dir).isEmpty());
    QVERIFY(!QFileInfo::exists(dir + "/orlimba.db"));
}

void TestConfig::database_path_uses_default_when_none_stored() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    QCOMPARE(paths::database_path(), home.path() + "/Orlimba/orlimba.db");
    QVERIFY(QFileInfo(home.filePath("Orlimba")).isDir());
    QVERIFY(config::is_first_run());  // asking for the path stores nothing
    QVERIFY(!QFile::exists(config::config_file()));
}

void TestConfig::label_printers_round_trip() {
    // Saved and read back as they were, beside the other members.
    config::set_language(QStringLiteral("en"));
    config::LabelPrinter zebra;
    zebra.name = QStringLiteral("Zebra del mostrador");
    zebra.language = config::LabelPrinter::Language::Zpl;
    zebra.dpi = 300;
    zebra.label_w_mm = 57.5;
    zebra.label_h_mm = 32;
    zebra.gap_mm = 2.5;
    zebra.media = config::LabelPrinter::Media::Mark;
    zebra.darkness = 25;
    zebra.speed = 6;
    zebra.rotated = true;
    zebra.connection = config::LabelPrinter::Connection::Queue;
    zebra.address = QStringLiteral("ZD421");
    config::LabelPrinter rollo;
    rollo.name = QStringLiteral("Rollo");
    rollo.language = config::LabelPrinter::Language::Tspl;
    rollo.darkness = 8;
    rollo.media = config::LabelPrinter::Media::Continuous;
    rollo.connection = config::LabelPrinter::Connection::Device;
    rollo.address = QStringLiteral("/dev/usb/lp0");
    config::save_label_printers({zebra, rollo});
    const std::vector<config::LabelPrinter> read = config::label_printers();
    QCOMPARE(read.size(), std::size_t(2));
    QVERIFY(read[0] == zebra);
    QVERIFY(read[1] == rollo);
    QVERIFY(config::label_printer(QStringLiteral("Rollo")) == rollo);
    QVERIFY(!config::label_printer(QStringLiteral("Otra")));
    QCOMPARE(config::get_language(), QStringLiteral("en"));
}

void TestConfig::label_printers_read_leniently_data() {
    // What a hand-edited config.json may hold, and what is read from it.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("darkness");  // of the first printer read
    QTest::addColumn<int>("dpi");
    QTest::newRow("not a list") << QByteArray(R"({"label_printers": {"name": "A"}})") << QStringList{} << 0 << 0;
    QTest::newRow("entry without a name")
        << QByteArray(R"({"label_printers": [{"dpi": 300}, {"name": "B", "darkness": 12}]})") << QStringList{"B"}
        << 12 << 203;
    QTest::newRow("two with one name, the first kept")
        << QByteArray(R"({"label_printers": [{"name": "C", "darkness": 3}, {"name": "C", "darkness": 9}]})")
        << QStringList{"C"} << 3 << 203;
    QTest::newRow("ZPL darkness above 30")
        << QByteArray(R"({"label_printers": [{"name": "D", "language": "zpl", "darkness": 99}]})")
        << QStringList{"D"} << 30 << 203;
    QTest::newRow("TSPL darkness below 1")
        << QByteArray(R"({"label_printers": [{"name": "E", "language": "tspl", "darkness": 0, "dpi": 600}]})")
        << QStringList{"E"} << 1 << 600;
    QTest::newRow("unknown language and resolution")
        << QByteArray(R"({"label_printers": [{"name": "F", "language": "epl", "darkness": 20, "dpi": 250}]})")
        << QStringList{"F"} << 20 << 203;
}

void TestConfig::label_printers_read_leniently() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, names);
    QFETCH(int, darkness);
    QFETCH(int, dpi);
    QVERIFY(QDir().mkpath(config::config_dir()));
    QFile file(config::config_file());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(json), json.size());
    file.close();
    const std::vector<config::LabelPrinter> read = config::label_printers();
    QStringList read_names;
    for (const config::LabelPrinter& p : read) read_names << p.name;
    QCOMPARE(read_names, names);
    if (read.empty()) return;
    QCOMPARE(read[0].darkness, darkness);
    QCOMPARE(read[0].dpi, dpi);
}

namespace {

void write_config(const QByteArray& json) {
    QVERIFY(QDir().mkpath(config::config_dir()));
    QFile file(config::config_file());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(json), json.size());
}

QByteArray config_bytes() {
    QFile file(config::config_file());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void TestConfig::store_server_round_trip_never_writes_password() {
    config::set_language(QStringLiteral("en"));
    QVERIFY(!config::store_server());
    StoreAddress server = *parse_store_url(QStringLiteral("postgresql://caja:s3cr3t-clave@tienda.local:5433/orlimba?sslmode=require"));
    QCOMPARE(server.password, QStringLiteral("s3cr3t-clave"));
    config::set_store_server(server);

    const QByteArray bytes = config_bytes();
    QVERIFY2(!bytes.contains("s3cr3t-clave"), bytes.constData());
    const auto json = nlohmann::ordered_json::parse(bytes.toStdString());
    QCOMPARE(QString::fromStdString(json["store"].dump()),
             QStringLiteral(R"({"driver":"postgresql","host":"tienda.local","port":5433,"dbname":"orlimba",)"
                            R"("user":"caja","sslmode":"require"})"));
    QCOMPARE(config::get_language(), QStringLiteral("en"));  // the other members stay

    const std::optional<StoreAddress> read = config::store_server();
    QVERIFY(read);
    QVERIFY(read->is_server());
    QCOMPARE(read->host, QStringLiteral("tienda.local"));
    QCOMPARE(read->port, 5433);
    QCOMPARE(read->dbname, QStringLiteral("orlimba"));
    QCOMPARE(read->user, QStringLiteral("caja"));
    QCOMPARE(read->sslmode, QStringLiteral("require"));
    QVERIFY(read->password.isEmpty());

    // Back to this computer's file: the member goes, as in today's configuration.
    config::set_store_server(StoreAddress::sqlite_file(QStringLiteral("/tmp/x.db")));
    QVERIFY(!config::store_server());
    QVERIFY(!config_bytes().contains("\"store\""));
}

void TestConfig::store_server_read_leniently_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("url");  // empty: no server
    QTest::newRow("none") << QByteArray(R"({"data_dir": "/tmp/d"})") << QString();
    QTest::newRow("not an object") << QByteArray(R"({"store": "postgresql://a/b"})") << QString();
    QTest::newRow("another driver") << QByteArray(R"({"store": {"driver": "sqlite", "dbname": "x"}})") << QString();
    QTest::newRow("no database") << QByteArray(R"({"store": {"driver": "postgresql", "host": "h"}})") << QString();
    QTest::newRow("defaults")
        << QByteArray(R"({"store": {"driver": "postgresql", "dbname": "tienda"}})")
        << QStringLiteral("postgresql://localhost:5432/tienda");
    QTest::newRow("port out of range and wrong types")
        << QByteArray(R"({"store": {"driver": "postgresql", "dbname": "t", "port": 70000, "user": 5, "host": "srv"}})")
        << QStringLiteral("postgresql://srv:5432/t");
    QTest::newRow("socket folder")
        << QByteArray(R"({"store": {"driver": "postgresql", "dbname": "t", "host": "/run/pg", "port": 5433, "user": "u"}})")
        << QStringLiteral("postgresql://u@%2Frun%2Fpg:5433/t");
    // A password written by hand is not taken from the file.
    QTest::newRow("password ignored")
        << QByteArray(R"({"store": {"driver": "postgresql", "dbname": "t", "host": "h", "password": "x"}})")
        << QStringLiteral("postgresql://h:5432/t");
}

void TestConfig::store_server_read_leniently() {
    QFETCH(QByteArray, json);
    QFETCH(QString, url);
    write_config(json);
    const std::optional<StoreAddress> read = config::store_server();
    QCOMPARE(read ? store_url(*read) : QString(), url);
    if (read) QVERIFY(read->password.isEmpty());
}

void TestConfig::start_store_decision() {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    // Today's configuration: the data folder's file.
    write_config(QByteArray(R"({"data_dir": "/srv/etiquetas"})"));
    StoreAddress address = paths::start_store();
    QVERIFY(!address.is_server());
    QCOMPARE(address.path, QStringLiteral("/srv/etiquetas/orlimba.db"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/srv/etiquetas")));  // nothing created

    // A server in config.json wins over the data folder…
    write_config(QByteArray(R"({"data_dir": "/srv/etiquetas", "store": {"driver": "postgresql", "host": "caja1", "dbname": "tienda"}})"));
    address = paths::start_store();
    QCOMPARE(store_url(address), QStringLiteral("postgresql://caja1:5432/tienda"));
    // …--data-dir over the server…
    address = paths::start_store(std::nullopt, QStringLiteral("/otra"));
    QCOMPARE(address.path, QStringLiteral("/otra/orlimba.db"));
    // …and --store over everything.
    address = paths::start_store(parse_store_url(QStringLiteral("postgresql://u@otro:6543/b")), QStringLiteral("/otra"));
    QCOMPARE(store_url(address), QStringLiteral("postgresql://u@otro:6543/b"));

    // No configuration at all: the default folder's file.
    QFile::remove(config::config_file());
    QCOMPARE(paths::start_store().path, home.path() + QStringLiteral("/Orlimba/orlimba.db"));
}

void TestConfig::local_settings_beside_other_members() {
    config::set_language(QStringLiteral("en"));
    QVERIFY(config::local_setting(QStringLiteral("pdf_dpi")).isNull());
    config::set_local_settings({{QStringLiteral("pdf_dpi"), QStringLiteral("600")},
                                {QStringLiteral("printer/Zebra/offset_mm"), QStringLiteral("0.5 -1.0")}});
    config::set_local_settings({{QStringLiteral("pdf_dpi"), QStringLiteral("300")}});
    QCOMPARE(config::local_setting(QStringLiteral("pdf_dpi")), QStringLiteral("300"));
    QCOMPARE(config::local_setting(QStringLiteral("printer/Zebra/offset_mm")), QStringLiteral("0.5 -1.0"));
    QCOMPARE(config::get_language(), QStringLiteral("en"));
    // A hand-damaged member reads as empty and is replaced by the next write.
    write_config(QByteArray(R"({"local_settings": [1, 2], "language": "en"})"));
    QVERIFY(config::local_setting(QStringLiteral("pdf_dpi")).isNull());
    config::set_local_settings({{QStringLiteral("last_export_dir"), QStringLiteral("/tmp")}});
    QCOMPARE(config::local_setting(QStringLiteral("last_export_dir")), QStringLiteral("/tmp"));

    // Which keys belong to the computer and which to the shop.
    for (const char* key : {"printer/last", "printer/Zebra/dpi", "printer/PDF/roll_rotated", "pdf_dpi",
                            "last_export_dir", "tags.printer"})
        QVERIFY2(config::is_local_setting(QString::fromLatin1(key)), key);
    for (const char* key : {"tags.design", "paper", "stock/design/3", "price.decimals", "date_format",
                            "weighed.prefix", "csv_mapping/abc"})
        QVERIFY2(!config::is_local_setting(QString::fromLatin1(key)), key);
}

QTEST_GUILESS_MAIN(TestConfig)
#include "test_config.moc"
