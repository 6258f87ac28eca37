#include "base/paths.h"

#include "base/config.h"

#include <QDir>

namespace paths {

QString database_path() {
    const QString dir = config::get_data_dir().value_or(config::default_data_dir());
    // A data folder deleted since it was chosen is created again, empty.
    if (!QDir().mkpath(dir)) {
        throw config::ConfigError(config::data_dir_error(dir).toStdString());
    }
    return database_path_for(dir);
}

QString database_path_for(const QString& data_dir) {
    // An empty folder text means the working directory, not the root.
    if (data_dir.isEmpty()) return DB_FILENAME;
    return config::normalize_path(data_dir + QLatin1Char('/') + DB_FILENAME);
}

StoreAddress start_store(const std::optional<StoreAddress>& given, const QString& data_dir) {
    if (given) return *given;
    if (!data_dir.isEmpty()) return StoreAddress::sqlite_file(database_path_for(data_dir));
    if (std::optional<StoreAddress> server = config::store_server()) return *server;
    return StoreAddress::sqlite_file(
        database_path_for(config::get_data_dir().value_or(config::default_data_dir())));
}

}  // namespace paths
