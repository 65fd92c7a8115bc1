#pragma once

// Shared pieces of the lookup modules: the tables of the two-way split, the date and amount
// texts the lookups return, reading a date column. Admission-number kinds are
// db::admissionKind (platform/db/AdmissionNumber.h).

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

// "MM/dd/yyyy".
QString MdyText(const QDateTime &d);
// Short date, a blank and the time; the time is left out at midnight
// ("03/15/2020 9:05:00 AM", "03/15/2020").
QString GeneralDateText(const QDateTime &d);
// "HH:mm:ss".
QString TimeText(const QDateTime &d);
// "#######.00": no grouping and no digit before the point when the whole part is zero.
QString PlainAmountText(db::Money m);
// A number as the server would give it as text: "1500", "1500.5".
QString NumberText(double v);

} // namespace app::lookups
