#pragma once
// Search as you type over a list of stocks: brand, part number,
// description and label size ("70x37", "70×37 mm"), with filters for sheet
// or roll and for the page size.

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

#include "stock/templates.h"

namespace stock {

enum class KindFilter { Any, Sheet, Roll };

// "A4", "LETTER", OTHER_PAGES (any other sheet size) or empty for any page.
inline const QString OTHER_PAGES = QStringLiteral("other");

struct StockFilter {
    QString text;  // words, each of which must appear; case does not matter
    KindFilter kind = KindFilter::Any;
    QString page;
};

// A label size as people write it: "66.7×25.4 mm", one decimal at most.
QString size_text(double width_mm, double height_mm);

// Holds what is searched for each stock, worked out once, so a keystroke
// only compares strings. The stocks must outlive it.
class StockSearch {
public:
    explicit StockSearch(const std::vector<Template>& stocks);

    bool matches(size_t index, const StockFilter& filter) const;
    // Indices of the matching stocks, in the list's order.
    std::vector<int> matching(const StockFilter& filter) const;
    size_t size() const { return _stocks.size(); }

private:
    bool _matches(size_t index, const StockFilter& filter, const QList<QStringView>& words) const;

    const std::vector<Template>& _stocks;
    std::vector<QString> _haystacks;  // lower case, "×" written "x"
};

}  // namespace stock
