#pragma once

#include <QString>

namespace db {

// The number a typed text begins with, as text: blanks before it skipped, an optional sign,
// then digits with at most one point ("12 pages" -> "12", " -3.5x" -> "-3.5", ".5" -> ".5",
// "1.2.3" -> "1.2", "7." -> "7."); "" when the text begins with no number ("abc", "-",
// ".", "- 5"). Read the value from it with toDouble() (0 for ""), Money::fromDecimalText or
// Ratio::fromDecimalText.
QString leadingNumber(const QString &text);

} // namespace db
