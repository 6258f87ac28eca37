// Child process of test_catalog_crash_safety: imports a CSV file into a store
// and prints "ready" once the file is read and checked (the store write
// starts right after), then "done N" once the import is committed.
//   catalog_crash_child STORE CSV
#include <QCoreApplication>
#include <cstdio>

#include "catalog/csv.h"
#include "catalog/import.h"
#include "store/database.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: catalog_crash_child STORE CSV\n");
        return 2;
    }
    Database db(args[1]);
    const catalog::CsvTable table = catalog::read_csv_file(args[2]);
    const catalog::PreparedImport prepared =
        catalog::prepare_import(table, catalog::guess_mapping(table.header), catalog::PriceFormat{});
    std::printf("ready\n");
    std::fflush(stdout);
    const catalog::ImportReport report = catalog::run_import(db, prepared, ExistingCode::Update);
    std::printf("done %d\n", report.imported + report.updated);
    std::fflush(stdout);
    return 0;
}
