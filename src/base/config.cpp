/*
 * Reads and writes the application's JSON configuration file in a per-platform folder, and
 * resolves the folder paths stored in it. The path helpers take the platform and home folder as
 * arguments, so the Windows, macOS and Linux rules can run on any host; thin wrappers supply the
 * current ones. Each stored setting is read through load(), which rereads the file and gives an
 * empty object whenever it cannot be read. Each setter loads the file, changes one member and
 * save()s the whole document by replacing the file. Numbers and choices read back are clamped or
 * fall back to defaults.
 */
#include "base/config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/i18n.h"
#include "base/json_read.h"
#include "base/json_writer.h"

namespace config {
namespace {

// Fixed at compile time. Every platform other than macOS and Windows follows the Linux rules.
constexpr Platform current_platform() {
#if defined(Q_OS_MACOS)
    return Platform::MacOS;
#elif defined(Q_OS_WIN)
    return Platform::Windows;
#else
    return Platform::Linux;
#endif
}

QChar separator_for(Platform platform) {
    return platform == Platform::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

// Rooted paths: "/…" elsewhere; on Windows a drive ("C:…") or a leading
// separator ("\\server\…", "\\…").
bool is_absolute_for(Platform platform, const QString& path) {
    // Any letter followed by ':' counts as rooted on Windows, so "C:data" does too. On the other
    // platforms "C:/x" is relative.
    if (platform != Platform::Windows) return path.startsWith(QLatin1Char('/'));
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()) return true;
    return path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/'));
}

// Joins without inventing a root: an empty base leaves `name` relative.
QString join(Platform platform, const QString& base, const QString& name) {
    if (base.isEmpty()) return name;
    return base + separator_for(platform) + name;
}

// Drops empty and "." segments but keeps ".." as written. So "/a//./b/" becomes "/a/b", "a/../b"
// is unchanged, "./" becomes "." and "/" stays "/".
QString normalize_posix(const QString& path) {
    const bool absolute = path.startsWith(QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String(".")) parts.append(part);
    }
    const QString body = parts.join(QLatin1Char('/'));
    if (absolute) return QLatin1Char('/') + body;
    return body.isEmpty() ? QStringLiteral(".") : body;
}

// Slashes become backslashes first, so the checks below only see backslashes. For example,
// "C:/a//./b" becomes "C:\a\b". Three leading separators are not a UNC path, so "\\\x" becomes
// "\x".
QString normalize_windows(QString path) {
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString prefix;
    QString rest = path;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()) {
        prefix = path.left(2);
        rest = path.mid(2);
    } else if (path.startsWith(QLatin1String("\\\\")) && !path.startsWith(QLatin1String("\\\\\\"))) {
        // A UNC path keeps its two leading separators.
        prefix = QStringLiteral("\\");
        // rest keeps one leading separator, so `rooted` adds the second one after the
        // one-character prefix. "\\server\share" therefore comes out unchanged.
        rest = path.mid(1);
    }
    // A drive without a separator stays drive-relative: "C:a" gives "C:a", while "C:\a" gives
    // "C:\a".
    const bool rooted = rest.startsWith(QLatin1Char('\\'));
    QStringList parts;
    for (const QString& part : rest.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String(".")) parts.append(part);
    }
    QString out = prefix;
    if (rooted) out += QLatin1Char('\\');
    out += parts.join(QLatin1Char('\\'));
    return out.isEmpty() ? QStringLiteral(".") : out;
}

nlohmann::ordered_json empty_object() { return nlohmann::ordered_json::object(); }

