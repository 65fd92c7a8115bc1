#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

#include <QDateTime>
#include <QStringList>

namespace {

using namespace procedures::deductions;

// Stores items as work rows, 13 arguments an item (Code; Description; Quantity; Amount;
// RevenueID; Position; admission number; user; charge date; LocationID; case type; member
// type; RefNum), any number of items in one call so an activation is a few statements, not
// one a line. An item already among the user's rows (same line) keeps its tag and its
// allowances: activating again never doubles it.
db::ProcResult insertItems(db::Connection &conn, const db::ProcArgs &args, const QString &source)
{
    constexpr int kFields = 13;
    if (args.isEmpty() || args.size() % kFields != 0)
        throw db::DbError(source, QStringLiteral("13 arguments an item, not %1").arg(args.size()));
    db::ProcResult r;
    // A few hundred items a statement on the server keeps the bound values well under every
    // limit; the embedded database finds each bound value by a search through all of them,
    // so there fewer a statement cost less.
    const int kChunk = conn.backend() == db::Backend::Sqlite ? 40 : 400;
    const int items = int(args.size()) / kFields;
    for (int first = 0; first < items; first += kChunk) {
        const int count = qMin(kChunk, items - first);
        QStringList tuples;
        db::Params p;
        for (int i = first; i < first + count; ++i) {
            tuples << QStringLiteral("(?, ?, CAST(? AS NUMERIC(14,2)), CAST(? AS NUMERIC(14,2)), "
                                     "?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (int f = 0; f < kFields; ++f) {
                const QVariant v = args.at(i * kFields + f);
                if (f == 2 || f == 3)
                    p.add(db::Money::fromVariant(v).rounded(2).toDecimalText());
                else if (f == 8 && v.metaType().id() == QMetaType::QDateTime)
                    p.add(v.toDateTime().toString(
                        QStringLiteral("yyyy-MM-dd HH:mm:ss"))); // the charge date as text
                else if (f == 8 && v.metaType().id() == QMetaType::QDate)
                    p.add(v.toDate().toString(QStringLiteral("yyyy-MM-dd")));
                else if (f == 1)
                    p.add(v.toString());
                else
                    p.add(v.isNull() ? QString() : v.toString().trimmed());
            }
        }
        r.affected += conn.execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpCompensable (Code, Description, Quantity, Amount, "
                "RevenueID, Position, "
                "IDNum, UserID, ChargeDate, LocationID, CaseType, MedType, RefNum, isCompensable, "
                "QtyAllowed, "
                "AmountAllowed, isHMO, SlashedDate) "
                "SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, "
                "v.column7, v.column8, "
                "v.column9, v.column10, v.column11, v.column12, v.column13, 0, v.column3, "
                "v.column4, 0, {{NOW}} "
                "FROM (VALUES %1) AS v WHERE NOT EXISTS (SELECT 1 FROM "
                "Benevant.Medic_DumpCompensable d "
                "WHERE d.IDNum = v.column7 AND d.UserID = v.column8 AND d.Code = v.column1 "
                "AND d.RevenueID = v.column5 AND d.RefNum = v.column13)")
                .arg(tuples.join(QStringLiteral(", "))),
            p, source);
    }
    return r;
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_InsertCompensableNew", -1)
{
    return insertItems(conn, args, source);
}

BENEVANT_PROCEDURE("Benevant..Medic_InsertCompensable", -1)
{
    return insertItems(conn, args, source);
}
