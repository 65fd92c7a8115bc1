#pragma once

#include "platform/db/ResultSet.h"

#include <QString>

namespace db {
class Connection;
}

// What the continuous printing of parts 3 and 4 reads and writes.
namespace printing::continuous {

// "2" for an admission number (digits), "1" for a last name.
QString searchKind(const QString &text);
// The claims found for `text` after the first `offset`, at most `count`.
db::ResultSet search(db::Connection &c, const QString &text, bool filedClaims, qint64 offset,
                     qint64 count);
// The claim's parts 3 and 4 were printed exactly once.
bool CheckAlreadyPrinted(db::Connection &c, const QString &idNum);

struct ClaimReport
{
    QString TotalDeduction, TotalPF, HospNum, RoomID;
    int WhatReport = 2;
    int ReportType = 0;
};
// Prepares the claim's charges under the user who computed it, marks the print and gives
// what the viewer shows; `withTotals` false leaves the totals empty (filed claims).
ClaimReport prepare(db::Connection &c, const QString &idNum, const QString &userCode,
                    bool withTotals);
// Report 2, or 61 for a claim whose slashed charges were distributed; the report type is
// set for every claim (1 for client TQWN's newborn case, else 0).
void chooseReport(db::Connection &c, const QString &idNum, ClaimReport &r);

} // namespace printing::continuous
