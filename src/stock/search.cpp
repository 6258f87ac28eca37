/*
 * Builds one lower-case search text per stock from its name, brand, part, description and size. It
 * then answers a filter by checking kind and page first, then that every typed word occurs in that
 * text. matching normalises and splits the typed text once and tests every stock with it; matches
 * does the same for a single index. Typed text and stored texts go through the same normalising,
 * so a typed "×" and "x" compare equal.
 */
#include "stock/search.h"

namespace stock {

namespace {

// One decimal with a trailing ".0" dropped: 66.66 gives "66.7" and 70.0 gives "70". The index and
// size_text share this, so a size typed as shown is found.
QString mm_text(double mm) {
    QString text = QString::number(mm, 'f', 1);
    if (text.endsWith(QLatin1String(".0"))) text.chop(2);
    return text;
}

// Used on both the stored texts and the filter text, so case and the U+00D7 sign never stop a
// match.
QString normalised(const QString& text) {
    QString out = text.toLower();
    out.replace(QChar(0x00D7), QLatin1Char('x'));
    return out;
}

}  // namespace

QString size_text(double width_mm, double height_mm) {
    return mm_text(width_mm) + QChar(0x00D7) + mm_text(height_mm) + QStringLiteral(" mm");
}

StockSearch::StockSearch(const std::vector<Template>& stocks) : _stocks(stocks) {
    _haystacks.reserve(stocks.size());
    for (const Template& s : stocks) {
        const QString w = mm_text(s.width_mm);
        const QString h = mm_text(s.height_mm);
        // The size with and without spaces, so "70x37" and "70 x 37" both find it.
        _haystacks.push_back(normalised(s.name + QLatin1Char(' ') + s.brand + QLatin1Char(' ') + s.part +
                                        QLatin1Char(' ') + s.description + QLatin1Char(' ') + w +
                                        QLatin1Char('x') + h + QLatin1Char(' ') + w + QStringLiteral(" x ") +
                                        h + QStringLiteral(" mm")));
    }
}

bool StockSearch::matches(size_t index, const StockFilter& filter) const {
    const QString text = normalised(filter.text);
    return _matches(index, filter, QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Kind is tested before page, and any page filter drops every roll. OTHER_PAGES keeps a sheet
// whose page is neither "A4" nor "LETTER", including one with no page name.
bool StockSearch::_matches(size_t index, const StockFilter& filter, const QList<QStringView>& words) const {
    const Template& s = _stocks.at(index);
    if (filter.kind == KindFilter::Sheet && !s.is_sheet()) return false;
    if (filter.kind == KindFilter::Roll && s.is_sheet()) return false;
    if (!filter.page.isEmpty()) {
        if (!s.is_sheet()) return false;
        const QString page = s.page.value_or(QString());
        if (filter.page == OTHER_PAGES) {
            if (page == QLatin1String("A4") || page == QLatin1String("LETTER")) return false;
        } else if (page != filter.page) {
            return false;
        }
    }
    const QString& haystack = _haystacks[index];
    // A word may sit anywhere and inside a longer word: "37" finds "70x37". An empty word list
    // passes every stock the filters kept.
    for (const QStringView word : words)
        if (!haystack.contains(word)) return false;
    return true;
}

std::vector<int> StockSearch::matching(const StockFilter& filter) const {
    std::vector<int> found;
    const QString text = normalised(filter.text);
    const QList<QStringView> words = QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (size_t i = 0; i < _stocks.size(); ++i)
        if (_matches(i, filter, words)) found.push_back(static_cast<int>(i));
    return found;
}

}  // namespace stock
