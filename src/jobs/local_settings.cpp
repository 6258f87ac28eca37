/*
 * Moves the settings that config::is_local_setting marks out of the store into this computer's
 * config. Only non-null values go across, and only for keys the config lacks. Every marked key is
 * then deleted from the store, even when its value was not copied.
 */
#include "jobs/local_settings.h"

#include <QStringList>
#include <utility>
#include <vector>

#include "base/config.h"
#include "store/database.h"

int move_local_settings(Database& db) {
    std::vector<std::pair<QString, QString>> copied;
    QStringList moved;
    for (auto& [key, value] : db.all_settings()) {
        if (!config::is_local_setting(key)) continue;
        moved << key;
        if (config::local_setting(key).isNull() && !value.isNull()) copied.emplace_back(key, std::move(value));
    }
    if (moved.isEmpty()) return 0;
    if (!copied.empty()) config::set_local_settings(copied);
    db.delete_settings(moved);
    return static_cast<int>(moved.size());
}
