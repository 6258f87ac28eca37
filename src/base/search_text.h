#pragma once
// Matching names as people type them: without regard to case or accents, so
// "berlin" finds "Berlín" and "nandu" finds "Ñandú". The label store and the
// library's in-memory filter use these same rules.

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

}  // namespace search_text
