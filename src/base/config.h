#pragma once
// The bootstrap configuration ("config.json" in the per-user configuration
// folder): where the data folder is and which interface language to use.
// Read afresh on every query; nothing is cached.

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/store_address.h"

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
// elsewhere; ignored on macOS; nullopt when unset) and the home folder. An
// empty APPDATA counts as unset; an empty or relative XDG_CONFIG_HOME is
// ignored, as the XDG base-directory rules say.
QString config_dir_for(Platform platform, const std::optional<QString>& env_value, const QString& home);

// The folder for this process, computed once and created (throws ConfigError
// when it cannot be). Called at start-up before the Qt application exists.
QString config_dir();
// config_dir() joined with "config.json".
QString config_file();

QString default_data_dir();
// An empty object when the file is missing, unreadable, malformed or nested
// deeper than json_writer::MAX_DEPTH. A number beyond a double's range
// (1e400) reads as the largest double of its sign instead of spoiling the file.
nlohmann::ordered_json load();
// Replaces the file atomically; throws ConfigError when it cannot be written.
void save(const nlohmann::ordered_json& config);
// The exact text save() writes for `config` on this platform.
std::string serialize(const nlohmann::ordered_json& config);

// The stored data folder made absolute (resolve_data_dir); nullopt when none is stored.
std::optional<QString> get_data_dir();
// The "data_dir" member exactly as config.json holds it (for messages).
std::optional<QString> stored_data_dir_text();
// Resolves `path` (resolve_data_dir), creates the folder and stores it;
// returns what was stored. Throws ConfigError (nothing written) on failure.
QString set_data_dir(const QString& path);

// "No se pudo crear la carpeta de datos: {dir}" in the active language.
QString data_dir_error(const QString& dir);

// A data folder as the user or config.json gives it, made absolute: "~" and
// "~/…" stand for the home folder, and any other relative text (also an
// empty one) is taken inside the home folder, never the working directory.
// The result is in normal form (normalize_path).
QString resolve_data_dir(const QString& path);
// The same rule for a given platform and home folder (pure).
QString resolve_data_dir_for(Platform platform, const QString& path, const QString& home);
// Neither a data folder nor a shop server is stored yet.
bool is_first_run();
// The stored interface language as written ("es", "en", "ca", "pt", "fr";
// any other text is read as Spanish by i18n::set_language); without one, the
// system locale's language when it is one of those five, else "es".
QString get_language();
// Stores `lang` when it is one of i18n::languages(), otherwise "es".
void set_language(const QString& lang);
// The unit the designer shows lengths in: "mm" (also when none is stored or
// the stored text is another) or "in". Documents always hold millimetres.
QString get_units();
// Stores "in" for "in" and "mm" for anything else; throws ConfigError when
// the file cannot be written.
void set_units(const QString& units);

// A label printer that Orlimba speaks to directly, set up on this machine
// (kept in config.json, never in the shared store: queues, addresses and
// device files belong to the computer).
struct LabelPrinter {
    enum class Language { Zpl, Tspl };
    enum class Media { Gap, Mark, Continuous };  // what separates the labels on the roll
    enum class Connection { Queue, Network, Device };

    QString name;  // unique among the label printers; its calibration is kept under it
    Language language = Language::Zpl;
    int dpi = 203;                 // 203, 300 or 600
    double label_w_mm = 50.0;      // the roll's label, across the print head
    double label_h_mm = 30.0;      // along the feed
    double gap_mm = 3.0;           // gap or black mark between labels
    Media media = Media::Gap;
    int darkness = 15;             // ZPL 0–30, TSPL 1–15
    int speed = 4;                 // inches per second
    bool rotated = false;          // labels fed sideways: each one turned a quarter
    Connection connection = Connection::Network;
    QString address;               // queue name, "host:9100" or "/dev/usb/lp0"

    bool operator==(const LabelPrinter& other) const;
};

// The darkness range of a language: ZPL 0–30, TSPL 1–15.
int min_darkness(LabelPrinter::Language language);
int max_darkness(LabelPrinter::Language language);
inline constexpr int MIN_LABEL_SPEED = 1;  // inches per second
inline constexpr int MAX_LABEL_SPEED = 14;

// The label printers of config.json in their order; a malformed entry is
// left out, out-of-range values are brought into range.
std::vector<LabelPrinter> label_printers();
// The one named `name`, or nullopt.
std::optional<LabelPrinter> label_printer(const QString& name);
// Replaces the list; throws ConfigError when config.json cannot be written.
void save_label_printers(const std::vector<LabelPrinter>& printers);

// The shop server this computer uses (the "store" member), or nullopt when
// the store is the data folder's file, as in a configuration without it.
// The password is never read from or written to config.json.
std::optional<StoreAddress> store_server();
// Stores `address` as the "store" member (host, port, dbname, user,
// sslmode; never the password); a SQLite address removes the member.
// Throws ConfigError when config.json cannot be written.
void set_store_server(const StoreAddress& address);

// Settings that belong to this computer, not to the shop: the last output
// folder, the printers chosen, their calibration and resolutions. Kept
// under "local_settings" in config.json, never in the shared store.
bool is_local_setting(const QString& key);
// A null QString when the key is not stored.
QString local_setting(const QString& key);
// Stores every pair in one write; throws ConfigError when it cannot.
void set_local_settings(const std::vector<std::pair<QString, QString>>& pairs);

// The data folders already warned about lying on a network disk (in the
// normal form of normalize_path), so each is warned about once.
QStringList warned_network_folders();
// Adds `folder`; throws ConfigError when config.json cannot be written.
void remember_network_warning(const QString& folder);

// The normal form of a path as stored in "data_dir": no trailing or repeated
// separators, no "." components (".." stays), backslashes on Windows; an
// empty or all-"." path becomes ".". Never made absolute, "~" not expanded.
QString normalize_path(const QString& path);
// The same rule for a given platform (pure; used by config_dir_for).
QString normalize_path_for(Platform platform, const QString& path);

}  // namespace config
