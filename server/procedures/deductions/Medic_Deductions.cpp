#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

#include <QDateTime>
#include <QStringList>

// The procedures of the slashing windows. The item lists return the slashing grids' columns
// in order: a leading empty column (the mark), Code, Description, Amount, RevenueID,
// Quantity, Position, Tag ("1" tagged non-compensable), ChargeDate, QtyAllowed, LocationID
// ("20" the pharmacy), RefNum, AmountAllowed and, for the lists of the slashing window with
// the charge dump, LineUser (the user of a drugs line).

namespace {

using namespace procedures::deductions;

QString arg(const db::ProcArgs &args, int i) { return args.value(i).toString().trimmed(); }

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

// Rebuilds the admission's compensable items from its work rows (every user's, or one
// user's) and sets the computation's actual amount per category to what the insurer may be
// charged now.
db::ProcResult autoComputeCompensable(db::Connection &conn, const QString &id, const QString &user,
                                      const QString &source)
{
    const bool oneUser = !user.isNull();
    db::Transaction tx(conn);
    db::Params p{id};
    if (oneUser)
        p.add(user);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, RevenueID, Description, "
            "Amount, "
            "Position, isCompensable, isDistribute, UserID, RefNum, LocationID, Quantity) "
            "SELECT l.IDNum, l.Code, l.RevenueID, l.Description, "
            "CASE WHEN l.Tag = 1 THEN l.Amount ELSE l.VLDA END, l.Position, l.Tag, 0, l.UserID, "
            "l.RefNum, l.LocationID, l.Quantity FROM (%1) l WHERE l.Position IN ('2', '3', '4')")
            .arg(workLinesSql(oneUser)),
        p, source);
    db::Params q{id};
    if (oneUser)
        q.add(user);
    q.add(id);
    conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedTempActual SET Amount = (SELECT COALESCE(SUM(l.VLDA), 0) "
            "FROM (%1) l WHERE l.Position = Benevant.tbMedTempActual.Category) "
            "WHERE IDNum = ? AND Category IN (SELECT DISTINCT d.Position "
            "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = Benevant.tbMedTempActual.IDNum)")
            .arg(workLinesSql(oneUser)),
        q, source);
    tx.commit();
    return r;
}

} // namespace

// Charge items freshly from the bill (admission number; department "1" billing: every line,
// "2" pharmacy: the pharmacy's lines only).
BENEVANT_PROCEDURE("Benevant..Medic_GetNewCompensable", 2)
{
    const QString id = arg(args, 0);
    const bool pharmacy = arg(args, 1) == QLatin1String("2");
    db::ProcResult r;
    r.rows = conn.query(
        chargeItemsSql(id, false, true,
                       pharmacy ? QStringLiteral(" AND b.LocationID = '20'") : QString()),
        {id}, source);
    return r;
}

// The admission's charge items as they stand, each with the tag its work rows hold.
BENEVANT_PROCEDURE("Benevant..Medic_GetCompensableNew", 1)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    r.rows = conn.query(chargeItemsSql(id, false, true), {id}, source);
    return r;
}

// The admission's charge items with the tags of one user's work rows (admission number, user).
BENEVANT_PROCEDURE("Benevant..Medic_GetCompensable", 2)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    r.rows = conn.query(chargeItemsSql(id, true, false), {arg(args, 1), id}, source);
    return r;
}

BENEVANT_PROCEDURE("Benevant..Medic_InsertCompensableNew", -1)
{
    return insertItems(conn, args, source);
}

BENEVANT_PROCEDURE("Benevant..Medic_InsertCompensable", -1)
{
    return insertItems(conn, args, source);
}

