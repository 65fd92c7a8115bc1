// The actual charges of the demo's computed claims: each computation record carries the
// admission's billed charges per category, and the bill holds at least what the insurer's
// share of a category claims (a bill line makes up what the earlier steps' bills lack, the
// patient paying a quarter on top). Runs after every step that saves a computation; it draws
// nothing from the random source, so the data of the other steps stays as it was.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Money.h"
#include "procedures/common/ChargeCategory.h"

#include <QHash>

#include <array>

namespace {

using Totals = std::array<db::Money, 4>;

// Bill totals per admission and category of the computed claims of one bill.
QHash<QString, Totals> billTotals(db::Connection &c, const QString &billTable)
{
    db::ResultSet rs = c.query(
        QStringLiteral("SELECT x.IDNum, x.Category, SUM(x.Amount) AS Amount FROM ("
                       "SELECT b.IDNum, %1 AS Category, COALESCE(b.Amount, 0) - "
                       "COALESCE(b.Discount, 0) AS Amount "
                       "FROM %2 b JOIN Benevant.tbMedActual a ON a.IDNum = b.IDNum) x "
                       "WHERE x.Category <> '' GROUP BY x.IDNum, x.Category")
            .arg(procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID")), billTable),
        {}, QStringLiteral("demo bill totals"));
    QHash<QString, Totals> totals;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int k = rs.text(QStringLiteral("Category")).toInt();
        if (k >= 1 && k <= 4)
            totals[rs.text(QStringLiteral("IDNum"))][size_t(k - 1)] =
                rs.money(QStringLiteral("Amount"));
    }
    return totals;
}

} // namespace

BENEVANT_DEMO_STEP(610, "actual charges of the computed claims")
{
    db::Connection &c = ctx.conn;
    const QHash<QString, Totals> inPatientBills =
        billTotals(c, QStringLiteral("Billing.tbBillDailyBill"));
    const QHash<QString, Totals> outPatientBills =
        billTotals(c, QStringLiteral("Billing.tbBillOPDailyOut"));
    db::ResultSet computed =
        c.query(QStringLiteral(
                    "SELECT a.IDNum, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR, "
                    "COALESCE(p.AdmDate, o.AdmDate) AS AdmDate FROM Benevant.tbMedActual a "
                    "LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum "
                    "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = a.IDNum ORDER BY a.IDNum"),
                {}, QStringLiteral("demo computed claims"));
    const QStringList billColumns = demo::billLineColumns();
    demo::Inserter inPatientBill(c, QStringLiteral("Billing.tbBillDailyBill"), billColumns);
    demo::Inserter outPatientBill(c, QStringLiteral("Billing.tbBillOPDailyOut"), billColumns);
    auto update = c.prepare(
        QStringLiteral("UPDATE Benevant.tbMedActual SET ActualRoomBoard = ?, ActualDrugs = ?, "
                       "ActualXrayLabOthers = ?, ActualOR = ? WHERE IDNum = ?"),
        QStringLiteral("demo actual charges"));
    // The bill line that stands for each category.
    const char *const revenue[] = {"RB", "PH", "LB", "OR"};
    const char *const item[] = {"R1", "M1", "L100", "OR1"};
    const char *const claimed[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    const db::Money zero;
    for (computed.moveFirst(); !computed.eof(); computed.moveNext()) {
        const QString id = computed.text(QStringLiteral("IDNum"));
        const bool inPatient = db::isNumericIDNum(id);
        const bool visit = db::admissionKind(id) == db::AdmissionKind::OutPatient;
        const bool billed = (inPatient || visit) && !computed.isNull(QStringLiteral("AdmDate"));
        Totals actual = (inPatient ? inPatientBills : outPatientBills).value(id);
        for (size_t k = 0; k < 4; ++k) {
            const db::Money claim = computed.money(QLatin1String(claimed[k]));
            if (claim <= actual[k])
                continue;
            const db::Money shortfall = claim - actual[k] + claim.times(db::Ratio(1, 4), 2);
            if (billed)
                (inPatient ? inPatientBill : outPatientBill)
                    .add({id, computed.dateTime(QStringLiteral("AdmDate")),
                          QString::fromLatin1(revenue[k]), QString::fromLatin1(item[k]), 1,
                          QVariant::fromValue(shortfall), QVariant::fromValue(zero)});
            actual[k] += shortfall;
        }
        update->execute({QVariant::fromValue(actual[0]), QVariant::fromValue(actual[1]),
                         QVariant::fromValue(actual[2]), QVariant::fromValue(actual[3]), id});
    }
}
