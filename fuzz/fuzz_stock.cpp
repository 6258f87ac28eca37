// Arbitrary bytes as label-template files: reading never crashes, a file it
// rejects costs exactly one warning line, and every stock it keeps has a
// sane geometry that the sheet layout can place.
// Input: [paper-sizes bytes] NUL templates bytes (without a NUL, all of it
// is a templates file). The templates are read twice, as two files, so the
// equivalents and duplicates across files are exercised too.
#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "stock/catalogue.h"
#include "stock/sheet_layout.h"

namespace {

int g_warnings = 0;

void count_messages(QtMsgType, const QMessageLogContext&, const QString&) {
    ++g_warnings;
}

bool sane_length(double mm) {
    return std::isfinite(mm) && mm > 0 && mm <= 10000.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QtMessageHandler previous = qInstallMessageHandler(count_messages);
    (void)previous;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype nul = input.indexOf('\0');
    const QByteArray papers = nul >= 0 ? input.left(nul) : QByteArray();
    const QByteArray templates = nul >= 0 ? input.mid(nul + 1) : input;

    stock::CatalogueReader reader;
    if (nul >= 0) {
        g_warnings = 0;
        if (!reader.read_paper_sizes(papers, QStringLiteral("paper-sizes.xml")) && g_warnings != 1)
            std::abort();
    }
    for (const char* name : {"a-templates.xml", "b-templates.xml"}) {
        g_warnings = 0;
        const bool read = reader.read_templates(templates, QString::fromLatin1(name));
        if (!read && g_warnings != 1) std::abort();
        if (g_warnings > 1) std::abort();
    }
    const std::vector<Template> stocks = reader.finish();
    for (const Template& s : stocks) {
        if (s.brand.isEmpty() || s.part.isEmpty() || s.name != s.brand + QLatin1Char(' ') + s.part)
            std::abort();
        if (!sane_length(s.width_mm) || !sane_length(s.height_mm)) std::abort();
        const int per_sheet = s.labels_per_sheet();
        if (s.is_sheet()) {
            if (s.layouts.empty() || !sane_length(s.page_width_mm) || !sane_length(s.page_height_mm))
                std::abort();
            if (per_sheet < 1 || per_sheet > 10000) std::abort();
            if (s.cols != s.layouts.front().cols || s.rows != s.layouts.front().rows) std::abort();
        } else if (s.kind != QLatin1String("roll") || !s.layouts.empty() || per_sheet != 1) {
            std::abort();
        }
        const std::vector<QRectF> rects = stock::label_rects_mm(s);
        if (static_cast<int>(rects.size()) != per_sheet) std::abort();
        for (const QRectF& r : rects)
            if (!std::isfinite(r.left()) || !std::isfinite(r.top())) std::abort();
        // Row by row: no label's top is above the one numbered before it.
        for (size_t i = 1; i < rects.size(); ++i)
            if (std::round(rects[i].top() * 100) < std::round(rects[i - 1].top() * 100)) std::abort();
        const int quantity = per_sheet + 3;
        const std::vector<stock::Placement> job = stock::sheet_job(s, quantity, 2, QPointF(1.5, -0.7));
        if (static_cast<int>(job.size()) != quantity) std::abort();
        if (job.back().page + 1 != stock::sheet_job_pages(s, quantity, 2)) std::abort();
    }
    return 0;
}
