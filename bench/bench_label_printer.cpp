// Label printers spoken to directly, side by side with the roll PDF of the
// same job. Targets:
// - 5000 identical copies: the ZPL and TSPL bytes at most 1 % of the roll PDF;
// - 5000 and 50 000 distinct merge labels at 203 dpi: at most 2 KB per label
//   on the wire, at most 300 µs per label, peak memory flat (≤ 80 MB at
//   50 000 labels);
// - one label: at most 150 ms from "Imprimir" to the first byte at a
//   listener on 127.0.0.1.
// Run it with
//   bench_label_printer --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "bench_main.h"
#include "barcode/barcodes.h"
#include "bench_support.h"
#include "jobs/merge_job.h"
#include "jobs/print_job.h"
#include "merge/fields.h"
#include "render/output.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 5.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 7.0, "w": 46.0, "h": 5.0, "rot": 0.0, "text": "{precio}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 2.0, "y": 13.0, "w": 46.0, "h": 16.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

QString ean13_of(qint64 i) {
    const QString body = QStringLiteral("780%1").arg(i, 9, 10, QLatin1Char('0'));
    return body + QString::number(gs1_check_digit(body));
}

// `products` distinct labels (one copy each), or one product's label `copies` times.
std::unique_ptr<MergeJobSource> price_labels(qint64 products, int copies) {
    std::vector<MergeEntry> entries;
    entries.reserve(static_cast<std::size_t>(products));
    const auto price = [](double value) { return QStringLiteral("$") + QString::number(value, 'f', 2); };
    for (qint64 i = 0; i < products; ++i) {
        Product p;
        p.id = i + 1;
        p.name = QStringLiteral("Queso fresco nº %1").arg(i);
        p.code = ean13_of(i);
        p.symbology = QStringLiteral("EAN13");
        p.price = 10 + double(i % 1000) * 0.25;
        entries.push_back({p, merge::product_fields(p, price, QDate(2026, 1, 2)), copies});
    }
    return std::make_unique<MergeJobSource>(
        std::make_unique<MergeRenderer>(QString::fromUtf8(PRICE_LABEL), 50, 30), std::move(entries));
}

// The same distinct labels made one by one as they are asked for: what the
// runner itself holds, without a list of entries as long as the job.
class ProductLabels : public LabelSource {
public:
    explicit ProductLabels(qint64 count)
        : _count(count), _renderer(QString::fromUtf8(PRICE_LABEL), 50, 30) {}
    qint64 count() const override { return _count; }
    void draw(qint64 index, QPainter* painter, const QRectF& target) override {
        Product p;
        p.id = index + 1;
        p.name = QStringLiteral("Queso fresco nº %1").arg(index);
        p.code = ean13_of(index);
        p.symbology = QStringLiteral("EAN13");
        p.price = 10 + double(index % 1000) * 0.25;
        const auto price = [](double value) { return QStringLiteral("$") + QString::number(value, 'f', 2); };
        _renderer.apply(p, merge::product_fields(p, price, QDate(2026, 1, 2)));
        _renderer.render(painter, target);
    }

private:
    qint64 _count;
    MergeRenderer _renderer;
};

config::LabelPrinter printer(config::LabelPrinter::Language language) {
    config::LabelPrinter p;
    p.name = QStringLiteral("Mostrador");
    p.language = language;
    p.dpi = 203;
    p.label_w_mm = 50;
    p.label_h_mm = 30;
    return p;
}

PrintResult run(LabelSource& labels, const PrintTarget& target) {
    PrintJob job;
    job.labels = &labels;
    job.label_w_mm = 50;
    job.label_h_mm = 30;
    return run_print_job(job, target);
}

PrintTarget file_target(config::LabelPrinter::Language language, const QString& path) {
    PrintTarget target;
    target.kind = PrintTarget::Kind::LabelFile;
    target.label_printer = printer(language);
    target.label_path = path;
    return target;
}

