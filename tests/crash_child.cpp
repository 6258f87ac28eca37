// Child process of test_crash_safety: writes in a loop until it is killed,
// printing one line after each write has returned.
//   crash_child store PATH  -> saves designs, prints "saved ID N"
//   crash_child config      -> saves config.json, prints "saved N"
#include "base/config.h"
#include "store/database.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("store")) {
        Database db(args[2]);
        for (int n = 0;; ++n) {
            const QString doc = crash_document(n);
            const qint64 id = db.save_design(QStringLiteral("Diseño %1").arg(n), 50, 30, doc);
            if (n % 3 == 0) db.save_design(QStringLiteral("Diseño %1").arg(n), 60, 40, doc, id);
            std::printf("saved %lld %d\n", static_cast<long long>(id), n);
            std::fflush(stdout);
        }
    }
    if (args.size() >= 2 && args[1] == QLatin1String("config")) {
        for (int n = 0;; ++n) {
            nlohmann::ordered_json cfg = nlohmann::ordered_json::object();
            cfg["data_dir"] = QStringLiteral("/datos/tienda/%1").arg(n).toStdString();
            cfg["language"] = n % 2 ? "en" : "es";
            cfg["counter"] = n;
            cfg["padding"] = std::string(static_cast<size_t>(2000 + n % 500), 'x');
            config::save(cfg);
            std::printf("saved %d\n", n);
            std::fflush(stdout);
        }
    }
    std::fprintf(stderr, "usage: crash_child store PATH | crash_child config\n");
    return 2;
}
