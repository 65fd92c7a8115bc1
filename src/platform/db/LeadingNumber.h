#pragma once

#include <QString>

namespace db {

// The number a typed text begins with, as text: blanks before it skipped, an optional sign,
// then digits with at most one point ("12 pages" -> "12", " -3.5x" -> "-3.5", ".5" -> ".5",
// "1.2.3" -> "1.2", "7." -> "7."); "" when the text begins with no number ("abc", "-",
// ".", "- 5"). Read an amount from it with Money::fromDecimalText, a ratio with
// Ratio::fromDecimalText; only a count a report template takes as a double with toDouble().
QString leadingNumber(const QString &text);

} // namespace db
