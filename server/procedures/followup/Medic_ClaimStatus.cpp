#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The follow-up of the claims transmitted in a period (start and end dates "mm/dd/yyyy"),
// in the order of transmittal: admission number, date transmitted, date computed, the date
// the insurer received it (the refiled date for a refiled claim), and the reason of its
// denial (the head office's final one first, else the regional office's, else the remark of
// a batch denial).
BENEVANT_PROCEDURE("Benevant..Medic_ClaimStatus", 2)
{
    const QDate from =
        db::date::requireDate(args.value(0), source, QStringLiteral("the start date"));
    const QDate to = db::date::requireDate(args.value(1), source, QStringLiteral("the end date"));
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT p.IDNum, p.TransDate, a.DateComputed, p.TagRefiled, p.VLDAReceived, "
                       "p.VLDARefiledReceived, d.ReasonDeniedMain, d.ReasonDenied, "
                       "p.DeniedRemarks, p.PaymentDenied "
                       "FROM Benevant.tbMedPatient p "
                       "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
                       "LEFT JOIN Benevant.tbMedDenied d ON d.IDNum = p.IDNum "
                       "WHERE p.TransDate >= ? AND p.TransDate < ? ORDER BY p.TransDate, p.IDNum"),
        {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))}, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows()) {
        QString reason;
        for (int c : {6, 7})
            if (reason.isEmpty())
                reason = r[c].toString().trimmed();
        if (reason.isEmpty() && r[9].toInt() == 1)
            reason = r[8].toString().trimmed();
        rows.push_back({r[0].toString(), db::text::mdyOf(r[1]), db::text::mdyOf(r[2]),
                        db::text::mdyOf(r[3].toInt() == 1 ? r[5] : r[4]), reason});
    }
    db::ProcResult result;
    result.rows = db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("TransDate"),
                                 QStringLiteral("ProcessedDate"), QStringLiteral("VLDAReceived"),
                                 QStringLiteral("ReasonDenied")},
                                std::move(rows));
    return result;
}
