#pragma once

#include "platform/db/Money.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace report {

// Number patterns: "##,###,##0.00" (grouped), "#########0.00" (plain), "0" and the like.
bool isNumberPattern(const QString &pattern);

// A value as a report prints it. A number pattern formats numbers and numeric texts
// (rounded half away from zero, as amounts are); any other pattern is a date pattern
// ("MM/dd/yyyy", "MMMM d, yyyy", "hh:mm AP") applied to dates and date texts. Values the
// pattern does not fit print as they are.
QString formatValue(const QVariant &value, const QString &pattern);

// Without a pattern: dates "MM/dd/yyyy" (with the time when it is not midnight), booleans
// "True"/"False", whole numbers without decimals, null as empty text.
QString displayText(const QVariant &value);

// Is the value a number as a spreadsheet should store it?
bool isNumericValue(const QVariant &value);

// The value as an amount: amounts, numbers (unless too large for one) and numeric texts;
// nothing for null, empty and other values.
std::optional<db::Money> amountOf(const QVariant &value);

} // namespace report
