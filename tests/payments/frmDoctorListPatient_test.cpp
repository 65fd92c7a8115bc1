/*
 * Works the doctor-share window as a clerk would and checks the rows it leaves in tbMedDoctors.
 * The fixture gives the claim two doctors, one with a rate of 10 and one with none, and a hospital
 * payment under OR5001. A test opens the window, clicks cmdAddPayment to open the cell editor,
 * types the shares and clicks cmdSave. The expected message is scripted before that last click,
 * because the window shows it while the click is being handled.
 */
#include "PaymentsTest.h"
#include "support/Amounts.h"

#include "payments/frmDoctorListPatient.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QTest>

using payments::frmDoctorListPatient;

class DoctorShares : public PaymentsTest
{
protected:
    void SetUpDb() override
    {
        PaymentsTest::SetUpDb();
        if (HasFatalFailure())
            return;
        // PD2's rate is NULL on purpose, to cover a doctor without a rate.
        run(QStringLiteral(
            "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, taxwithheld) VALUES "
            "('PD1', 'SANTOS', 'JOSE', 10), ('PD2', 'LIM', 'ROSA', NULL)"));
        run(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, "
                           "DocName, ActualPF, Payment) "
                           "VALUES (?, 'P', 1, 'PD1', 'SANTOS, JOSE', 1500, 0), (?, 'S', 1, 'PD2', "
                           "'LIM, ROSA', 2500, 0)"),
            {kInPatient, kInPatient});
        // The window shows amount and tax together: 1225.5 + 25 = 1250.5.
        addPayment(kInPatient, QStringLiteral("OR5001"), 1225.5, 25, 1);
    }
    // Claim, receipt and date are set before the window is shown, so the checks made right after
    // opening see it filled for them.
    void open(frmDoctorListPatient &w, const QString &orNumber = QStringLiteral("OR5001"))
    {
        w.setIDNumber(kInPatient);
        w.setORNumber(orNumber);
        w.setDatePaid(QDate(2026, 11, 25));
        w.show();
    }
    ui::BoundGrid *grid(frmDoctorListPatient &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("gridDoctors"));
    }
    // Types into the editor that is already open. After Return it has to be open on the next row,
    // since the second call does not click anything first. The old content is selected so that the
    // typed amount replaces it.
    void enterShare(frmDoctorListPatient &w, const QString &amount)
    {
        auto *editor = uitest::find<ui::CellEditor>(&w, QStringLiteral("txtDocAmount"));
        ASSERT_TRUE(editor->isOpen());
        editor->selectAll();
        QTest::keyClicks(editor, amount);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

// Each doctor's share fills the rate and the net; the save writes every doctor row in one go.
TEST_F(DoctorShares, fills_tax_and_net_and_saves_every_row)
{
    frmDoctorListPatient w;
    open(w);
    ui::BoundGrid *g = grid(w);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdAddPayment")), QStringLiteral("Add Payment"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblHospPayment")),
              QStringLiteral("Hospital Payment: 1250.5"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("1,500.00"));
    uitest::click(&w, QStringLiteral("cmdAddPayment"));
    enterShare(w, QStringLiteral("1000"));
    // Columns 4 and 5 hold the rate and the net: 1000 less 10 % of 1000 / 1.12 is 910.71.
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("10"));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("910.71"));
    EXPECT_EQ(g->Row(), 2) << "Enter moves to the next doctor";
    enterShare(w, QStringLiteral("500"));
    EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("500")) << "no master rate: the net is the share";
    EXPECT_EQ(g->Row(), 2) << "the last row stays";

    uitest::PromptScript script;
    script.expect(QStringLiteral("Payment successfully save..!"), ui::Answer::Ok).title("Message");
    uitest::click(&w, QStringLiteral("cmdSave"));
    const db::ResultSet rows =
        conn().query(QStringLiteral("SELECT DocCode, Payment, WTax, Net, ORNumber, DatePaid FROM "
                                    "Benevant.tbMedDoctors WHERE IDNum = ? "
                                    "ORDER BY DocCode"),
                     {kInPatient});
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(db::Money::fromVariant(rows.at(0, 1)), exact("1000"));
    // WTax stores the rate of 10, not the 89.29 withheld.
    EXPECT_EQ(db::Money::fromVariant(rows.at(0, 2)), exact("10"));
    EXPECT_EQ(db::Money::fromVariant(rows.at(0, 3)), exact("910.71"));
    // Row 1 is PD2 by the sort on DocCode, so the receipt has reached the second doctor's row too.
    EXPECT_EQ(rows.at(1, 4).toString(), QStringLiteral("OR5001"));
}

// A row that cannot be written writes no row at all and shows no success.
TEST_F(DoctorShares, a_failed_row_writes_nothing)
{
    // A third doctor, present just long enough to be loaded into the grid.
    run(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, "
                       "DocName, ActualPF) "
                       "VALUES (?, 'A', 1, 'GONE', 'NOT SAVED', 100)"),
        {kInPatient});
    // The window has to load before the row is deleted; its grid then still lists GONE, and the
    // save meets a row that no longer exists.
    frmDoctorListPatient w;
    open(w);
    uitest::click(&w, QStringLiteral("cmdAddPayment"));
    enterShare(w, QStringLiteral("1000"));
    // The last doctor's row is removed at another workstation before the save.
    run(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE DocCode = 'GONE'"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("Payment Not Saved.. check your entries!"), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdSave"));
    // The fixture's rows start without a receipt number, so a single one found here would mean
    // that PD1's share was kept although the save failed.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDoctors WHERE IDNum = ? AND "
                                   "ORNumber IS NOT NULL"),
                    {kInPatient}),
              0);
    // The window stays open, so the entries are still there after the failure.
    EXPECT_TRUE(w.isVisible());
    w.setDirty(false);
}

// Adding is disabled without a receipt, but the save button can still be clicked and has to refuse
// by itself, leaving the doctor rows without a receipt number.
TEST_F(DoctorShares, needs_a_receipt_number)
{
    frmDoctorListPatient w;
    open(w, QString());
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdAddPayment")));
    uitest::PromptScript script;
    script.expect(QStringLiteral("Payment Not Saved.. Provide ORNUMBER"), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDoctors WHERE ORNumber IS "
                                   "NOT NULL AND IDNum = ?"),
                    {kInPatient}),
              0);
}
