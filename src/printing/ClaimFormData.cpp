/*
 * Holds the SQL reads and writes behind claim-form printing, as free functions that share no state
 * and take the connection from the caller. What callers pass is bound as parameters and not
 * spliced into the statement text. A missing row becomes a zero, an empty value or nullopt, so
 * callers need no row check of their own. Form2Printed() pairs with RecordForm2Printed(), and
 * CountPrinting() with SetCountPrinting(): the first reads what the second stores.
 */
#include "printing/ClaimFormData.h"

#include "components/claims/ClaimTree.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldValue.h"
#include "platform/db/ResultSet.h"

#include <QStringList>

namespace printing::data {

namespace {
// Label handed to the connection with a statement: src("CountPrinting") gives
// "printing.CountPrinting".
QString src(const char *name) { return QStringLiteral("printing.") + QLatin1String(name); }
} // namespace

// storedDiagnosisCondition() is appended directly after AND, so it must be a plain condition
// without a placeholder of its own: only the admission number is bound.
int DiagnosisRowCount(db::Connection &c, const QString &idNum)
{
    // Blank rows an earlier save left are no diagnoses and ask for no sheet.
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT COUNT(DiagID) AS Total FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND ") +
            storedDiagnosisCondition(),
        {idNum.trimmed()}, src("DiagnosisRowCount"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("Total"));
}

// Integer division rounds up to whole groups of four: 5 rows give 4 / 4 + 1 = 2, 8 still give 2,
// and 32 give 31 / 4 + 1 = 8. The early return covers 0 to 4 and whatever exceeds eight sheets.
QString DiagnosisCountCode(int n)
{
    if (n <= 4 || n > 32)
        return QStringLiteral("1");
    return QString::number((n - 1) / 4 + 1);
}

QString GetDiagnosisCountCode(db::Connection &c, const QString &idNum)
{
    return DiagnosisCountCode(DiagnosisRowCount(c, idNum));
}

RVSAndIllness LoadRVSAndIllnessCode(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT RVS, IllnessCode FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, src("LoadRVSAndIllnessCode"));
    if (rs.isEmpty())
        return {};
    return {rs.text(QStringLiteral("RVS")), rs.text(QStringLiteral("IllnessCode"))};
}

QString GetRoomClass(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Fn_GetRoomClass"), {idNum});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("RoomClass"));
}

// The code must be a whole number, because it is matched against PackageID; a blank or non-numeric
// code returns zeros without a query.
PackageAmounts GetPackageAmountPF(db::Connection &c, const QString &packageCode)
{
    bool ok = false;
    const int id = packageCode.trimmed().toInt(&ok);
    if (!ok)
        return {};
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT Amount, PF FROM Benevant.tbMedPackage WHERE Status = 1 AND PackageID = ?"),
        {id}, src("GetPackageAmountPF"));
    if (rs.isEmpty())
        return {};
    return {rs.money(QStringLiteral("Amount")), rs.money(QStringLiteral("PF"))};
}

// Unlike GetPackageAmountPF(), this passes the code on as trimmed text, so a code with letters
// still reaches the procedure.
PackageAmounts GetCaseRateAmountPF(db::Connection &c, const QString &caseRateCode)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_CaseRateComputation_New"),
                                         {caseRateCode.trimmed(), 1});
    if (rs.isEmpty())
        return {};
    return {rs.money(QStringLiteral("Amount")), rs.money(QStringLiteral("PF"))};
}

db::Money GetActualPFTotal(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT SUM(COALESCE(ActualPF, 0)) AS Total "
                                                    "FROM Benevant.tbMedDoctors WHERE IDNum = ?"),
                                     {idNum.trimmed()}, src("GetActualPFTotal"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Total"));
}

// Adds the doctors' ActualPF to the billed amounts under revenue 'MD'. The form of the admission
// number decides which bill table is read: tbBillDailyBill for a numeric one, tbBillOPDailyOut for
// others.
db::Money GetTotalPFWithBilling(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const QString bill = db::isNumericIDNum(id) ? QStringLiteral("Billing.tbBillDailyBill")
                                                : QStringLiteral("Billing.tbBillOPDailyOut");
    // The bill table is one of two fixed names.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT (SELECT COALESCE(SUM(ActualPF), 0) FROM "
                               "Benevant.tbMedDoctors WHERE IDNum = ?) + "
                               "(SELECT COALESCE(SUM(Amount), 0) FROM %1 WHERE IDNum = ? AND "
                               "RevenueID = 'MD') AS Total")
                    .arg(bill),
                {id, id}, src("GetTotalPFWithBilling"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Total"));
}

