#pragma once
// "Pasar a un servidor…" and `orlimba move-store`: the shop's store moved
// from this computer's file to a shop server, and this computer switched
// over to the server only once the copy is verified.

#include "store/store_copy.h"

#include <vector>

// Copies `from` (this computer's SQLite store) into `to` (a server store,
// open, its tables empty) and, once every table's count and checksum agree,
// stores `to`'s address (without its password) in config.json before the
// server's transaction commits. On any failure config.json holds what it
// held before, the server's tables stay empty and `from` is untouched; the
// exception (StoreCopyError, DatabaseError, config::ConfigError) says why.
std::vector<TableSummary> move_store(Database& from, Database& to, const CopyProgress& progress);
