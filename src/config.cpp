/*
 * Works out where the per-user configuration folder and the default data folder live, and reads
 * and writes a small JSON object holding the data folder and the interface language. The path
 * rules are pure functions of a Platform value, so any platform's layout can be computed anywhere;
 * the wrappers feed them the compile-time platform, the environment and the home folder. Each
 * getter reloads the file through load(), which falls back to an empty object on any failure. Each
 * setter loads, changes one key and saves, so other keys in the file survive a write.
 */
#include "config.h"

#include "json_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QtGlobal>

namespace config {
namespace {

// Chosen at compile time from Qt's OS macros; any system that is neither macOS nor Windows gets
// the Linux rules.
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

// Joins without inventing a root: an empty base leaves `name` relative.
QString join(Platform platform, const QString& base, const QString& name) {
    if (base.isEmpty()) return name;
    return base + separator_for(platform) + name;
}

// Drops empty and "." components, so "a//./b/" becomes "a/b"; ".." is left untouched because
// nothing here consults the file system.
QString normalize_posix(const QString& path) {
    const bool absolute = path.startsWith(QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String(".")) parts.append(part);
    }
    const QString body = parts.join(QLatin1Char('/'));
    // An absolute path with no components stays "/" rather than becoming ".".
    if (absolute) return QLatin1Char('/') + body;
    return body.isEmpty() ? QStringLiteral(".") : body;
}

// Trace: "C:/x//./y/" has its slashes turned to backslashes, keeps "C:" as prefix, is rooted,
// keeps parts x and y, and comes out as "C:\x\y". A drive-relative "C:x" stays "C:x" because its
// rest is not rooted.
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
        // For "\\server\share" the prefix is one backslash and the rest still starts with one, so
        // the rooted rebuild restores both. Three or more leading backslashes are not treated as
        // UNC and collapse to one.
        rest = path.mid(1);
    }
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

// A member the program reads as text; anything else counts as missing.
std::optional<QString> text_member(const nlohmann::ordered_json& config, const char* key) {
    const auto it = config.find(key);
    if (it == config.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

QString normalize_path_for(Platform platform, const QString& path) {
    return platform == Platform::Windows ? normalize_windows(path) : normalize_posix(path);
}

QString normalize_path(const QString& path) { return normalize_path_for(current_platform(), path); }

QString config_dir_for(Platform platform, const std::optional<QString>& env_value, const QString& home) {
    QString dir;
    switch (platform) {
    case Platform::MacOS:
        dir = join(platform, join(platform, join(platform, home, QStringLiteral("Library")),
                                  QStringLiteral("Application Support")),
                   APP_NAME);
        break;
    case Platform::Windows:
        // Only an unset APPDATA falls back to the home folder.
        dir = join(platform, env_value ? *env_value : home, APP_NAME);
        break;
    case Platform::Linux:
        // Unlike Windows, an empty XDG_CONFIG_HOME counts the same as an unset one.
        dir = env_value && !env_value->isEmpty()
                  ? join(platform, *env_value, APP_NAME)
                  : join(platform, join(platform, home, QStringLiteral(".config")), APP_NAME);
        break;
    }
    // Normalising removes the doubled separator that appears when home already ends in one.
    return normalize_path_for(platform, dir);
}

QString config_dir() {
    // A function-local static is initialised once per process; if the lambda throws,
    // initialisation is attempted again on the next call.
    static const QString dir = [] {
        const char* var = current_platform() == Platform::Windows ? "APPDATA" : "XDG_CONFIG_HOME";
        std::optional<QString> env;
        // Set and empty are kept apart here because config_dir_for treats them differently on
        // Windows and Linux.
        if (qEnvironmentVariableIsSet(var)) env = qEnvironmentVariable(var);
        QString d = config_dir_for(current_platform(), env, QDir::homePath());
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(d)) {
            throw ConfigError("No se pudo crear la carpeta de configuración: " + d.toStdString());
        }
        return d;
    }();
    return dir;
}

QString config_file() { return join(current_platform(), config_dir(), CONFIG_FILENAME); }

QString default_data_dir() {
    const Platform p = current_platform();
    const QString home = QDir::homePath();
    // The fixed name "Documents"; the system's localised name is not looked up.
    const QString documents = join(p, home, QStringLiteral("Documents"));
    const QString base = QFileInfo::exists(documents) ? documents : home;
    return normalize_path(join(p, base, APP_NAME));
}

nlohmann::ordered_json load() {
    QFile file(config_file());
    // A missing file and one that cannot be opened both look like a first run to every caller.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return empty_object();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return empty_object();
    // The JSON parser would skip a byte-order mark; the file format has none,
    // so one marks the file as unreadable.
    if (bytes.startsWith("\xEF\xBB\xBF")) return empty_object();
    // With exceptions disabled, bad JSON yields a discarded value instead of throwing. Arrays and
    // other non-object roots are also rejected, so callers can always look up keys.
    auto parsed = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return empty_object();
    return parsed;
}

std::string serialize(const nlohmann::ordered_json& config) {
    // Line endings follow the platform, and the same text is used for both saving and comparison.
    return json_writer::write_indented(config, current_platform() == Platform::Windows ? "\r\n" : "\n");
}

void save(const nlohmann::ordered_json& config) {
    const std::string text = serialize(config);
    // Written beside the old file and renamed over it, so a crash mid-write
    // never leaves an empty or half-written configuration behind.
    QSaveFile file(config_file());
    if (!file.open(QIODevice::WriteOnly)) {
        throw ConfigError("No se pudo escribir la configuración: " + file.errorString().toStdString());
    }
    // A short write skips commit(); an uncommitted QSaveFile discards its temporary file, so the
    // old configuration stays as it was.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        throw ConfigError("No se pudo escribir la configuración: " + file.errorString().toStdString());
    }
}

std::optional<QString> get_data_dir() {
    const auto text = text_member(load(), "data_dir");
    // A stored empty string counts as unset, so is_first_run() stays true.
    if (!text || text->isEmpty()) return std::nullopt;
    // Normalised again on read, so a hand-edited value comes back in the same form set_data_dir
    // stores.
    return normalize_path(*text);
}

QString set_data_dir(const QString& path) {
    const QString dir = normalize_path(path);
    // The folder is created before anything is written, so a failure leaves the stored value
    // unchanged.
    if (!QDir().mkpath(dir)) {
        throw ConfigError("No se pudo crear la carpeta de datos: " + dir.toStdString());
    }
    auto config = load();
    // Other keys survive, and ordered_json keeps an existing key in its place.
    config["data_dir"] = dir.toStdString();
    save(config);
    return dir;
}

bool is_first_run() { return !get_data_dir().has_value(); }

// Falls back to "es" when the key is missing or not text; a text value is returned without being
// checked against the two known languages.
QString get_language() { return text_member(load(), "language").value_or(QStringLiteral("es")); }

void set_language(const QString& lang) {
    auto config = load();
    // Any value other than "en", including an empty one, is stored as "es".
    config["language"] = lang == QLatin1String("en") ? "en" : "es";
    save(config);
}

}  // namespace config