// Matches the whole token against the JSON number grammar. A leading zero ends the integer part,
// so "01" fails with one character left over. "-", "1." and "1e" fail for want of digits.
bool is_json_number(const std::string& token) {
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    size_t i = 0;
    const size_t n = token.size();
    auto digits = [&] {
        const size_t start = i;
        while (i < n && token[i] >= '0' && token[i] <= '9') ++i;
        return i > start;
    };
    if (i < n && token[i] == '-') ++i;
    if (i < n && token[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < n && token[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == n;
}

// The configuration text as the JSON parser should see it, or nullopt when
// it nests deeper than json_writer::MAX_DEPTH (read as unreadable, like
// malformed JSON: nothing deeper is ever built, so no recursive copy, write
// or destruction can exhaust the stack). A number too large for a double
// (1e400), which the parser would refuse and so lose every member, reads as
// the largest double of its sign; every other member reads as written.
std::optional<std::string> parsable_text(const QByteArray& bytes) {
    // Characters inside strings, escapes included, are copied untouched. A bracket or digit inside
    // a value such as "[3]" therefore never counts toward depth or reaches the number handling.
    std::string out;
    out.reserve(static_cast<size_t>(bytes.size()));
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const char c = bytes[i];
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            out += c;
            ++i;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            // Only nesting depth is checked here. Unbalanced or otherwise malformed text is left
            // for the parser to refuse.
            if (++depth > json_writer::MAX_DEPTH) return std::nullopt;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // The run of number characters is taken greedily, so "1-2" becomes one token. It is
            // not well formed, so it is copied unchanged and the parser then refuses the whole
            // text.
            qsizetype end = i;
            while (end < n && std::strchr("+-.0123456789eE", bytes[end]) != nullptr) ++end;
            const std::string token(bytes.constData() + i, static_cast<size_t>(end - i));
            i = end;
            // With exceptions off, parse returns a discarded value instead of throwing. For
            // example, "1e400" passes the grammar but overflows, so the largest double is written
            // in its place, and "-1e400" gets the negative one.
            if (is_json_number(token) &&
                nlohmann::ordered_json::parse(token, nullptr, false).is_discarded()) {
                // Only overflow makes a well-formed number unreadable (tiny ones read as 0).
                out += token[0] == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
            } else {
                out += token;
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

QString normalize_path_for(Platform platform, const QString& path) {
    return platform == Platform::Windows ? normalize_windows(path) : normalize_posix(path);
}

QString normalize_path(const QString& path) { return normalize_path_for(current_platform(), path); }

// On macOS the variable is ignored: home "/Users/u" gives "/Users/u/Library/Application Support/"
// followed by APP_NAME. On Linux a relative XDG value such as "cfg" falls back to home/.config.
// With empty inputs the result is APP_NAME alone, which is relative.
QString config_dir_for(Platform platform, const std::optional<QString>& env_value, const QString& home) {
    QString dir;
    switch (platform) {
    case Platform::MacOS:
        dir = join(platform, join(platform, join(platform, home, QStringLiteral("Library")),
                                  QStringLiteral("Application Support")),
                   APP_NAME);
        break;
    case Platform::Windows:
        // An empty APPDATA counts as unset: both fall back to the home folder.
        dir = join(platform, env_value && !env_value->isEmpty() ? *env_value : home, APP_NAME);
        break;
    case Platform::Linux:
        // The XDG base-directory rules: an empty or relative value is ignored.
        dir = env_value && is_absolute_for(platform, *env_value)
                  ? join(platform, *env_value, APP_NAME)
                  : join(platform, join(platform, home, QStringLiteral(".config")), APP_NAME);
        break;
    }
    return normalize_path_for(platform, dir);
}

QString config_dir() {
    // Computed once and kept in a function-local static. If mkpath fails, the exception leaves the
    // static uninitialised, so the next call tries again.
    static const QString dir = [] {
        const char* var = current_platform() == Platform::Windows ? "APPDATA" : "XDG_CONFIG_HOME";
        std::optional<QString> env;
        if (qEnvironmentVariableIsSet(var)) env = qEnvironmentVariable(var);
        QString d = config_dir_for(current_platform(), env, QDir::homePath());
        // mkpath creates missing parents and also succeeds when the folder already exists.
        if (!QDir().mkpath(d)) {
            throw ConfigError(
                QCoreApplication::translate("Config", "No se pudo crear la carpeta de configuración: %1")
                    .arg(d)
                    .toStdString());
        }
        return d;
    }();
    return dir;
}

// Can throw ConfigError, because the first call to config_dir creates the folder.
QString config_file() { return join(current_platform(), config_dir(), CONFIG_FILENAME); }

QString default_data_dir() {
    const Platform p = current_platform();
    const QString home = QDir::homePath();
    // The fixed name "Documents"; the system's localised name is not looked up.
    const QString documents = join(p, home, QStringLiteral("Documents"));
    const QString base = QFileInfo::exists(documents) ? documents : home;
    return normalize_path(join(p, base, APP_NAME));
}

// Any failure gives an empty object rather than an error: a missing file, a read error, a
// byte-order mark, nesting that is too deep, malformed JSON, or a top-level value that is not an
// object. A setter run afterwards therefore overwrites the unreadable file with only its own
// member.
nlohmann::ordered_json load() {
    QFile file(config_file());
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return empty_object();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return empty_object();
    // The JSON parser would skip a byte-order mark; the file format has none,
    // so one marks the file as unreadable.
    if (bytes.startsWith("\xEF\xBB\xBF")) return empty_object();
    const std::optional<std::string> text = parsable_text(bytes);
    if (!text) return empty_object();
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return empty_object();
    return parsed;
}

std::string serialize(const nlohmann::ordered_json& config) {
    // Line endings follow the platform: CRLF on Windows, LF elsewhere.
    return json_writer::write_indented(config, current_platform() == Platform::Windows ? "\r\n" : "\n");
}

void save(const nlohmann::ordered_json& config) {
    const std::string text = serialize(config);
    // Written beside the old file and renamed over it, so a crash mid-write
    // never leaves an empty or half-written configuration behind.
    const QString path = config_file();
    QSaveFile file(path);
    // The lambda reads errorString() only when it runs, so the message carries the failure of the
    // step that actually failed.
    const auto failed = [&] {
        return ConfigError(
            QCoreApplication::translate("Config", "No se pudo escribir la configuración %1: %2")
                .arg(path, file.errorString())
                .toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) throw failed();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        // Without commit(), QSaveFile discards its temporary file, so the previous configuration
        // stays in place.
        throw failed();
    }
}

// An empty stored string counts as unset. The stored text is resolved against the current home
// folder on each call, so "~/x" follows the home folder.
std::optional<QString> get_data_dir() {
    const auto text = json_read::optional_string(load(), "data_dir");
    if (!text || text->isEmpty()) return std::nullopt;
    return resolve_data_dir(*text);
}

// The raw stored text, which may be empty or relative, unlike get_data_dir.
std::optional<QString> stored_data_dir_text() {
    return json_read::optional_string(load(), "data_dir");
}

QString resolve_data_dir(const QString& path) {
    return resolve_data_dir_for(current_platform(), path, QDir::homePath());
}

// With home "/home/u" on Linux: "~/d" gives "/home/u//d", which normalises to "/home/u/d". "~"
// gives "/home/u", "labels" gives "/home/u/labels" and "~bob" gives "/home/u/~bob". The form "~\d"
// is only recognised on Windows.
QString resolve_data_dir_for(Platform platform, const QString& path, const QString& home) {
    QString text = path;
    const QChar sep = separator_for(platform);
    // "~" alone or followed by a separator is the home folder; "~name" is an ordinary name.
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")) ||
        (platform == Platform::Windows && text.startsWith(QLatin1String("~\\")))) {
        text = home + sep + text.mid(1);
    } else if (!is_absolute_for(platform, text)) {
        // Relative to the home folder, never to wherever the program was started.
        text = home + sep + text;
    }
    return normalize_path_for(platform, text);
}

QString data_dir_error(const QString& dir) {
    return QCoreApplication::translate("Config", "No se pudo crear la carpeta de datos: %1").arg(dir);
}

// The folder is created before anything is stored, so a failure leaves the configuration
// untouched. The resolved absolute path is stored, not the text that was typed.
QString set_data_dir(const QString& path) {
    const QString dir = resolve_data_dir(path);
    if (!QDir().mkpath(dir)) {
        throw ConfigError(data_dir_error(dir).toStdString());
    }
    auto config = load();
    config["data_dir"] = dir.toStdString();
    save(config);
    return dir;
}

// First run means no usable data folder and no server address are stored.
bool is_first_run() { return !get_data_dir().has_value() && !store_server().has_value(); }

// The stored value is not checked against i18n::languages() here. Only set_language restricts it,
// turning an unknown code into "es".
QString get_language() {
    return json_read::optional_string(load(), "language")
        .value_or(i18n::language_of_locale(QLocale::system()));
}

void set_language(const QString& lang) {
    auto config = load();
    config["language"] = (i18n::languages().contains(lang) ? lang : QStringLiteral("es")).toStdString();
    save(config);
}

QString get_units() {
    // Anything but exactly "in", including a missing member, reads as "mm".
    return json_read::optional_string(load(), "units") == QStringLiteral("in") ? QStringLiteral("in") : QStringLiteral("mm");
}

void set_units(const QString& units) {
    auto config = load();
    config["units"] = units == QLatin1String("in") ? "in" : "mm";
    save(config);
}

namespace {

// Each name's position is the enum value it maps to. It is cast from choice()'s index on reading
// and looked up by the enum on writing, so reordering a list changes what stored files mean.
const char* const LANGUAGES[] = {"zpl", "tspl"};
const char* const MEDIA[] = {"gap", "mark", "continuous"};
const char* const CONNECTIONS[] = {"queue", "network", "device"};

template <typename Enum, std::size_t N>
Enum enum_member(const nlohmann::ordered_json& object, const char* key, const char* const (&names)[N],
                 Enum fallback) {
    return static_cast<Enum>(json_read::choice(object, key, names, static_cast<int>(fallback)));
}

double number_member(const nlohmann::ordered_json& object, const char* key, double low, double high,
                     double fallback) {
    // A missing, NaN or infinite value gives the fallback. Anything else is clamped, so a stored
    // label width of 400 reads as 300.
    const std::optional<double> value = json_read::optional_number(object, key);
    if (!value || !std::isfinite(*value)) return fallback;
    return std::clamp(*value, low, high);
}

}  // namespace

bool LabelPrinter::operator==(const LabelPrinter& o) const {
    // Doubles are compared exactly. A field added to LabelPrinter must be compared here too, or
    // edits to it compare equal.
    return name == o.name && language == o.language && dpi == o.dpi && label_w_mm == o.label_w_mm &&
           label_h_mm == o.label_h_mm && gap_mm == o.gap_mm && media == o.media && darkness == o.darkness &&
           speed == o.speed && rotated == o.rotated && connection == o.connection && address == o.address;
}

// ZPL darkness runs 0..30; any other language runs 1..15.
int min_darkness(LabelPrinter::Language language) { return language == LabelPrinter::Language::Zpl ? 0 : 1; }
int max_darkness(LabelPrinter::Language language) { return language == LabelPrinter::Language::Zpl ? 30 : 15; }

// Entries that are not objects, have a blank name or repeat an earlier name are skipped, so the
// first of any duplicates wins. The rest keep the file's order.
std::vector<LabelPrinter> label_printers() {
    std::vector<LabelPrinter> printers;
    const nlohmann::ordered_json config = load();
    const auto list = config.find("label_printers");
    if (list == config.end() || !list->is_array()) return printers;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        const auto name = json_read::optional_string(entry, "name");
        if (!name || name->trimmed().isEmpty()) continue;
        if (std::any_of(printers.begin(), printers.end(), [&](const LabelPrinter& p) { return p.name == *name; }))
            continue;
        LabelPrinter p;
        p.name = *name;
        p.language = enum_member(entry, "language", LANGUAGES, p.language);
        const int dpi = static_cast<int>(number_member(entry, "dpi", 0, 10000, 203));
        // The dpi is clamped, then snapped down: 250 gives 203, 300..599 gives 300, and 1200 gives
        // 600. A missing dpi gives 203.
        p.dpi = dpi >= 600 ? 600 : dpi >= 300 ? 300 : 203;
        p.label_w_mm = number_member(entry, "label_width_mm", 5, 300, p.label_w_mm);
        p.label_h_mm = number_member(entry, "label_height_mm", 5, 1000, p.label_h_mm);
        p.gap_mm = number_member(entry, "gap_mm", 0, 50, p.gap_mm);
        p.media = enum_member(entry, "media", MEDIA, p.media);
        // The range depends on the language read above, so language must be set first. A TSPL
        // printer stored with darkness 25 reads as 15.
        p.darkness = static_cast<int>(number_member(entry, "darkness", min_darkness(p.language),
                                                    max_darkness(p.language), p.darkness));
        p.speed = static_cast<int>(number_member(entry, "speed", MIN_LABEL_SPEED, MAX_LABEL_SPEED, p.speed));
        const auto rotated = entry.find("rotated");
        // Only a JSON true counts; the string "true" or the number 1 reads as false.
        p.rotated = rotated != entry.end() && rotated->is_boolean() && rotated->get<bool>();
        p.connection = enum_member(entry, "connection", CONNECTIONS, p.connection);
        p.address = json_read::optional_string(entry, "address").value_or(QString());
        printers.push_back(std::move(p));
    }
    return printers;
}

std::optional<LabelPrinter> label_printer(const QString& name) {
    for (LabelPrinter& p : label_printers())
        if (p.name == name) return std::move(p);
    return std::nullopt;
}

void save_label_printers(const std::vector<LabelPrinter>& printers) {
    // Fields are written as given, without the clamps applied on reading. The whole list is
    // replaced, while other members survive because the file is loaded first.
    auto list = nlohmann::ordered_json::array();
    for (const LabelPrinter& p : printers) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name.toStdString();
        entry["language"] = LANGUAGES[static_cast<int>(p.language)];
        entry["dpi"] = p.dpi;
        entry["label_width_mm"] = p.label_w_mm;
        entry["label_height_mm"] = p.label_h_mm;
        entry["gap_mm"] = p.gap_mm;
        entry["media"] = MEDIA[static_cast<int>(p.media)];
        entry["darkness"] = p.darkness;
        entry["speed"] = p.speed;
        entry["rotated"] = p.rotated;
        entry["connection"] = CONNECTIONS[static_cast<int>(p.connection)];
        entry["address"] = p.address.toStdString();
        list.push_back(std::move(entry));
    }
    auto config = load();
    config["label_printers"] = std::move(list);
    save(config);
}

namespace {

// Index 1 means a server. A missing driver, "sqlite" or anything unknown falls back to index 0,
// which means no server.
const char* const DRIVERS[] = {"sqlite", "postgresql"};

}  // namespace

std::optional<StoreAddress> store_server() {
    const nlohmann::ordered_json config = load();
    const auto member = config.find("store");
    if (member == config.end() || !member->is_object()) return std::nullopt;
    if (json_read::choice(*member, "driver", DRIVERS, 0) != 1) return std::nullopt;
    StoreAddress address;
    address.driver = StoreAddress::Driver::PostgreSQL;
    address.host = json_read::optional_string(*member, "host").value_or(QStringLiteral("localhost"));
    const double port = json_read::number(*member, "port", 5432);
    // An out-of-range port such as 0 or 70000 becomes 5432. A fractional 5432.7 is truncated to
    // 5432.
    address.port = port >= 1 && port <= 65535 ? static_cast<int>(port) : 5432;
    address.dbname = json_read::optional_string(*member, "dbname").value_or(QString());
    address.user = json_read::optional_string(*member, "user").value_or(QString());
    address.sslmode = json_read::optional_string(*member, "sslmode").value_or(QString());
    // A server without a database to open is no address at all.
    if (address.dbname.isEmpty()) return std::nullopt;
    return address;
}

void set_store_server(const StoreAddress& address) {
    auto config = load();
    // Removing the member makes store_server() return nullopt. The driver is written as
    // "postgresql" to match DRIVERS[1].
    if (!address.is_server()) {
        config.erase("store");
    } else {
        nlohmann::ordered_json member;
        member["driver"] = "postgresql";
        member["host"] = address.host.toStdString();
        member["port"] = address.port;
        member["dbname"] = address.dbname.toStdString();
        member["user"] = address.user.toStdString();
        member["sslmode"] = address.sslmode.toStdString();
        config["store"] = std::move(member);
    }
    save(config);
}

bool is_local_setting(const QString& key) {
    // "printer/…" holds each printer's calibration, roll feed and resolution,
    // and the last one chosen; "tags.printer" the printer of the shelf tags.
    return key.startsWith(QLatin1String("printer/")) || key == QLatin1String("pdf_dpi") ||
           key == QLatin1String("last_export_dir") || key == QLatin1String("tags.printer");
}

// Gives an empty string for a missing key, so an unset key cannot be told from one stored empty.
QString local_setting(const QString& key) {
    const nlohmann::ordered_json config = load();
    const auto member = config.find("local_settings");
    if (member == config.end() || !member->is_object()) return QString();
    return json_read::optional_string(*member, key.toUtf8().constData()).value_or(QString());
}

// Pairs apply in order, so a later duplicate key wins. A local_settings member that is not an
// object is replaced whole. There is one save for all the pairs.
void set_local_settings(const std::vector<std::pair<QString, QString>>& pairs) {
    auto config = load();
    auto& member = config["local_settings"];
    if (!member.is_object()) member = nlohmann::ordered_json::object();
    for (const auto& [key, value] : pairs) member[key.toStdString()] = value.toStdString();
    save(config);
}

QStringList warned_network_folders() {
    QStringList folders;
    const nlohmann::ordered_json config = load();
    const auto list = config.find("network_folders_warned");
    if (list == config.end() || !list->is_array()) return folders;
    for (const auto& entry : *list)
        if (entry.is_string()) folders << QString::fromStdString(entry.get<std::string>());
    return folders;
}

void remember_network_warning(const QString& folder) {
    auto config = load();
    auto& list = config["network_folders_warned"];
    if (!list.is_array()) list = nlohmann::ordered_json::array();
    // Only the new folder is normalised here, so "/mnt/a/" matches a stored "/mnt/a". Nothing is
    // saved when the folder is already listed.
    const std::string normal = normalize_path(folder).toStdString();
    for (const auto& entry : list)
        if (entry.is_string() && entry.get<std::string>() == normal) return;
    list.push_back(normal);
    save(config);
}

}  // namespace config
