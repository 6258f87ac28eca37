#include "jobs/store_move.h"

#include "base/config.h"

std::vector<TableSummary> move_store(Database& from, Database& to, const CopyProgress& progress) {
    const nlohmann::ordered_json before = config::load();
    bool switched = false;
    try {
        return copy_store(from, to, progress, [&] {
            config::set_store_server(to.address());
            switched = true;
        });
    } catch (...) {
        // The server refused the commit after config.json was switched: back
        // to the file, which still holds everything.
        if (switched) config::save(before);
        throw;
    }
}
