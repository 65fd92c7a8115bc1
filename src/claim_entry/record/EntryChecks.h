#pragma once

// What the entry window can store, checked before anything is written.

#include <QString>

namespace claim_record {

// An age the claim keeps: empty, whole years ("34"), or days or months ("3 D", "5 M", which
// the claim stores as "0"); blanks around it do not count.
bool isStorableAge(const QString &text);
// A date cell: empty, or a date "mm/dd/yyyy".
bool isStorableDate(const QString &text);

} // namespace claim_record