// 5000 copies of one label: ZPL, TSPL and the roll PDF of the same job.
void BM_identical_copies(benchmark::State& state) {
    QTemporaryDir dir;
    const int copies = static_cast<int>(state.range(0));
    qint64 zpl = 0, tspl = 0, pdf = 0;
    for (auto _ : state) {
        for (auto language : {config::LabelPrinter::Language::Zpl, config::LabelPrinter::Language::Tspl}) {
            const QString path = dir.filePath(QStringLiteral("job.out"));
            auto labels = price_labels(1, copies);
            if (run(*labels, file_target(language, path)).status != output::JobResult::Done) qFatal("label file");
            (language == config::LabelPrinter::Language::Zpl ? zpl : tspl) = QFileInfo(path).size();
        }
        auto labels = price_labels(1, copies);
        PrintTarget target;
        target.kind = PrintTarget::Kind::Pdf;
        target.pdf_path = dir.filePath(QStringLiteral("job.pdf"));
        target.dpi = 203;
        if (run(*labels, target).status != output::JobResult::Done) qFatal("roll PDF");
        pdf = QFileInfo(target.pdf_path).size();
    }
    state.counters["zpl_bytes"] = double(zpl);
    state.counters["tspl_bytes"] = double(tspl);
    state.counters["roll_pdf_bytes"] = double(pdf);
    state.counters["zpl_percent_of_pdf"] = 100.0 * double(zpl) / double(pdf);
    state.counters["tspl_percent_of_pdf"] = 100.0 * double(tspl) / double(pdf);
}

// Distinct merge labels at 203 dpi, streamed: bytes on the wire (the first
// 5000 of a merge job to a file), time per label and peak memory (labels
// made as they are asked for, sent to /dev/null; the peak is measured from
// after the file's job).
void BM_distinct_labels(benchmark::State& state, config::LabelPrinter::Language language) {
    QTemporaryDir dir;
    const qint64 count = state.range(0);
    double bytes_per_label = 0;
    double us_per_label = 0;
    double before_mb = 0;
    for (auto _ : state) {
        {
            // Bytes: the first 5000 labels to a file.
            const QString path = dir.filePath(QStringLiteral("job.out"));
            const qint64 sample = std::min<qint64>(count, 5000);
            auto labels = price_labels(sample, 1);
            if (run(*labels, file_target(language, path)).status != output::JobResult::Done) qFatal("label file");
            bytes_per_label = double(QFileInfo(path).size()) / double(sample);
        }
        reset_peak_rss();
        before_mb = current_rss_mb();
        ProductLabels labels(count);
        PrintTarget target;
        target.kind = PrintTarget::Kind::LabelPrinter;
        target.label_printer = printer(language);
        target.label_printer->connection = config::LabelPrinter::Connection::Device;
        target.label_printer->address = QStringLiteral("/dev/null");
        const auto start = Clock::now();
        if (run(labels, target).status != output::JobResult::Done) qFatal("device job");
        us_per_label = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / double(count);
    }
    state.counters["bytes_per_label"] = bytes_per_label;
    state.counters["us_per_label"] = us_per_label;
    state.counters["rss_before_MB"] = before_mb;
    state.counters["peak_rss_MB"] = peak_since_reset_mb();
}

void BM_distinct_zpl(benchmark::State& state) {
    BM_distinct_labels(state, config::LabelPrinter::Language::Zpl);
}
void BM_distinct_tspl(benchmark::State& state) {
    BM_distinct_labels(state, config::LabelPrinter::Language::Tspl);
}

// From "Imprimir" (the job starting) to the first byte at a listener on 127.0.0.1.
void BM_first_byte(benchmark::State& state) {
    double first_ms = 0;
    for (auto _ : state) {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
        ::listen(server, 1);
        std::atomic<long long> first_ns{0};
        std::thread listener([server, &first_ns] {
            const int client = ::accept(server, nullptr, nullptr);
            char buffer[65536];
            bool first = true;
            for (;;) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                if (first) first_ns = Clock::now().time_since_epoch().count();
                first = false;
            }
            ::close(client);
        });
        auto labels = price_labels(1, 1);
        PrintTarget target;
        target.kind = PrintTarget::Kind::LabelPrinter;
        target.label_printer = printer(config::LabelPrinter::Language::Zpl);
        target.label_printer->address = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));
        const auto start = Clock::now();
        if (run(*labels, target).status != output::JobResult::Done) qFatal("network job");
        listener.join();
        ::close(server);
        first_ms = double(first_ns - start.time_since_epoch().count()) / 1e6;
        state.SetIterationTime(first_ms / 1000.0);
    }
    state.counters["first_byte_ms"] = first_ms;
}

}  // namespace

BENCHMARK(BM_identical_copies)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_distinct_zpl)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_distinct_tspl)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_first_byte)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv) {
    output::tune_allocator_for_print_jobs();
    return run_benchmarks_in_app(argc, argv);
}
