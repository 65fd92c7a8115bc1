#pragma once

// Shared pieces of the lookup modules: the tables of the two-way split, reading a date
// column, a number as the server gives it. The dates and amounts the lookups return are
// db::text forms; admission-number kinds are db::admissionKind (platform/db/AdmissionNumber.h).

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace app::lookups {

// The table of a two-way split: in-patient when `inPatient`, else out-patient.
QString AdmissionTable(bool inPatient);
QString BillTable(bool inPatient);

// The date of a column of the first row; nothing when null or unreadable.
std::optional<QDateTime> DateOf(const db::ResultSet &rs, const QString &column);

// A number as the server would give it as text: "1500", "1500.5".
QString NumberText(double v);

} // namespace app::lookups