// The admission's work rows (admission number[, user]): with a user that user's rows; without
// one every user's, a line held by several users once.
BENEVANT_PROCEDURE("Benevant..Medic_GetLoadCompensable", -1)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    if (args.size() >= 2) {
        r.rows = conn.query(
            QStringLiteral("SELECT %1 FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
                           "AND d.UserID = ? ORDER BY d.Position, d.Description, d.RefNum")
                .arg(workRowColumns(false)),
            {id, arg(args, 1)}, source);
        return r;
    }
    r.rows = conn.query(
        QStringLiteral(
            "SELECT '' AS \" \", d.Code AS Code, MAX(d.Description) AS Description, MAX(d.Amount) "
            "AS Amount, d.RevenueID AS RevenueID, "
            "MAX(d.Quantity) AS Quantity, MAX(d.Position) AS Position, "
            "CASE WHEN MAX(COALESCE(d.isCompensable, 0)) = 1 THEN '1' ELSE '0' END AS Tag, "
            "MAX(d.ChargeDate) AS ChargeDate, MIN(d.QtyAllowed) AS QtyAllowed, "
            "MAX(COALESCE(d.LocationID, '')) AS LocationID, "
            "COALESCE(d.RefNum, '') AS RefNum, MIN(d.AmountAllowed) AS AmountAllowed, "
            "MIN(d.UserID) AS LineUser "
            "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
            "GROUP BY d.Code, d.RevenueID, COALESCE(d.RefNum, '') "
            "ORDER BY MAX(d.Position), MAX(d.Description), COALESCE(d.RefNum, '')"),
        {id}, source);
    return r;
}

// One user's work rows of a category (admission number, user, "2" drugs, "3" others, "4"
// operating room, "5" all).
BENEVANT_PROCEDURE("Benevant..Medic_GetSearchCompensable", 3)
{
    const QString category = arg(args, 2);
    const bool all = category == QLatin1String("5");
    db::Params p{arg(args, 0), arg(args, 1)};
    if (!all)
        p.add(category);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT %1 FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
                       "AND d.UserID = ?%2 ORDER BY d.Position, d.Description, d.RefNum")
            .arg(workRowColumns(true), all ? QString() : QStringLiteral(" AND d.Position = ?")),
        p, source);
    return r;
}

// The admission's compensable items rebuilt from every user's tags (admission number).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeCompensableNew", 1)
{
    return autoComputeCompensable(conn, arg(args, 0), QString(), source);
}

// The same from one user's tags (admission number, user).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeCompensable", 2)
{
    QString user = arg(args, 1);
    if (user.isNull())
        user = QStringLiteral("");
    return autoComputeCompensable(conn, arg(args, 0), user, source);
}

// One row per charge line of the admission's work rows with the 22 fields of the charge dump.
BENEVANT_PROCEDURE("Benevant..Medic_GetDumpChargesNew", 1)
{
    db::ProcResult r;
    r.rows = conn.query(dumpChargesSql(), {arg(args, 0)}, source);
    return r;
}

// Stores one row of the charge dump: the 22 fields in the order of Medic_GetDumpChargesNew.
BENEVANT_PROCEDURE("Benevant..Medic_InsertDumpCharges", 22)
{
    db::Params p;
    for (int i = 0; i < 22; ++i) {
        const QVariant v = args.at(i);
        // The three amounts a line may lack are stored as 0.
        if ((i == 19 || i == 20 || i == 21) && (v.isNull() || v.toString().isEmpty()))
            p.add(0);
        else
            p.add(v);
    }
    db::ProcResult r;
    r.affected = conn.execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpCharges (code, "
                                             "Description, Quantity, Amount, RevenueID, "
                                             "Position, IDNum, UserID, ActualDrug, ActualOthers, "
                                             "PatDrug, PatOthers, MedDrug, MedOthers, "
                                             "TotalActualDed, ClaimMedDrug, ClaimMedOthers, "
                                             "Category, counter, TotalAmount, VLDAAmount, "
                                             "VLDAAmount2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              p, source);
    return r;
}

// The whole rebuild of a claim's charge dump in one transaction on the server (admission
// number): the compensable items again from the tags, then the dump from the same rows
// Medic_GetDumpChargesNew gives, each stored as Medic_InsertDumpCharges stores it.
BENEVANT_PROCEDURE("Benevant..Medic_RebuildChargeDump", 1)
{
    const QString id = arg(args, 0);
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"), {id},
                 source);
    autoComputeCompensable(conn, id, QString(), source);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCharges WHERE IDNum = ?"), {id},
                 source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpCharges (code, Description, Quantity, Amount, "
            "RevenueID, "
            "Position, IDNum, UserID, ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, "
            "MedOthers, "
            "TotalActualDed, ClaimMedDrug, ClaimMedOthers, Category, counter, TotalAmount, "
            "VLDAAmount, "
            "VLDAAmount2) SELECT x.code, x.Description, x.Quantity, x.Amount, x.RevenueID, "
            "x.Position, "
            "x.IDNum, x.UserID, x.ActualDrug, x.ActualOthers, x.PatDrug, x.PatOthers, x.MedDrug, "
            "x.MedOthers, x.TotalActualDed, x.ClaimMedDrug, x.ClaimMedOthers, x.Category, "
            "x.counter, "
            "COALESCE(x.TotalAmount, 0), COALESCE(x.\"VLDA AMount\", 0), COALESCE(x.\"VLDA "
            "Amount2\", 0) "
            "FROM (%1) x")
            .arg(dumpChargesSql()),
        {id}, source);
    tx.commit();
    return r;
}

