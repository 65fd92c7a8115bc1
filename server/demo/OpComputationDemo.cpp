// Out-patient visits of the case-rate era computed under a case rate, as the out-patient
// computation window saves them: the visit's bill, the insurer's share of each category up
// to the case rate's hospital share, the case rate, a doctor line, by the demo clerk. A few
// visits from the end of the list (the newest closed ones), so the earlier steps' visits keep
// their data. It draws nothing from the random source.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"

#include "platform/db/Money.h"

namespace {

using db::Money;

// For the literals of this file alone: the parse result is dereferenced unchecked, so the text has
// to be a valid amount.
Money money(const char *text) { return *Money::parse(QLatin1String(text)); }

} // namespace

// Each chosen visit gets a new bill, a computation whose actual amounts repeat that bill, and a
// doctor line. The three must agree, so all of them draw on the same few constants.
BENEVANT_DEMO_STEP(1460, "out-patient case-rate computations")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo op computation");
    const QString clerk = ctx.employeeIds.value(0);
    const QString doctor = ctx.doctorIds.value(0);
    // The computation and its doctor line are stored under a user, so without a demo employee the
    // step adds nothing. A missing doctor only leaves out the doctor line.
    if (clerk.isEmpty())
        return;
    // Takes discharged visits without an invoice number. NOT EXISTS passes over those already
    // computed, so no visit gets a second computation here. Fewer than five matches, or none,
    // simply means fewer rounds of the loop.
    db::ResultSet visits =
        c.query(QStringLiteral(
                    "SELECT o.IDNum, o.HospNum FROM Patient_Data.tbOutPatient o WHERE o.AdmDate >= "
                    "'2013-02-01' "
                    "AND o.DcrDate IS NOT NULL AND o.InvoiceNumber IS NULL "
                    "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = o.IDNum) "
                    "ORDER BY o.IDNum DESC LIMIT 5"),
                {}, source);
    demo::Inserter bill(c, QStringLiteral("Billing.tbBillOPDailyOut"), demo::billLineColumns());
    // The long add() in the loop fills these 24 columns by position; keep both lists in the same
    // order.
    demo::Inserter actual(c, QStringLiteral("Benevant.tbMedActual"),
                          {QStringLiteral("IDNum"),
                           QStringLiteral("HospNum"),
                           QStringLiteral("ActualRoomBoard"),
                           QStringLiteral("ActualDrugs"),
                           QStringLiteral("ActualXrayLabOthers"),
                           QStringLiteral("ActualOR"),
                           QStringLiteral("MedRoomBoard"),
                           QStringLiteral("MedDrug"),
                           QStringLiteral("MedOthers"),
                           QStringLiteral("MedOR"),
                           QStringLiteral("isPTB"),
                           QStringLiteral("PackageID"),
                           QStringLiteral("PackageIDSecondary"),
                           QStringLiteral("FirstICDRVS"),
                           QStringLiteral("SecondICDRVS"),
                           QStringLiteral("FirstMultiplier"),
                           QStringLiteral("SecondMultiplier"),
                           QStringLiteral("FirstICDRVSAmount"),
                           QStringLiteral("SecondICDRVSAmount"),
                           QStringLiteral("CaseType"),
                           QStringLiteral("UserID"),
                           QStringLiteral("DateComputed"),
                           QStringLiteral("HospitalClaim"),
                           QStringLiteral("MemberType")});
    demo::Inserter doctors(c, QStringLiteral("Benevant.tbMedActualDoctor"),
                           {QStringLiteral("IDNum"), QStringLiteral("SortOrder"),
                            QStringLiteral("DoctorID"), QStringLiteral("DocType"),
                            QStringLiteral("ActualPF"), QStringLiteral("BenevantPF"),
                            QStringLiteral("UserID")});
    // Billed 2,500.50, 1,800.25 and 4,000.00; the case rate's 5,600.00 spread by the bill.
    const Money billed[] = {money("2500.50"), money("1800.25"), money("4000.00")};
    // The shares add up to exactly 5,600.00 of the 8,300.75 billed, about 67 percent of each line.
    // Whoever changes one must keep that sum equal to the FirstICDRVSAmount stored below.
    const Money claimed[] = {money("1686.98"), money("1214.51"), money("2698.51")};
    // Read in parallel with item, billed and claimed: index 0 is the drugs line, 1 the laboratory
    // line and 2 the operating room line.
    const char *const revenue[] = {"PH", "LB", "OR"};
    const char *const item[] = {"M1", "L100", "OR1"};
    // Dates the bill lines as well as the computation.
    const QDateTime computed(ctx.today, QTime(9, 0));
    for (visits.moveFirst(); !visits.eof(); visits.moveNext()) {
        const QString id = visits.text(QStringLiteral("IDNum"));
        // Clears the visit's earlier bill lines; left in place, they would make the bill larger
        // than the actual amounts stored in the computation.
        c.execute(QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE IDNum = ?"), {id},
                  source);
        for (int k = 0; k < 3; ++k)
            bill.add({id, computed, QLatin1String(revenue[k]), QLatin1String(item[k]), 1,
                      QVariant::fromValue(billed[k]), QVariant::fromValue(Money())});
        actual.add({id,
                    visits.text(QStringLiteral("HospNum")),
                    QVariant::fromValue(Money()),
                    QVariant::fromValue(billed[0]),
                    QVariant::fromValue(billed[1]),
                    QVariant::fromValue(billed[2]),
                    QVariant::fromValue(Money()),
                    QVariant::fromValue(claimed[0]),
                    QVariant::fromValue(claimed[1]),
                    QVariant::fromValue(claimed[2]),
                    QStringLiteral("N"),
                    14,
                    1,
                    QStringLiteral("N39.0"),
                    QStringLiteral("1"),
                    1,
                    1,
                    QVariant::fromValue(money("5600")),
                    QVariant::fromValue(Money()),
                    QStringLiteral("O"),
                    clerk,
                    computed,
                    2,
                    QStringLiteral("1")});
        // The fee of 1,500, with 1,200 of it as BenevantPF, is kept apart from the bill and from
        // the 5,600.00 spread over it.
        if (!doctor.isEmpty())
            doctors.add({id, 1, doctor, QStringLiteral("P"), QVariant::fromValue(money("1500")),
                         QVariant::fromValue(money("1200")), clerk});
    }
}