// Builds one placeholder per requested number, so three ids give "?, ?, ?". The parameters must
// keep the order of the placeholders: the admission number first, then the ids. A number requested
// twice is harmless, as IN matches a row once.
QHash<int, DiagnosisLineDetails> DiagnosisLineDetailsOf(db::Connection &c, const QString &idNum,
                                                        const QList<int> &diagIds)
{
    QHash<int, DiagnosisLineDetails> out;
    // An empty list has to return here, since it would produce "IN ()", which is not valid SQL.
    if (diagIds.isEmpty())
        return out;
    db::Params p;
    p.add(idNum.trimmed());
    QStringList marks;
    for (int id : diagIds) {
        p.add(id);
        marks << QStringLiteral("?");
    }
    // Only the asked lines: a claim's lines past those the form shows are never read.
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT DiagID, Laterality, RelatedOperation, DateOfOperation, RVSCode "
                       "FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND DiagID IN (%1)")
            .arg(marks.join(QStringLiteral(", "))),
        p, src("FillDiagnosisLines"));
    // Column positions are looked up once, before the loop, and not again for each row.
    const int diagId = rs.columnIndex(QStringLiteral("DiagID"));
    const int laterality = rs.columnIndex(QStringLiteral("Laterality"));
    const int operation = rs.columnIndex(QStringLiteral("RelatedOperation"));
    const int date = rs.columnIndex(QStringLiteral("DateOfOperation"));
    const int rvs = rs.columnIndex(QStringLiteral("RVSCode"));
    for (const auto &row : rs.rows()) {
        const int id = db::field::integer(row[diagId]);
        // A row without a DiagID belongs to no line. For a repeated number the row returned first
        // stays, as a later one is skipped before insert() could replace it.
        if (row[diagId].isNull() || out.contains(id))
            continue;
        out.insert(id, DiagnosisLineDetails{db::field::text(row[laterality]),
                                            db::field::text(row[operation]).left(254),
                                            db::field::text(row[date]), db::field::text(row[rvs])});
    }
    return out;
}

// nullopt means the admission has no row, which a caller can tell apart from a row whose four
// codes are blank.
std::optional<CaseRateCodes> LoadCaseRateCodes(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT FirstICDRVS, SecondICDRVS, FirstICDRVSAddOn, SecondICDRVSAddOn "
                       "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, src("LoadCaseRateCodes"));
    if (rs.isEmpty())
        return std::nullopt;
    return CaseRateCodes{
        rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS")),
        rs.text(QStringLiteral("FirstICDRVSAddOn")), rs.text(QStringLiteral("SecondICDRVSAddOn"))};
}

// nullopt stands for a missing admission row, not for an admission with nothing printed yet.
std::optional<QString> Form2Printed(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT Form2Printed FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {idNum.trimmed()}, src("WithForm2Printed"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("Form2Printed"));
}

// Overwrites the stored value, so a caller that wants to keep earlier sheet numbers must include
// them in `printed`. Both columns are set in one statement and so change together.
void RecordForm2Printed(db::Connection &c, const QString &idNum, const QString &printed)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isForm2Printed = 1, Form2Printed = "
                             "? WHERE IDNum = ?"),
              {printed, idNum.trimmed()}, src("RecordForm2Printed"));
}

int CountPrinting(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT CountPrinting FROM Benevant.tbMedActual WHERE IDNum = ?"),
                {idNum.trimmed()}, src("CountPrinting"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPrinting"));
}

// Stores the count as given and adds nothing to it, so the caller passes the new total. Without a
// tbMedActual row the update matches nothing, and CountPrinting() goes on returning 0.
void SetCountPrinting(db::Connection &c, const QString &idNum, int count)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET CountPrinting = ? WHERE IDNum = ?"),
              {count, idNum.trimmed()}, src("SetCountPrinting"));
}

} // namespace printing::data
