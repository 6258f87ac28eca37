#pragma once
// The bootstrap configuration ("config.json" in the per-user configuration
// folder): where the data folder is and which interface language to use.
// Read afresh on every query; nothing is cached.

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace config {

inline const QString APP_NAME = QStringLiteral("Orlimba");
inline const QString CONFIG_FILENAME = QStringLiteral("config.json");

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Platform { Linux, MacOS, Windows };

// The configuration folder rule as a pure function of the platform, the
// environment variable it reads (APPDATA on Windows, XDG_CONFIG_HOME
// elsewhere; ignored on macOS; nullopt when unset) and the home folder.
QString config_dir_for(Platform platform, const std::optional<QString>& env_value, const QString& home);

// The folder for this process, computed once and created (throws ConfigError
// when it cannot be). Called at start-up before the Qt application exists.
QString config_dir();
// config_dir() joined with "config.json".
QString config_file();

QString default_data_dir();
// An empty object when the file is missing, unreadable or malformed.
nlohmann::ordered_json load();
// Replaces the file atomically; throws ConfigError when it cannot be written.
void save(const nlohmann::ordered_json& config);
// The exact text save() writes for `config` on this platform.
std::string serialize(const nlohmann::ordered_json& config);

std::optional<QString> get_data_dir();
// Creates the folder and stores it; throws ConfigError (nothing written) on failure.
QString set_data_dir(const QString& path);
bool is_first_run();
QString get_language();
void set_language(const QString& lang);

// The normal form of a path as stored in "data_dir": no trailing or repeated
// separators, no "." components (".." stays), backslashes on Windows; an
// empty or all-"." path becomes ".". Never made absolute, "~" not expanded.
QString normalize_path(const QString& path);
// The same rule for a given platform (pure; used by config_dir_for).
QString normalize_path_for(Platform platform, const QString& path);

}  // namespace config
