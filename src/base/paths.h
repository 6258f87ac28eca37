#pragma once

#include <QString>

#include <optional>

#include "base/store_address.h"

namespace paths {

inline const QString DB_FILENAME = QStringLiteral("orlimba.db");

// The database file inside the stored (or default) data folder; creates the
// folder, throws config::ConfigError when it cannot.
QString database_path();
// `data_dir` joined with DB_FILENAME; creates nothing.
QString database_path_for(const QString& data_dir);

// The store a run opens, decided in one place for the windows and the
// command line: `given` (--store) first, then the file of `data_dir`
// (--data-dir) when not empty, then the shop server of config.json, then the
// file of the configured (or default) data folder. Creates no folder.
StoreAddress start_store(const std::optional<StoreAddress>& given = std::nullopt,
                         const QString& data_dir = QString());

}  // namespace paths
