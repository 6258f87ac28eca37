#include "base/search_text.h"

#include <array>

namespace search_text {
namespace {

// Latin letters with accents live below U+0250: they are folded through a
// table built once, so a whole listing folds without a normalisation per name.
constexpr char16_t TABLE_END = 0x0250;

QString fold_slow(QChar c) {
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    QString out;
    for (const QChar part : decomposed) {
        if (part.category() == QChar::Mark_NonSpacing) continue;
        out += part;
    }
    return out.toCaseFolded();
}

const std::array<char16_t, TABLE_END>& table() {
    static const std::array<char16_t, TABLE_END> folded = [] {
        std::array<char16_t, TABLE_END> t{};
        for (char16_t c = 0; c < TABLE_END; ++c) {
            const QString one = fold_slow(QChar(c));
            // Only one-to-one foldings fit the table; the rest keep the character.
            t[c] = one.size() == 1 ? one.at(0).unicode() : c;
        }
        return t;
    }();
    return folded;
}

// The slow path for one character beyond the table, appended to `out`.
void append_folded(QString& out, QChar c) {
    if (c.isSurrogate()) {
        out += c;
        return;
    }
    out += fold_slow(c);
}

// LIKE matching of `pattern` against all of `text`, "%" any run, "_" any one.
// Greedy with one backtrack point: linear for patterns without "%".
bool like(const QChar* text, qsizetype text_size, const QChar* pattern, qsizetype pattern_size) {
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text_size) {
        if (p < pattern_size && pattern[p] == QLatin1Char('%')) {
            star = p++;
            resume = t;
        } else if (p < pattern_size && (pattern[p] == QLatin1Char('_') || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern_size && pattern[p] == QLatin1Char('%')) ++p;
    return p == pattern_size;
}

// Whether `code` is the GTIN whose 14-digit form is `gtin` (empty: none).
// Compared in place: a keystroke checks every product of the catalogue.
bool same_gtin(const QString& code, const QString& gtin) {
    if (gtin.isEmpty() || code.size() < 12 || code.size() > gtin.size()) return false;
    const qsizetype zeros = gtin.size() - code.size();
    for (qsizetype i = 0; i < zeros; ++i)
        if (gtin.at(i) != QLatin1Char('0')) return false;
    return QStringView(gtin).mid(zeros) == code;
}

}  // namespace

QString fold(const QString& text) {
    const std::array<char16_t, TABLE_END>& folded = table();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < TABLE_END) {
            out += QChar(folded[u]);
        } else if (c.category() == QChar::Mark_NonSpacing) {
            // A mark typed on its own (a decomposed "n" + "~") goes too.
            continue;
        } else {
            append_folded(out, c);
        }
    }
    return out;
}

bool matches(const QString& folded_name, const QString& folded_query) {
    if (folded_query.isEmpty()) return true;
    if (!folded_query.contains(QLatin1Char('%')) && !folded_query.contains(QLatin1Char('_'))) {
        return folded_name.contains(folded_query);
    }
    const QString pattern = QLatin1Char('%') + folded_query + QLatin1Char('%');
    return like(folded_name.constData(), folded_name.size(), pattern.constData(), pattern.size());
}

QString gtin14(const QString& code) {
    constexpr qsizetype GTIN_DIGITS = 14;
    if (code.size() < 12 || code.size() > GTIN_DIGITS) return QString();
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
    return QString(GTIN_DIGITS - code.size(), QLatin1Char('0')) + code;
}

ProductQuery product_query(const QString& text) {
    return {fold(text), gtin14(text)};
}

bool matches_product(const QString& folded_name, const QString& folded_code, const ProductQuery& query) {
    return matches(folded_name, query.folded) || matches(folded_code, query.folded) ||
           same_gtin(folded_code, query.gtin);
}

}  // namespace search_text
