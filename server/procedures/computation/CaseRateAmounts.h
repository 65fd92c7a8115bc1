#pragma once

// The case-rate amounts both case-rate computation procedures give. A code names the active
// case-rate package whose own code it is, else the one covering it as an ICD code, else as
// an RVS code (the lowest package ID first): the computation windows find a saved code the
// same way, so a picked and a reopened case rate give one hospital share.

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include <optional>

namespace procedures {

inline const QString kCaseRateByCode = QStringLiteral(
    "SELECT p.PackageID, p.Amount, p.PF, p.MedRoomBoard, p.HCIPercentage, p.PFPercentage "
    "FROM Benevant.tbmedpackage_New p WHERE p.Status = 1 AND p.isacr = 1 AND (p.Code = ? "
    "OR p.PackageID IN (SELECT m.PackageID FROM Benevant.tbMed_MedicalCaseRates m WHERE m.ICDCode "
    "= ?) "
    "OR p.PackageID IN (SELECT r.PackageID FROM Benevant.tbMed_Procedures r WHERE r.RVSCode = ?)) "
    "ORDER BY CASE WHEN p.Code = ? THEN 0 ELSE 1 END, p.PackageID LIMIT 1");

struct CaseRateAmount
{
    db::Money amount, pf, hospital;
};

// `second`: the hospital and fee shares by the second case rate's percentages.
inline std::optional<CaseRateAmount> caseRateAmount(db::Connection &conn, const QString &code,
                                                    int multiplier, bool second,
                                                    const QString &source)
{
    const QString c = code.trimmed();
    if (c.isEmpty() || c == QLatin1String("1"))
        return std::nullopt;
    const db::ResultSet rs = conn.query(kCaseRateByCode, {c, c, c, c}, source);
    if (rs.isEmpty())
        return std::nullopt;
    const int m = multiplier < 1 ? 1 : multiplier;
    const db::Money amount = rs.money(QStringLiteral("Amount"));
    const db::Money pf = rs.money(QStringLiteral("PF"));
    CaseRateAmount a;
    a.amount = amount * m;
    if (!second) {
        a.hospital = ((amount - pf) * m).rounded(2);
        a.pf = (pf * m).rounded(2);
        return a;
    }
    // The percentages are exact (NUMERIC); each share is rounded once, to the cent, halves
    // away from zero, as the computation windows' own second case rate is.
    const db::Ratio hci =
        db::Ratio::fromVariant(rs.value(QStringLiteral("HCIPercentage"))).value_or(db::Ratio());
    const db::Ratio pfp =
        db::Ratio::fromVariant(rs.value(QStringLiteral("PFPercentage"))).value_or(db::Ratio());
    const db::Ratio whole(100);
    const db::Money hospital = hci == whole ? rs.money(QStringLiteral("MedRoomBoard")).rounded(2)
                                            : amount.times(hci.ofPercent(), 2);
    const db::Money fee = pfp == whole ? pf.rounded(2) : amount.times(pfp.ofPercent(), 2);
    a.hospital = hospital * m;
    a.pf = fee * m;
    return a;
}

inline int multiplierOf(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? int(d) : 1;
}

// One row (Amount, PF, MedRoomBoard = the hospital share, MedDrugs, MedOthers, MedOR) for the
// first case rate, the second, or both; no row when neither code names a case rate.
inline db::ProcResult caseRateComputation(db::Connection &conn, const QString &firstCode,
                                          const QVariant &firstMultiplier,
                                          const QString &secondCode,
                                          const QVariant &secondMultiplier, const QString &source)
{
    const auto first =
        caseRateAmount(conn, firstCode, multiplierOf(firstMultiplier), false, source);
    const auto second =
        secondCode.isNull()
            ? std::nullopt
            : caseRateAmount(conn, secondCode, multiplierOf(secondMultiplier), true, source);
    db::ProcResult out;
    if (!first && !second)
        return out;
    CaseRateAmount sum;
    for (const auto &a : {first, second})
        if (a) {
            sum.amount += a->amount;
            sum.pf += a->pf;
            sum.hospital += a->hospital;
        }
    const QVariant zero = QVariant::fromValue(db::Money());
    out.rows = db::ResultSet({QStringLiteral("Amount"), QStringLiteral("PF"),
                              QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"),
                              QStringLiteral("MedOthers"), QStringLiteral("MedOR")},
                             {{QVariant::fromValue(sum.amount), QVariant::fromValue(sum.pf),
                               QVariant::fromValue(sum.hospital), zero, zero, zero}});
    return out;
}

} // namespace procedures
