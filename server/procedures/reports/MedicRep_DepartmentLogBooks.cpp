#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The laboratory, x-ray and operating-room logbooks of one clerk: each fill replaces that
// clerk's rows of its logbook in tbMedRepDepartmentLogBook with the department's charge
// lines of the period (in-patient and out-patient), numbered in date order, in one
// statement; the other clerks' rows and the clerk's other logbooks stay as they are.
// Fill arguments: start and end dates ("mm/dd/yyyy"), the clerk's employee code; the end
// day is taken whole. A start after the end fills nothing.

namespace {

void clear(db::Connection &conn, const QString &user, const char *logType, const QString &source)
{
    conn.execute(
        QStringLiteral(
            "DELETE FROM Benevant.tbMedRepDepartmentLogBook WHERE UserID = ? AND LogType = ?"),
        {user, QLatin1String(logType)}, source);
}

QString employee(const db::ProcArgs &args, int at) { return args.value(at).toString().trimmed(); }

db::ProcResult fill(db::Connection &conn, const db::ProcArgs &args, const char *logType,
                    const QString &source)
{
    const QDate from = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    const QDate to = db::date::requireDate(args.value(1), source, QStringLiteral("end date"));
    const QString user = employee(args, 2);
    const QDateTime start(from, QTime(0, 0)), until(to.addDays(1), QTime(0, 0));
    const QString type = QLatin1String(logType);
    db::Transaction t(conn);
    clear(conn, user, logType, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedRepDepartmentLogBook (UserID, LogType, SeqNo, TransDate, "
            "IDNum, HospNum, "
            "PatientName, Examination, Quantity, Amount, RefNum) "
            "SELECT ?, ?, ROW_NUMBER() OVER (ORDER BY l.TransDate, l.IDNum, l.Src, l.LineID), "
            "l.TransDate, l.IDNum, "
            "COALESCE(a.HospNum, o.HospNum, ''), "
            "TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || "
            "COALESCE(m.MiddleName, '')), "
            "COALESCE(l.Description, l.ItemID, ''), COALESCE(l.Quantity, 0), COALESCE(l.Amount, "
            "0), "
            "COALESCE(l.RefNum, '') "
            "FROM (SELECT 1 AS Src, LineID, TransDate, IDNum, ItemID, Description, Quantity, "
            "Amount, RefNum "
            "      FROM Billing.tbBillDailyBill WHERE RevenueID = ? AND TransDate >= ? AND "
            "TransDate < ? "
            "      UNION ALL "
            "      SELECT 2, LineID, TransDate, IDNum, ItemID, Description, Quantity, Amount, "
            "RefNum "
            "      FROM Billing.tbBillOPDailyOut WHERE RevenueID = ? AND TransDate >= ? AND "
            "TransDate < ?) l "
            "LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = l.IDNum "
            "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = l.IDNum "
            "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(a.HospNum, o.HospNum)"),
        {user, type, type, start, until, type, start, until}, source);
    t.commit();
    return r;
}

} // namespace

BENEVANT_PROCEDURE("Benevant..MedicRep_LabLogBook", 3) { return fill(conn, args, "LB", source); }

BENEVANT_PROCEDURE("Benevant..MedicRep_XrayLogBook", 3) { return fill(conn, args, "XR", source); }

// The operating room's logbook has no delete of its own: its fill clears first, like the others.
BENEVANT_PROCEDURE("Benevant..MedicRep_OrLogBook", 3) { return fill(conn, args, "OR", source); }

// Removes one clerk's prepared logbook. Argument: the employee code.
BENEVANT_PROCEDURE("Benevant..MedicRep_DeleteLabLogBook", 1)
{
    clear(conn, employee(args, 0), "LB", source);
    return db::ProcResult();
}

BENEVANT_PROCEDURE("Benevant..MedicRep_DeleteXrayLogBook", 1)
{
    clear(conn, employee(args, 0), "XR", source);
    return db::ProcResult();
}

// One clerk's prepared rows of a logbook (the logbook templates read them). Arguments: the
// employee code and the logbook ('LB', 'XR', 'OR').
BENEVANT_SQL_PROCEDURE(
    "Benevant..MedicRep_DepartmentLogBookRows", 2,
    "SELECT SeqNo, TransDate, IDNum, HospNum, PatientName, Examination, Quantity, Amount, RefNum "
    "FROM Benevant.tbMedRepDepartmentLogBook WHERE UserID = ? AND LogType = ? ORDER BY SeqNo");

// What a logbook template prints: the clerk's prepared rows of the logbook when there are
// any, else the department's lines of the period as MedicRep_DepartmentLogBook reads them.
// Arguments: the employee code, start, end, the logbook ('LB', 'XR', 'OR').
BENEVANT_PROCEDURE("Benevant..MedicRep_DepartmentLogBookOf", 4)
{
    const QString user = employee(args, 0);
    const QString type = args.value(3).toString().trimmed().toUpper();
    if (!user.isEmpty()) {
        db::ProcResult prepared =
            conn.call(QStringLiteral("Benevant..MedicRep_DepartmentLogBookRows"), {user, type});
        if (!prepared.rows.isEmpty())
            return prepared;
    }
    return conn.call(QStringLiteral("Benevant..MedicRep_DepartmentLogBook"),
                     {args.value(1), args.value(2), type});
}