// The allowed-quantity list (admission number[, user, category]): one row per work row with
// RevenueID, Code, Description, Quantity, Amount, MedType, QtyAllowed, AmountAllowed,
// LocationID and the HMO mark ("Y" marked). With a user, that user's rows of the category ("0"
// all); without, every user's rows, a line held by several users once.
BENEVANT_PROCEDURE("Benevant..Medic_LoadCompensable", -1)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    if (args.size() >= 3) {
        const QString category = arg(args, 2);
        const bool all = category == QLatin1String("0") || category.isEmpty();
        db::Params p{id, arg(args, 1)};
        if (!all)
            p.add(category);
        r.rows = conn.query(
            QStringLiteral(
                "SELECT d.RevenueID AS RevenueID, d.Code AS Code, d.Description AS Description, "
                "d.Quantity AS Quantity, d.Amount AS Amount, d.MedType AS MedType, d.QtyAllowed AS "
                "QtyAllowed, "
                "d.AmountAllowed AS AmountAllowed, COALESCE(d.LocationID, '') AS LocationID, "
                "CASE WHEN d.isHMO = 1 THEN 'Y' ELSE 'N' END AS HMO "
                "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? AND d.UserID = ?%1 "
                "AND COALESCE(d.isCompensable, 0) = 0 ORDER BY d.Position, d.Description, d.RefNum")
                .arg(all ? QString() : QStringLiteral(" AND d.Position = ?")),
            p, source);
        return r;
    }
    r.rows = conn.query(
        QStringLiteral(
            "SELECT d.RevenueID AS RevenueID, d.Code AS Code, MAX(d.Description) AS Description, "
            "MAX(d.Quantity) AS Quantity, MAX(d.Amount) AS Amount, MAX(d.MedType) AS MedType, "
            "MIN(d.QtyAllowed) AS QtyAllowed, MIN(d.AmountAllowed) AS AmountAllowed, "
            "COALESCE(d.LocationID, '') AS LocationID, "
            "CASE WHEN MAX(COALESCE(d.isHMO, 0)) = 1 THEN 'Y' ELSE 'N' END AS HMO "
            "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? AND COALESCE(d.isCompensable, "
            "0) = 0 "
            "GROUP BY d.RevenueID, d.Code, COALESCE(d.LocationID, ''), COALESCE(d.RefNum, '') "
            "ORDER BY MAX(d.Position), MAX(d.Description), COALESCE(d.RefNum, '')"),
        {id}, source);
    return r;
}

// The case type letter the admission's slashing confirmed: column CaseType; no row when none.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetPatientCaseType", 1, R"SQL(
SELECT CaseType FROM Benevant.tbMedPatientCase WHERE IDNum = TRIM(?)
)SQL");

// Stores (inserts or replaces) the admission's case type letter (admission number, letter).
BENEVANT_PROCEDURE("Benevant..Medic_InsertUpdatePatientCase", 2)
{
    const QString id = arg(args, 0);
    const QString letter = args.value(1).toString();
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatientCase SET CaseType = ? WHERE IDNum = ?"),
        {letter, id}, source);
    if (r.affected == 0)
        r.affected = conn.execute(
            QStringLiteral("INSERT INTO Benevant.tbMedPatientCase (IDNum, CaseType) VALUES (?, ?)"),
            {id, letter}, source);
    tx.commit();
    return r;
}
