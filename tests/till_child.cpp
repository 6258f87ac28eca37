// A second till for test_two_tills and the two-tills benchmark: opens the
// store at the URL given (or the SQLite file) and answers one command per line on standard
// input, one line each on standard output, while also printing
// "heard WHAT" for every change another program announces.
//   get-product ID                -> "product REVISION PRICE" | "missing"
//   save-product ID REVISION PRICE -> "saved REVISION" | "conflict changed|deleted"
//   delete-product ID             -> "deleted"
//   get-design ID                 -> "design REVISION DATA" | "missing"
//   save-design ID REVISION DATA  -> "saved REVISION" | "conflict changed|deleted"
//   race N ID...                  -> adds 1 to the price of each product N
//                                    times in turn, rereading after a conflict:
//                                    "raced CONFLICTS"
//   quit
#include "base/store_address.h"
#include "store/database.h"
#include "store/store_notifier.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

void reply(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString conflict_word(const StoreConflict& conflict) {
    return conflict.reason() == StoreConflict::Reason::Deleted ? QStringLiteral("conflict deleted")
                                                               : QStringLiteral("conflict changed");
}

// One till's share of the race: every save adds exactly 1, so the final
// prices tell whether any save was lost.
int race(Database& db, int rounds, const std::vector<qint64>& ids) {
    int conflicts = 0;
    for (int round = 0; round < rounds; ++round) {
        const qint64 id = ids[static_cast<std::size_t>(round) % ids.size()];
        for (;;) {
            Product product = *db.get_product(id);
            product.price = product.price.value_or(0) + 1;
            try {
                db.update_product(product);
                break;
            } catch (const StoreConflict&) {
                ++conflicts;
            }
        }
    }
    return conflicts;
}

void run(Database& db, const QStringList& words) {
    const QString command = words.value(0);
    if (command == QLatin1String("get-product")) {
        const std::optional<Product> product = db.get_product(words.value(1).toLongLong());
        if (!product) return reply(QStringLiteral("missing"));
        return reply(QStringLiteral("product %1 %2").arg(product->revision).arg(product->price.value_or(0)));
    }
    if (command == QLatin1String("save-product")) {
        std::optional<Product> product = db.get_product(words.value(1).toLongLong());
        if (!product) product = Product{};
        product->id = words.value(1).toLongLong();
        product->revision = words.value(2).toLongLong();
        product->price = words.value(3).toDouble();
        try {
            return reply(QStringLiteral("saved %1").arg(db.update_product(*product)));
        } catch (const StoreConflict& conflict) {
            return reply(conflict_word(conflict));
        }
    }
    if (command == QLatin1String("delete-product")) {
        db.delete_product(words.value(1).toLongLong());
        return reply(QStringLiteral("deleted"));
    }
    if (command == QLatin1String("get-design")) {
        const std::optional<DesignRow> row = db.get_design(words.value(1).toLongLong());
        if (!row) return reply(QStringLiteral("missing"));
        return reply(QStringLiteral("design %1 %2").arg(row->revision).arg(row->data));
    }
    if (command == QLatin1String("save-design")) {
        try {
            const SavedDesign saved = db.save_design_checked(QStringLiteral("Compartido"), 50, 30, words.value(3),
                                                             words.value(1).toLongLong(), words.value(2).toLongLong());
            return reply(QStringLiteral("saved %1").arg(saved.revision));
        } catch (const StoreConflict& conflict) {
            return reply(conflict_word(conflict));
        }
    }
    if (command == QLatin1String("race")) {
        std::vector<qint64> ids;
        for (int i = 2; i < words.size(); ++i) ids.push_back(words[i].toLongLong());
        return reply(QStringLiteral("raced %1").arg(race(db, words.value(1).toInt(), ids)));
    }
    if (command == QLatin1String("quit")) {
        QCoreApplication::quit();
        return;
    }
    reply(QStringLiteral("unknown ") + command);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString where = app.arguments().value(1);
    std::optional<StoreAddress> address = parse_store_url(where);
    if (!address && !where.isEmpty()) address = StoreAddress::sqlite_file(where);
    if (!address) {
        std::fprintf(stderr, "usage: till_child postgresql://user@%%2Fsocket%%2Ffolder:port/dbname | FILE\n");
        return 2;
    }
    try {
        Database db(*address);
        QObject::connect(&db.notifier(), &StoreNotifier::changed, &app,
                         [](const QString& what) { reply(QStringLiteral("heard ") + what); });
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        // Read raw, not through a buffered stream: lines that arrive together
        // would otherwise wait in the stream's buffer for the next wake-up.
        QByteArray pending;
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&db, &input, &pending] {
            char chunk[4096];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got <= 0) {
                input.setEnabled(false);
                QCoreApplication::quit();
                return;
            }
            pending.append(chunk, static_cast<qsizetype>(got));
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QString line = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
                try {
                    run(db, line.split(QLatin1Char(' ')));
                } catch (const std::exception& error) {
                    reply(QStringLiteral("error ") + QString::fromUtf8(error.what()).simplified());
                }
            }
        });
        reply(QStringLiteral("ready"));
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "till_child: %s\n", error.what());
        return 1;
    }
}
