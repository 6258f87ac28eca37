// The library window over stores of 1 000, 10 000 and 20 000 designs of the
// default label (name text + Code 128 barcode, 50 × 30 mm), each with its own
// name and code, written by the real document writer. Targets (medians):
//   BM_window_shown/N       window built, shown and painted once:          ≤ 150 ms
//   BM_keystroke_all/N      one search keystroke that still lists all:     ≤ 16 ms
//   BM_keystroke_1pct/N     one search keystroke that lists 1 %:           ≤ 16 ms
//   BM_scroll_page/N        one page down, painted:                        ≤ 30 ms
//   BM_memory/N             every entry scrolled into view and its
//                           thumbnail drawn: mem_above_MB, the peak resident
//                           memory above the process before the window:    ≤ 100 MB
//   BM_type_narrowing/N     "lote 07" typed key by key into the empty search,
//                           each key handled and painted, whole typing:    ≤ 1 s
//                           also with the accessibility bridge on (counter
//                           bridge = 1), through bench/with_a11y_bridge.sh:
//   bench/with_a11y_bridge.sh [--listen | --orca] build/bench/bench_library --benchmark_filter=BM_type_narrowing
//   BM_type_narrowing_paced/N   the same at a typist's pace, the event loop
//                           left to run until quiet for 200 ms after each key
//                           (so a screen reader's requests are answered in
//                           the time): CPU time is the program's own work
// Names are "Producto 00042 lote 42": "lote 07" lists exactly 1 % at every size.
// Run BM_memory of each size in its own process, so one size's peak is not another's:
//   bench_library --benchmark_filter=/1000/ --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// For timing the real program's start, `bench_library --make-store=DIR,N`
// writes DIR/orlimba.db with N such designs and exits (bench/start_to_library.sh).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <map>
#include <memory>

#include "bench_support.h"
#include "store/database.h"
#include "store_test_access.h"
#include "ui/designer/label_view.h"
#include "scene/label_document.h"
#include "ui/designer/designer_window.h"
#include "scene/items.h"
#include "ui/library/library.h"

namespace {

// A store of `count` designs; every document is the designer's own default
// label with its name text and barcode code varied, written by the real writer.
struct Store {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;

