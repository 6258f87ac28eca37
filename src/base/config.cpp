#include "base/config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QtGlobal>
#include <cstring>
#include <string>

#include "base/i18n.h"
#include "base/json_writer.h"

namespace config {
namespace {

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
    if (platform != Platform::Windows) return path.startsWith(QLatin1Char('/'));
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()) return true;
    return path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/'));
}

// Joins without inventing a root: an empty base leaves `name` relative.
QString join(Platform platform, const QString& base, const QString& name) {
    if (base.isEmpty()) return name;
    return base + separator_for(platform) + name;
}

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
            if (++depth > json_writer::MAX_DEPTH) return std::nullopt;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i;
            while (end < n && std::strchr("+-.0123456789eE", bytes[end]) != nullptr) ++end;
            const std::string token(bytes.constData() + i, static_cast<size_t>(end - i));
            i = end;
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
    static const QString dir = [] {
        const char* var = current_platform() == Platform::Windows ? "APPDATA" : "XDG_CONFIG_HOME";
        std::optional<QString> env;
        if (qEnvironmentVariableIsSet(var)) env = qEnvironmentVariable(var);
        QString d = config_dir_for(current_platform(), env, QDir::homePath());
        if (!QDir().mkpath(d)) {
            throw ConfigError(i18n::tr(QStringLiteral("No se pudo crear la carpeta de configuración: {path}"))
                                  .replace(QStringLiteral("{path}"), d)
                                  .toStdString());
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
    return json_writer::write_indented(config, current_platform() == Platform::Windows ? "\r\n" : "\n");
}

void save(const nlohmann::ordered_json& config) {
    const std::string text = serialize(config);
    // Written beside the old file and renamed over it, so a crash mid-write
    // never leaves an empty or half-written configuration behind.
    const QString path = config_file();
    QSaveFile file(path);
    const auto failed = [&] {
        return ConfigError(i18n::tr(QStringLiteral("No se pudo escribir la configuración {path}: {reason}"))
                               .replace(QStringLiteral("{path}"), path)
                               .replace(QStringLiteral("{reason}"), file.errorString())
                               .toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) throw failed();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        throw failed();
    }
}

std::optional<QString> get_data_dir() {
    const auto text = text_member(load(), "data_dir");
    if (!text || text->isEmpty()) return std::nullopt;
    return resolve_data_dir(*text);
}

std::optional<QString> stored_data_dir_text() {
    return text_member(load(), "data_dir");
}

QString resolve_data_dir(const QString& path) {
    return resolve_data_dir_for(current_platform(), path, QDir::homePath());
}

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
    return i18n::tr(QStringLiteral("No se pudo crear la carpeta de datos: {path}"))
        .replace(QStringLiteral("{path}"), dir);
}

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

bool is_first_run() { return !get_data_dir().has_value(); }

QString get_language() { return text_member(load(), "language").value_or(QStringLiteral("es")); }

void set_language(const QString& lang) {
    auto config = load();
    config["language"] = lang == QLatin1String("en") ? "en" : "es";
    save(config);
}

QString get_units() {
    return text_member(load(), "units") == QStringLiteral("in") ? QStringLiteral("in") : QStringLiteral("mm");
}

void set_units(const QString& units) {
    auto config = load();
    config["units"] = units == QLatin1String("in") ? "in" : "mm";
    save(config);
}

}  // namespace config
