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

}  // namespace paths
