#pragma once

#include <QString>

namespace paths {

inline const QString DB_FILENAME = QStringLiteral("orlimba.db");

// The database file inside the stored (or default) data folder; creates the
// folder, throws config::ConfigError when it cannot.
QString database_path();
// `data_dir` joined with DB_FILENAME; creates nothing.
QString database_path_for(const QString& data_dir);

}  // namespace paths
