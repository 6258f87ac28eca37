#pragma once
// What tests may reach inside the store: the raw connection, to look at or
// damage what is stored the way another program would.

#include <QSqlDatabase>

#include "store/database.h"

struct DatabaseTestAccess {
    static QSqlDatabase conn(Database& db) { return db.conn(); }
};
