// The hospital claim a computation saves, as the payment windows read it: the insurer's share
// of the charges posted as the admission's 'SS' bill lines, paid to the cent through the
// payment entry.

#include "ComputationWindowTest.h"

#include "app/pickers/frmRTHList.h"
#include "followup/frmNearlyElapsedClaims.h"
#include "master_files/frmReason.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"

#include "platform/ui/BoundGrid.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"

#include <QRadioButton>

#include <map>

using db::Money;

namespace {

Money amount(const QString &t) { return *Money::parse(t.trimmed()); }

struct Status
{
    QString claim, paid, third, status;
};

Status shownStatus(const QString &id)
{
    payments::frmPaymentList w;
    w.IDNum = id;
    w.show();
    Status s{uitest::text(&w, QStringLiteral("lblDetails(0)")),
             uitest::text(&w, QStringLiteral("lblDetails(1)")),
             uitest::text(&w, QStringLiteral("lblDetails(2)")), QString()};
    for (const char *o : {"optUnder", "optFull", "optOver"})
        if (uitest::find<QRadioButton>(&w, QString::fromLatin1(o))->isChecked())
            s.status = QString::fromLatin1(o);
    return s;
}

} // namespace

// With the statement of account (slashing on, "Hosp Claim" No) and without it (the default
// answers), the saved share is the payment list's hospital claim; the split the payment entry
// offers pays it exactly; saving again replaces the lines and the charges leave them out.
TEST_F(ComputationWindowTest, the_saved_share_is_the_hospital_claim_and_an_exact_payment_pays_it)
{
    struct Case
    {
        const char *name;
        bool statementOfAccount;
    };
    int turn = 0;
    QString id;
    for (const Case &c : {Case{"statement of account", true}, Case{"default answers", false}}) {
        SCOPED_TRACE(c.name);
        app::Settings().isAllowSlashing = c.statementOfAccount;
        id = newAdmission(turn++);
        Money share;
        open(id, [&](frmMedComputationACR &w) {
            pick(w, 0, QStringLiteral("Urinary"), QStringLiteral("2"));
            if (c.statementOfAccount)
                uitest::click(&w, QStringLiteral("optPTB(0)"));
            share = amount(cell(w, 5, 2));
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
        ASSERT_EQ(share, amount(QStringLiteral("11200.00")))
            << "the package twice, under the charges of 11,300.75";
        const QString lines = QStringLiteral(
            "SELECT COUNT(*) AS n, SUM(Amount) AS v FROM Billing.tbBillDailyBill WHERE IDNum = ? "
            "AND RevenueID = 'SS'");
        const db::ResultSet posted = conn().query(lines, {id});
        EXPECT_EQ(posted.integer(QStringLiteral("n")), 4)
            << "one line per category the insurer pays";
        EXPECT_EQ(posted.money(QStringLiteral("v")), share);
        EXPECT_EQ(
            posted.money(QStringLiteral("v")),
            conn()
                .query(QStringLiteral("SELECT MedRoomBoard + MedDrug + MedOthers + MedOR AS v FROM "
                                      "Benevant.tbMedActual WHERE IDNum = ?"),
                       {id})
                .money(QStringLiteral("v")));

        // The claim as the entry stores it (the entry window's own tests drive that step).
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MemberType, AdmissionDate, DischargeDate, isClaimStored, MemberNumber, "
                "DateOfClaim) SELECT IDNum, HospNum, 'ROAD', 'RINA', 1, AdmDate, DcrDate, 1, "
                "'M-1', DcrDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
            {id});
        const QString claimText = QStringLiteral(" 11200.00");
        EXPECT_EQ(shownStatus(id).claim, claimText);

        // The insurer pays the offered split under one of its receipts.
        const QString orNumber = QStringLiteral("OR7%1").arg(turn);
        conn().execute(
            QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount, "
                           "CheckAmount, TransDate) VALUES (?, 'VLDA', 'CP', 20000, 20000, ?)"),
            {orNumber, QDateTime(QDate(2026, 11, 24), QTime(9, 0))});
        app::State().TransactionValidated = true;
        app::State().ServerDate = QDateTime::currentDateTime(); // the day the payment is entered
        {
            uitest::PromptScript script;
            script.expect(
                QStringLiteral("Do you want to update all payments with date %1 to OR # %2")
                    .arg(db::date::toMdy(QDate::currentDate()), orNumber),
                ui::Answer::No);
            payments::frmPaymentList list;
            list.IDNum = id;
            list.show();
            uitest::onNextWindow<payments::frmPayment>([&](payments::frmPayment &p) {
                uitest::type(&p, QStringLiteral("txtPayment"), orNumber);
                uitest::key(&p, QStringLiteral("txtPayment"), Qt::Key_Return);
                uitest::click(&p, QStringLiteral("cmdAutoAllocate"));
                uitest::click(&p, QStringLiteral("cmdSave"));
            });
            uitest::click(&list, QStringLiteral("cmdNew"));
        }
        const Status paid = shownStatus(id);
        EXPECT_EQ(paid.claim, claimText);
        EXPECT_EQ(paid.paid, claimText);
        EXPECT_EQ(paid.third, QStringLiteral(" 0.00 "));
        EXPECT_EQ(paid.status, QStringLiteral("optFull"));

        // Saved again: the lines are replaced, and the charges the window reads leave them out.
        app::State().ServerDate = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        open(id, [&](frmMedComputationACR &w) {
            Money billed;
            for (int r = 1; r <= 4; ++r)
                billed += amount(cell(w, r, 1));
            EXPECT_EQ(billed, amount(QStringLiteral("11300.75")));
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
        const db::ResultSet replaced = conn().query(lines, {id});
        EXPECT_EQ(replaced.integer(QStringLiteral("n")), 4);
        EXPECT_EQ(replaced.money(QStringLiteral("v")), share);
        EXPECT_EQ(shownStatus(id).status, QStringLiteral("optFull"));
    }

    // A share the statement of account saves anew replaces the claim it posted before.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET MedDrug = MedDrug - 100 WHERE IDNum = ?"),
        {id});
    conn().call(QStringLiteral("Benevant..Medic_SaveVLDASOA"), {id, app::EmployeeCode()});
    const Status over = shownStatus(id);
    EXPECT_EQ(over.claim, QStringLiteral(" 11100.00"));
    EXPECT_EQ(over.third, QStringLiteral(" -100.00"));
    EXPECT_EQ(over.status, QStringLiteral("optOver"));
}

namespace {

// The text a list shows for admission `id` in the column whose heading holds `heading`.
QString listed(ui::BoundGrid *grid, const QString &id, const QString &heading)
{
    int col = -1;
    for (int c = 0; c < grid->Cols() && col < 0; ++c)
        if (grid->TextMatrix(0, c).contains(heading, Qt::CaseInsensitive))
            col = c;
    for (int r = 1; r < grid->Rows() && col >= 0; ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->TextMatrix(r, c).trimmed() == id)
                return grid->TextMatrix(r, col);
    return QStringLiteral("(not listed)");
}

Money shownMoney(const QString &t)
{
    QString plain = t.trimmed();
    plain.remove(QLatin1Char(','));
    const auto m = Money::parse(plain);
    return m ? *m : Money::fromUnits(-1);
}

} // namespace

// One claim computed through the window, with a doctor's fee beside its hospital claim: the
// payment list, the underpayment letter, the returned and nearly-elapsed lists and the
// receivables report all show what it asks of the insurer as one figure, the fee left out.
TEST_F(ComputationWindowTest, every_place_shows_one_figure_for_what_the_claim_asks)
{
    const QString id = newAdmission();
    Money share;
    open(id, [&](frmMedComputationACR &w) {
        pick(w, 0, QStringLiteral("Urinary"), QStringLiteral("2"));
        share = amount(cell(w, 5, 2));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    ASSERT_EQ(share, amount(QStringLiteral("11200.00")));
    // The claim as the entry stores it, discharged 50 days ago, not yet transmitted and
    // returned; a doctor's fee and a part payment.
    const QDateTime discharged(QDate::currentDate().addDays(-50), QTime(10, 0));
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                       "MemberType, AdmissionDate, DischargeDate, isClaimStored, MemberNumber, "
                       "DateOfClaim, istagrth) SELECT IDNum, HospNum, 'ROAD', 'RINA', 1, ?, ?, 1, "
                       "'M-1', ?, 1 FROM Patient_Data.tbPatient WHERE IDNum = ?"),
        {discharged.addDays(-3), discharged, discharged, id});
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ?"), {id});
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, BenevantPF) "
                       "VALUES (?, 'P', 1, 1500)"),
        {id});
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, PaymentOrder) "
            "VALUES (?, 'OR-ONE', 9000, 0, 1)"),
        {id});

    std::map<std::string, Money> shown;
    {
        payments::frmPaymentList w;
        w.IDNum = id;
        w.show();
        shown["payment list"] = shownMoney(uitest::text(&w, QStringLiteral("lblDetails(0)")));
    }
    {
        master_files::frmReason w;
        w.IDNum = id;
        w.show();
        shown["underpayment letter"] =
            shownMoney(uitest::text(&w, QStringLiteral("lblDetails(0)")));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblDetails(2)")), QStringLiteral(" 2200.00"));
        w.setDirty(false);
    }
    {
        app::frmRTHList w;
        w.setConnection(&conn());
        w.Load();
        shown["returned claims list"] = shownMoney(listed(w.grdRTH, id, QStringLiteral("Claim")));
    }
    {
        followup::frmNearlyElapsedClaims w;
        w.show();
        shown["nearly-elapsed list"] =
            shownMoney(listed(uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdElapsed")), id,
                              QStringLiteral("Claim")));
    }
    const db::ResultSet receivables =
        conn().callQuery(QStringLiteral("Benevant..MedicRep_ClaimReceivables"),
                         {db::date::toMdy(discharged.date()), db::date::toMdy(discharged.date()),
                          QString(), QStringLiteral("RTH")});
    for (const auto &row : receivables.rows())
        if (row[0].toString().trimmed() == id)
            shown["receivables report"] =
                Money::fromVariant(row[receivables.columnIndex(QStringLiteral("HospitalClaim"))]);
    const char *const places[] = {"payment list", "underpayment letter", "returned claims list",
                                  "nearly-elapsed list", "receivables report"};
    for (const char *place : places) {
        ASSERT_TRUE(shown.count(place)) << place << " does not show the claim";
        EXPECT_EQ(shown[place], share) << place;
    }
}
