#pragma once
// Settings that belong to one computer (config::is_local_setting) were kept
// in the store before it could be shared between computers; at start they
// move to this computer's config.json.

class Database;

// Copies every such setting still in `db` into config.json, unless
// config.json already holds that key (this computer's own value wins), then
// deletes them from the store. config.json is written before the store is
// changed, so a failure leaves the settings readable where they were.
// Throws config::ConfigError or DatabaseError; returns how many moved out.
int move_local_settings(Database& db);
