#pragma once
// Matching names as people type them: without regard to case or accents, so
// "berlin" finds "Berlín" and "nandu" finds "Ñandú". The label store (over
// the folded forms it keeps of each product) and every in-memory filter use
// these same rules.

#include <QString>

namespace search_text {

// `text` folded for comparing: letters in lower case (Unicode case folding)
// without their accents and other combining marks (canonical decomposition,
// marks dropped). Characters without such a form stay as they are.
QString fold(const QString& text);

// Whether `folded_name` holds `folded_query`, both already folded. As in SQL
// LIKE between "%" and "%": "%" in the query stands for any run of
// characters and "_" for any one character. An empty query matches everything.
bool matches(const QString& folded_name, const QString& folded_query);

// The 14-digit form of a GTIN written with 12, 13 or 14 digits (a UPC-A,
// an EAN-13 or a GTIN-14): zeros put in front. Empty for anything else, so
// "052238500203" and "0052238500203" give the same key.
QString gtin14(const QString& code);

// A product search as typed, prepared once for matching many products.
struct ProductQuery {
    QString folded;  // fold(text)
    QString gtin;    // gtin14(text), empty when the text is no GTIN
};
ProductQuery product_query(const QString& text);

// Whether a product is found by `query`: its folded name or folded code
// matches the folded text, or its code is the query's GTIN in another of its
// forms (folding leaves digits as they are). The store's search over its
// folded columns follows these same rules.
bool matches_product(const QString& folded_name, const QString& folded_code, const ProductQuery& query);

}  // namespace search_text