    explicit Store(int count, const QString& path = QString()) {
        db = std::make_unique<Database>(path.isEmpty() ? dir.filePath(QStringLiteral("orlimba.db")) : path);
        // Setting up is not measured: skip the sync of every commit.
        QSqlQuery(DatabaseTestAccess::conn(*db)).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        DesignerWindow designer(*db);
        TextItem* name_text = nullptr;
        for (ResizableItem* item : designer.scene()->content_items()) {
            if (auto* text = qgraphicsitem_cast<TextItem*>(item)) name_text = text;
        }
        BarcodeItem* barcode = designer.barcode_item();
        if (!name_text || !barcode) qFatal("the default label has no name text or no barcode");
        for (int i = 1; i <= count; ++i) {
            const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString name =
                QStringLiteral("Producto %1 lote %2").arg(number).arg(i % 100, 2, 10, QLatin1Char('0'));
            name_text->set_text(name);
            barcode->set_code(QStringLiteral("ORL-") + number, QStringLiteral("CODE128"));
            db->save_design(name, 50, 30, designer.document()->document_text());
        }
        QSqlQuery(DatabaseTestAccess::conn(*db)).exec(QStringLiteral("PRAGMA synchronous = FULL"));
    }
};

// Built after the QApplication and destroyed before it.
std::map<int, std::unique_ptr<Store>> g_stores;

Store& store(int designs) {
    std::unique_ptr<Store>& found = g_stores[designs];
    if (!found) found = std::make_unique<Store>(designs);
    return *found;
}

std::unique_ptr<LibraryWindow> make_library(Database& db) {
    return std::make_unique<LibraryWindow>(
        db, [](qint64) {}, [] {});
}

int listed(const LibraryWindow& window) {
    return window.list()->model()->rowCount();
}

// Lets pending layout, painting and thumbnail work run until every
// thumbnail asked for is drawn, or `budget_ms` has passed.
void settle(const LibraryWindow& window, int budget_ms) {
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    while (timer.elapsed() < budget_ms) {
        const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        if (!busy && window.model()->pending_thumbnails() == 0) break;
        if (!busy) QThread::msleep(1);
    }
}

void BM_window_shown(benchmark::State& state) {
    Database& db = *store(int(state.range(0))).db;
    for (auto _ : state) {
        auto window = make_library(db);
        window->show();
        QCoreApplication::processEvents();
        window->list()->viewport()->repaint();
        state.PauseTiming();
        if (listed(*window) != state.range(0)) state.SkipWithError("not every design is listed");
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Alternates between two search texts that list the same designs, one
// keystroke per iteration, on the shown window painted again each time.
void keystrokes(benchmark::State& state, const QString& first, const QString& second, int expected) {
    Database& db = *store(int(state.range(0))).db;
    auto window = make_library(db);
    window->show();
    settle(*window, 2000);
    QLineEdit* search = window->search_field();
    bool first_next = true;
    for (auto _ : state) {
        search->setText(first_next ? first : second);
        QCoreApplication::processEvents();
        // Laid out and painted within the keystroke, whatever the event queue did.
        window->list()->viewport()->repaint();
        first_next = !first_next;
    }
    if (listed(*window) != expected) state.SkipWithError("unexpected number of listed designs");
}

void BM_keystroke_all(benchmark::State& state) {
    keystrokes(state, QStringLiteral("p"), QStringLiteral("pr"), int(state.range(0)));
}

void BM_keystroke_1pct(benchmark::State& state) {
    keystrokes(state, QStringLiteral("lote 07"), QStringLiteral("ote 07"), int(state.range(0)) / 100);
}

// One page down per iteration (back to the top at the end), painted.
void BM_scroll_page(benchmark::State& state) {
    Database& db = *store(int(state.range(0))).db;
    auto window = make_library(db);
    window->show();
    settle(*window, 2000);
    QScrollBar* bar = window->list()->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
        window->list()->viewport()->repaint();
    }
    state.counters["pages"] = double(bar->maximum()) / std::max(1, bar->pageStep());
}

// Peak memory while every entry is scrolled into view and given time to draw.
void BM_memory(benchmark::State& state) {
    Database& db = *store(int(state.range(0))).db;
    double above = 0;
    for (auto _ : state) {
        // Freed memory kept by the allocator would hide what the window takes.
        malloc_trim(0);
        const double before = current_rss_mb();
        reset_peak_rss();
        auto window = make_library(db);
        window->show();
        settle(*window, 1000);
        QScrollBar* bar = window->list()->verticalScrollBar();
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            settle(*window, 1000);
        }
        above = peak_since_reset_mb() - before;
        window.reset();
        QCoreApplication::processEvents();
    }
    state.counters["mem_above_MB"] = above;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

// The user types "lote 07" into the empty search, one key at a time, each
// key handled and painted before the next: from every design listed to 1 %.
// With the accessibility bridge on (counter bridge), the bridge's work on
// each change is in the time.
void BM_type_narrowing(benchmark::State& state) {
    Database& db = *store(int(state.range(0))).db;
    auto window = make_library(db);
    window->show();
    // As for the user: the window active, the keys going to the search field
    // (a screen reader follows the active window and the focus).
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    window->search_field()->setFocus();
    settle(*window, 2000);
    QLineEdit* search = window->search_field();
    const QString typed = QStringLiteral("lote 07");
    for (auto _ : state) {
        for (int length = 1; length <= typed.size(); ++length) {
            search->setText(typed.left(length));
            QCoreApplication::processEvents();
            window->list()->viewport()->repaint();
        }
        state.PauseTiming();
        if (listed(*window) != int(state.range(0)) / 100) state.SkipWithError("unexpected number of listed designs");
        search->clear();
        settle(*window, 2000);
        state.ResumeTiming();
    }
    state.counters["bridge"] = QAccessible::isActive() ? 1 : 0;
}

// Runs the event loop until nothing has come for `quiet_ms` (at most 10 s):
// a screen reader's requests, answered by the bridge in this thread, come
// meanwhile. The caret's blinking is off (main), or it would never be quiet.
void run_until_quiet(int quiet_ms) {
    QElapsedTimer quiet;
    QElapsedTimer total;
    quiet.start();
    total.start();
    while (quiet.elapsed() < quiet_ms && total.elapsed() < 10000) {
        if (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            quiet.restart();
        else
            QThread::msleep(2);
    }
}

// As BM_type_narrowing, at a typist's pace: after each key the event loop
// runs until quiet for 200 ms, so a screen reader following the window gets
// its answers between keys. The real time holds those waits; the CPU time
// is the program's own work, the bridge's answers included.
void BM_type_narrowing_paced(benchmark::State& state) {
    Database& db = *store(int(state.range(0))).db;
    auto window = make_library(db);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    window->search_field()->setFocus();
    settle(*window, 2000);
    run_until_quiet(500);
    QLineEdit* search = window->search_field();
    const QString typed = QStringLiteral("lote 07");
    for (auto _ : state) {
        for (int length = 1; length <= typed.size(); ++length) {
            search->setText(typed.left(length));
            QCoreApplication::processEvents();
            window->list()->viewport()->repaint();
            run_until_quiet(200);
        }
        state.PauseTiming();
        if (listed(*window) != int(state.range(0)) / 100) state.SkipWithError("unexpected number of listed designs");
        search->clear();
        settle(*window, 2000);
        run_until_quiet(200);
        state.ResumeTiming();
    }
    state.counters["bridge"] = QAccessible::isActive() ? 1 : 0;
}

void sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(20000);
}

}  // namespace

BENCHMARK(BM_window_shown)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_keystroke_all)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_keystroke_1pct)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_scroll_page)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_memory)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_type_narrowing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_type_narrowing_paced)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The library's language menu reads (and creates) the configuration
    // folder, and thumbnails go to the cache folder: keep the benchmark out
    // of the real user's ones.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home.path()).filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir(home.path()).filePath(QStringLiteral("cache"))));

    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    const QString make_store = QStringLiteral("--make-store=");
    if (argc == 2 && QString::fromLocal8Bit(argv[1]).startsWith(make_store)) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).mid(make_store.size()).split(QLatin1Char(','));
        if (parts.size() != 2 || parts[1].toInt() <= 0) return 2;
        Store(parts[1].toInt(), QDir(parts[0]).filePath(QStringLiteral("orlimba.db")));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_stores.clear();
    return 0;
}
