#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The denial record of a claim with its denied and returned marks: at most one row, none
// when the claim has neither a record nor a mark. Columns DateDenied, DateAppealMain,
// DateDeniedMain, DateApproved (null when not given), ReasonDenied, ReasonDeniedMain,
// PaymentDenied, istagrth, RTHDate, RTHRemarks.
BENEVANT_SQL_PROCEDURE(
    "Benevant..Medic_DeniedInfo", 1,
    "SELECT d.DateDenied, d.DateAppealMain, d.DateDeniedMain, d.DateApproved, "
    "d.ReasonDenied, d.ReasonDeniedMain, p.PaymentDenied, p.istagrth, p.RTHDate, "
    "p.RTHRemarks FROM Benevant.tbMedPatient p "
    "LEFT JOIN Benevant.tbMedDenied d ON d.IDNum = p.IDNum WHERE p.IDNum = ? AND "
    "(d.IDNum IS NOT NULL OR p.PaymentDenied = 1 OR p.istagrth = 1)");

// Stores the denial record of a claim (admission number, date denied, reason, date of
// appeal, date approved, date denied by the head office, its reason); a date given as empty
// text is stored as none.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateINFODenied", 7)
{
    auto dateArg = [&](int i) -> QVariant {
        const QString text = args.value(i).toString().trimmed();
        if (text.isEmpty())
            return QVariant();
        return QDateTime(db::date::requireDate(text, source, QStringLiteral("a denial date")),
                         QTime(0, 0));
    };
    const QString id = args.value(0).toString().trimmed();
    const QVariantList values = {dateArg(1), args.value(2).toString(), dateArg(3), dateArg(4),
                                 dateArg(5), args.value(6).toString(), id};
    const int n = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedDenied SET DateDenied = ?, ReasonDenied = ?, "
                       "DateAppealMain = ?, DateApproved = ?, DateDeniedMain = ?, "
                       "ReasonDeniedMain = ? WHERE IDNum = ?"),
        db::Params(values), source);
    if (n == 0)
        conn.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedDenied (DateDenied, ReasonDenied, DateAppealMain, "
                "DateApproved, DateDeniedMain, ReasonDeniedMain, IDNum) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            db::Params(values), source);
    return db::ProcResult{};
}
