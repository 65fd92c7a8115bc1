#pragma once

// The case-rate picker's searches on the server: the active case rates whose name, ICD code
// or RVS code begins with the typed text, in the picker's seven columns (PackageID, Code,
// Package, Description, Hospital, PF, canMultiple), in package order. The codes are matched
// as an indexed range; names in any case.

#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

namespace procedures {

enum class CaseRateSearch { Description, Icd, Rvs };

// The hospital share and fee of the picker: the first case rate's, or by the second's
// percentages.
inline QString caseRateShareColumns(bool second)
{
    if (!second)
        return QStringLiteral(
            "COALESCE(p.Amount, 0) - COALESCE(p.PF, 0) AS Hospital, COALESCE(p.PF, 0) AS PF");
    return QStringLiteral(
        "CASE WHEN COALESCE(p.HCIPercentage, 0) = 100 THEN COALESCE(p.MedRoomBoard, 0) "
        "ELSE COALESCE(p.Amount, 0) * COALESCE(p.HCIPercentage, 0) / 100 END AS Hospital, "
        "CASE WHEN COALESCE(p.PFPercentage, 0) = 100 THEN COALESCE(p.PF, 0) "
        "ELSE COALESCE(p.Amount, 0) * COALESCE(p.PFPercentage, 0) / 100 END AS PF");
}

// The typed text of a pattern "text%": the one "%" the caller appends is taken off, any
// other is part of the text.
inline QString searchPrefix(const QString &pattern)
{
    QString t = pattern;
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return t.trimmed();
}

inline QString likeEscaped(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

inline db::ProcResult searchCaseRates(db::Connection &conn, const QString &pattern,
                                      CaseRateSearch kind, bool second, const QString &source)
{
    const QString prefix = searchPrefix(pattern);
    const QString filter = second ? QStringLiteral(" AND p.isAllowSecondCR = 1") : QString();
    const QString shares = caseRateShareColumns(second);
    db::Params params;
    QString sql;
    switch (kind) {
    case CaseRateSearch::Description:
        sql =
            QStringLiteral("SELECT p.PackageID, p.Code, p.Package, p.Package AS Description, %1, "
                           "p.canMultiple "
                           "FROM Benevant.tbmedpackage_New p WHERE p.Status = 1 AND p.isacr = 1%2 "
                           "AND UPPER(p.Package) LIKE ? ESCAPE '\\' ORDER BY p.PackageID")
                .arg(shares, filter);
        params = {likeEscaped(prefix.toUpper()) + QLatin1Char('%')};
        break;
    case CaseRateSearch::Icd:
        sql = QStringLiteral(
                  "SELECT p.PackageID, m.ICDCode AS Code, p.Package, m.Description, %1, "
                  "p.canMultiple "
                  "FROM Benevant.tbMed_MedicalCaseRates m JOIN Benevant.tbmedpackage_New p "
                  "ON p.PackageID = m.PackageID WHERE p.Status = 1 AND p.isacr = 1%2 AND %3 "
                  "ORDER BY p.PackageID, m.ICDCode")
                  .arg(shares, filter, db::search::prefixRange(QStringLiteral("m.ICDCode")));
        db::search::addPrefix(params, prefix.toUpper());
        break;
    case CaseRateSearch::Rvs:
        sql = QStringLiteral(
                  "SELECT p.PackageID, r.RVSCode AS Code, p.Package, p.Package AS Description, %1, "
                  "p.canMultiple FROM Benevant.tbMed_Procedures r JOIN Benevant.tbmedpackage_New p "
                  "ON p.PackageID = r.PackageID WHERE p.Status = 1 AND p.isacr = 1%2 AND %3 "
                  "ORDER BY p.PackageID, r.RVSCode")
                  .arg(shares, filter, db::search::prefixRange(QStringLiteral("r.RVSCode")));
        db::search::addPrefix(params, prefix.toUpper());
        break;
    }
    db::ProcResult out;
    out.rows = conn.query(sql, params, source);
    return out;
}

} // namespace procedures
