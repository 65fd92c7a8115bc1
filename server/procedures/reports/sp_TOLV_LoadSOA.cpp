/*
 * Builds a statement in memory and then swaps it in for the user's stored one. Both registered
 * procedures call load() and differ only in its split flag. Charges come first and decide which
 * revenue lines exist. The HMO and insurer amounts are then attached to those lines by revenue
 * code, and the doctors' fees are appended when the complete flag is set. The patient's share is
 * worked out last, as each line is written.
 */
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include <map>

// The summarized statement of accounts of one admission, loaded for one user into
// Billing.tbBillSOASummary (the user's earlier lines go first). Arguments: IDNum, an unused
// text, the complete flag ('Y' adds the doctors' fees to the hospital's charges), the user's
// employee code. A line per revenue of the bill (the hospital claim's 'SS' lines are no
// charge) with its charges, discount, HMO share and
// the insurer's share; then the doctors' fees, together (sp_TOLV_LoadSOA) or a line per
// doctor (sp_TOLV_LoadSOA_VLDA_SPLIT, the split case rate). Four statements whatever the
// number of lines.
namespace {

// One statement row before it is numbered. It holds no patient share, because that follows from
// the four amounts at insert time.
struct Line
{
    // The kind is "H" for a hospital revenue line and "P" for doctors' fees; the code is then a
    // revenue code, a doctor's code, or "PF" for the combined fees.
    QString kind, code, description;
    db::Money charges, discount, hmo, benevant;
};

// Reads a null database value as zero, so the sums and the subtraction need no null checks.
db::Money money(const QVariant &v) { return db::Money::fromVariant(v.isNull() ? QVariant(0) : v); }

db::ProcResult load(db::Connection &conn, const db::ProcArgs &args, bool split,
                    const QString &source)
{
    const QString id = args.value(0).toString().trimmed();
    // Trimmed and upper-cased first, so " y " also counts as complete; a null or any other text
    // leaves the fees out.
    const bool complete = args.value(2).toString().trimmed().toUpper() == QLatin1String("Y");
    const QString user = args.value(3).toString().trimmed();
    // The number's suffix picks the billing table: "1234B" reads tbBillOPDailyOut, "1234" reads
    // tbBillDailyBill. The test is for a capital B.
    const QString bill = id.endsWith(QLatin1Char('B')) ? QStringLiteral("Billing.tbBillOPDailyOut")
                                                       : QStringLiteral("Billing.tbBillDailyBill");
    // Keyed by revenue code, so the later queries can find their line and the statement comes out
    // in code order.
    std::map<QString, Line> byRevenue;
    const db::ResultSet charges = conn.query(
        QStringLiteral(
            "SELECT b.RevenueID, COALESCE(MAX(r.ItemName), b.RevenueID) AS ItemName, "
            "SUM(COALESCE(b.Amount, 0)), "
            "SUM(COALESCE(b.Discount, 0)) FROM %1 b LEFT JOIN Build_File.tbcoRevenueCode r ON "
            "r.RevenueID = b.RevenueID "
            "WHERE b.IDNum = ? AND COALESCE(b.RevenueID, '') <> 'SS' GROUP BY b.RevenueID")
            .arg(bill),
        {id}, source);
    for (const auto &row : charges.rows()) {
        Line &l = byRevenue[row[0].toString()];
        l.kind = QStringLiteral("H");
        l.code = row[0].toString();
        l.description = row[1].toString();
        l.charges = money(row[2]);
        l.discount = money(row[3]);
    }
    const db::ResultSet hmo = conn.query(
        QStringLiteral("SELECT RevenueID, SUM(COALESCE(HMO, 0)) FROM "
                       "Billing.tbBillHMOChargesDetailed WHERE IDNum = ? GROUP BY RevenueID"),
        {id}, source);
    // The count check matters because operator[] would otherwise add a blank line, without kind or
    // description, for a revenue that has no charges on the bill.
    for (const auto &row : hmo.rows())
        if (byRevenue.count(row[0].toString()))
            byRevenue[row[0].toString()].hmo = money(row[1]);
    // VLDAAmount wins on each row unless it is null, so a stored 0 is kept and BenevantAmount is
    // not used for that row.
    const db::ResultSet share =
        conn.query(QStringLiteral("SELECT RevenueID, SUM(COALESCE(VLDAAmount, BenevantAmount, 0)) "
                                  "FROM Benevant.tbMedSOA WHERE IDNum = ? "
                                  "GROUP BY RevenueID"),
                   {id}, source);
    for (const auto &row : share.rows())
        if (byRevenue.count(row[0].toString()))
            byRevenue[row[0].toString()].benevant = money(row[1]);
    std::vector<Line> lines;
    for (auto &[code, l] : byRevenue)
        lines.push_back(l);
    if (complete) {
        // The doctor's name falls back from the fee row to the doctor file, then to the code. With
        // both file names empty the joined text trims to ",", which NULLIF turns into null so that
        // the code is used.
        const db::ResultSet fees = conn.query(
            QStringLiteral(
                "SELECT d.DocCode, COALESCE(NULLIF(TRIM(COALESCE(d.DocName, '')), ''), "
                "NULLIF(TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '')), ','), "
                "d.DocCode, '') AS DocName, "
                "COALESCE(d.ActualPF, 0), COALESCE(d.BenevantPF, 0) FROM Benevant.tbMedDoctors d "
                "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode WHERE d.IDNum = ? "
                "ORDER BY d.DocType, d.LineNo"),
            {id}, source);
        Line together{QStringLiteral("P"),
                      QStringLiteral("PF"),
                      QStringLiteral("PROFESSIONAL FEES"),
                      {},
                      {},
                      {},
                      {}};
        for (const auto &row : fees.rows()) {
            if (split) {
                lines.push_back({QStringLiteral("P"),
                                 row[0].toString(),
                                 QStringLiteral("DR. ") + row[1].toString(),
                                 money(row[2]),
                                 {},
                                 {},
                                 money(row[3])});
            } else {
                together.charges += money(row[2]);
                together.benevant += money(row[3]);
            }
        }
        // Without any fee rows no combined line is added, rather than one with empty amounts.
        if (!split && !fees.isEmpty())
            lines.push_back(together);
    }

    // The delete and the inserts are committed together. The delete goes by user alone, so loading
    // another admission replaces the previous one, and an admission without lines still clears the
    // user's rows.
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Billing.tbBillSOASummary WHERE EmployeeCode = ?"),
                 {user}, source);
    auto insert = conn.prepare(
        QStringLiteral(
            "INSERT INTO Billing.tbBillSOASummary (EmployeeCode, IDNum, LineNo, Kind, Code, "
            "Description, Charges, Discount, HMO, Benevant, PatientShare, Complete) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        source);
    int n = 0;
    for (const Line &l : lines) {
        // For example, charges of 1000 less 100 discount, 200 HMO and 300 insurer's share leave
        // the patient 400.
        const db::Money patient = l.charges - l.discount - l.hmo - l.benevant;
        // Numbering starts at 1 and runs on from the revenue lines into the fees, which keeps the
        // fees last by LineNo.
        insert->execute({user, id, ++n, l.kind, l.code, l.description, l.charges.toVariant(),
                         l.discount.toVariant(), l.hmo.toVariant(), l.benevant.toVariant(),
                         patient.toVariant(),
                         complete ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    tx.commit();
    db::ProcResult r;
    // Counts the lines inserted, not the earlier ones deleted.
    r.affected = n;
    return r;
}

} // namespace

BENEVANT_PROCEDURE("Billing..sp_TOLV_LoadSOA", 4) { return load(conn, args, false, source); }

BENEVANT_PROCEDURE("Billing..sp_TOLV_LoadSOA_VLDA_SPLIT", 4)
{
    return load(conn, args, true, source);
}
