/*
 * Fills the numbered positions of a claim form from a claim's doctor lines and compares the text
 * found there, then loads stored doctor rows through the role objects. Most tests store an
 * admission, build the claim in memory, point CurrentIDNum at it and only then call the fill
 * functions with a line number counted from 1. The cardiologist part takes the admission's ID as
 * an argument and reads the stored rows instead. Settings, fee totals and work data are shared by
 * the fill functions, so what one call leaves there can reach the next.
 */
#include "PrintingTest.h"
#include "support/Amounts.h"

#include "printing/DoctorParts.h"
#include "printing/DoctorRoles.h"

#include "app/lookups/LookupResults.h"

using namespace printing;

// Stored rows and in-memory lines are separate inputs: doctorRow writes to the database, while
// physician and surgeon only build values that a test appends to its claim. A test that needs both
// has to set up both.
class DoctorPartsTest : public PrintingTest
{
protected:
    // The line number goes into both LineNo and GridRow. ActualPF is fixed at 1000 and PatientPF
    // at 0, so of the fees only benevant varies. A null vlda is stored as SQL NULL, which an empty
    // text would not be.
    void doctorRow(const QString &id, const QString &role, int line, const QString &code,
                   int benevant, const QDate &performed = QDate(2020, 2, 4),
                   const QString &vlda = QStringLiteral("V-1"))
    {
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, GridRow, "
                           "DocCode, DocName, ServicePerformed, "
                           "DatePerformed, TinNumber, VLDANumber, ActualPF, BenevantPF, PatientPF) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'VISITS', ?, 'T-1', ?, 1000, ?, 0)"),
            {id, role, line, line, code, QStringLiteral("DR %1").arg(code),
             QDateTime(performed, QTime(0, 0)), vlda.isNull() ? QVariant() : QVariant(vlda),
             benevant});
    }
    // The patient's share is derived, so the three fees agree: 1000 less 600 leaves 400.
    static clsPhysicianLine physician(const QString &code, db::Money actual = exact("1000"),
                                      db::Money benevant = exact("600"))
    {
        clsPhysicianLine l;
        l.DocCode = code;
        l.DocName = QStringLiteral("DR ") + code;
        l.VLDANumber = QStringLiteral("V-") + code;
        l.TinNumber = QStringLiteral("T-") + code;
        l.ServicePerformed = QStringLiteral("VISITS");
        l.ActualPF = actual;
        l.BenevantPF = benevant;
        l.PatientPF = actual - benevant;
        return l;
    }
    // Both dates take the same day. PatientPF and the two licence and tax numbers keep their
    // defaults, so tests should not expect them on the form.
    static clsSurgeonLine surgeon(const QString &code, const QDate &operation)
    {
        clsSurgeonLine l;
        l.DocCode = code;
        l.DocName = QStringLiteral("DR ") + code;
        l.ServicePerformed = QStringLiteral("APPENDECTOMY");
        l.OperationDate = operation;
        l.DatePerformed = operation;
        l.ActualPF = exact("5000");
        l.BenevantPF = exact("3000");
        return l;
    }
};

TEST_F(DoctorPartsTest, copy_two_prints_the_second_physician_and_blank_lines_for_the_rest)
{
    admit(QStringLiteral("990100"), QDate(2012, 5, 4));
    doctorRow(QStringLiteral("990100"), QStringLiteral("P"), 1, QStringLiteral("D1"), 600);
    doctorRow(QStringLiteral("990100"), QStringLiteral("P"), 2, QStringLiteral("D2"), 700);
    app::Settings().isAllowOperationDate = true;
    clsBenevant &c = claim(QStringLiteral("990100"), QDate(2012, 5, 4), 0);
    c.Doctors.Physicians.append(physician(QStringLiteral("D1")));
    c.Doctors.Physicians.append(physician(QStringLiteral("D2"), exact("1000"), exact("700")));
    c.Doctors.Surgeons.append(surgeon(QStringLiteral("S1"), QDate(2012, 5, 5)));
    app::State().CurrentIDNum = c.IDNum;
    auto f = form();
    // Copy 2 asks each role for its second line. The claim has two physicians, one surgeon and no
    // anesthesiologist, so only the physician part has something to print.
    FillPhysicianPart(*f, 2);
    FillSurgeonPart(*f, 2);
    FillAnesthesiologistPart(*f, 2);
    EXPECT_EQ(value(*f, 53), QStringLiteral("DR D2"));
    EXPECT_EQ(value(*f, 58), QStringLiteral("700.00"));
    EXPECT_EQ(value(*f, 59), QStringLiteral("300.00"));
    for (int p : {60, 66, 99, 67, 73})
        EXPECT_EQ(value(*f, p), QStringLiteral("n/a")) << p;
    // This position comes out as an empty text, unlike its neighbours, which give n/a.
    EXPECT_EQ(value(*f, 93), QString());
    // No surgeon line 2 to take a date from.
    EXPECT_EQ(value(*f, 100), QStringLiteral("n/a"));
    // Only the printed line counts: 700, neither 1300 for both physicians nor the first surgeon's
    // 3000.
    EXPECT_EQ(app::lookups::Results().ClaimFormFees.TotalPF, exact("700"));
}

TEST_F(DoctorPartsTest, a_place_holding_doctor_line_prints_blank_and_counts_nothing)
{
    admit(QStringLiteral("990101"), QDate(2012, 5, 4));
    doctorRow(QStringLiteral("990101"), QStringLiteral("S"), 1, QStringLiteral("S1"), 3000);
    clsBenevant &c = claim(QStringLiteral("990101"), QDate(2012, 5, 4), 0);
    app::State().CurrentIDNum = c.IDNum;
    // A previous claim's physician fee is still in the work area.
    app::lookups::Results().ClaimFormFees = {exact("900"), {}, {}, exact("900")};
    for (const char *code : {"37M", "36M"}) {
        c.Doctors = {};
        c.Doctors.Physicians.append(physician(QString::fromLatin1(code)));
        c.Doctors.Surgeons.append(surgeon(QStringLiteral("S1"), QDate(2012, 5, 5)));
        auto f = form();
        FillPhysicianPart(*f, 1);
        FillSurgeonPart(*f, 1);
        FillAnesthesiologistPart(*f, 1);
        for (int p = 53; p <= 59; ++p)
            EXPECT_EQ(value(*f, p), QStringLiteral("n/a")) << code << " " << p;
        EXPECT_EQ(value(*f, 60), QStringLiteral("DR S1"));
        EXPECT_EQ(value(*f, 99), QStringLiteral("05/05/2012"));
        EXPECT_EQ(value(*f, 100), QStringLiteral("n/a")); // no anesthesiologist line
        // The surgeon's 3000 stands alone. The place-holding physician's 600 is not added, the
        // leftover 900 is gone, and the second code's pass does not add to the first one's total.
        EXPECT_EQ(app::lookups::Results().ClaimFormFees.TotalPF, exact("3000")) << code;
    }
}

TEST_F(DoctorPartsTest, client_rules_of_the_doctor_lines)
{
    admit(QStringLiteral("990102"), QDate(2012, 5, 4));
    clsBenevant &c = claim(QStringLiteral("990102"), QDate(2012, 5, 4), 0);
    app::State().CurrentIDNum = c.IDNum;

    // XPB: a services text longer than the form holds is referred to the attachment.
    app::Settings().ClientName = QStringLiteral("XPB");
    clsPhysicianLine l = physician(QStringLiteral("D1"));
    l.ServicePerformed = QString(120, QLatin1Char('S'));
    c.Doctors.Physicians.append(l);
    auto xpb = form();
    FillPhysicianPart(*xpb, 1);
    EXPECT_EQ(value(*xpb, 56), QStringLiteral("SEE ATTACHED"));
    EXPECT_TRUE(WorkData().SeeAttachedFlag);
    EXPECT_EQ(value(*xpb, 109), QStringLiteral("n/a")); // no physician row of the admission

    // QRV: the fee label at 94 by line.
    app::Settings().ClientName = QStringLiteral("QRV");
    c.Doctors.Physicians.append(physician(QStringLiteral("D2")));
    c.Doctors.Physicians.append(physician(QStringLiteral("D3")));
    for (int line : {1, 2, 3}) {
        // A new form for each line, so a value filled for an earlier line cannot satisfy the
        // check.
        auto qrv = form();
        FillPhysicianPart(*qrv, line);
        EXPECT_EQ(value(*qrv, 94),
                  line <= 2 ? QStringLiteral("Medical Fee") : QStringLiteral("Referral Date"));
        EXPECT_EQ(value(*qrv, 56),
                  line == 1 ? QString(120, QLatin1Char('S')) : QStringLiteral("VISITS")); // in full
    }

    // TQWN before the forms era: the patient's share less the HMO and the deducted fee, exact
    // at the range's edge and with tenths a double cannot hold.
    app::Settings().ClientName = QStringLiteral("TQWN");
    admit(QStringLiteral("990103"), QDate(2008, 5, 4));
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, RevenueID, "
                                  "ItemID, HMO) VALUES ('990103', 'MD', 'D1', ?)"),
                   {QVariant::fromValue(exact("0.1"))});
    // This row and the HMO row above both carry the doctor's code D1 as ItemID, which ties the
    // amounts to the physician line below.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, "
                                  "Amount) VALUES ('990103', 'FD', 'D1', ?)"),
                   {QVariant::fromValue(exact("0.2"))});
    clsBenevant &t = claim(QStringLiteral("990103"), QDate(2008, 5, 4), 0);
    t.Doctors.Physicians.append(
        physician(QStringLiteral("D1"), db::Money::maxAmount(), exact("999999999999.39")));
    app::State().CurrentIDNum = t.IDNum;
    auto tqwn = form();
    FillPhysicianPart(*tqwn, 1);
    FillSurgeonPart(*tqwn, 1);
    EXPECT_EQ(value(*tqwn, 57), QStringLiteral("999,999,999,999.99"));
    EXPECT_EQ(value(*tqwn, 58), QStringLiteral("999,999,999,999.39"));
    // 999,999,999,999.99 less 999,999,999,999.39 leaves 0.60; taking off 0.10 for the HMO and 0.20
    // for the deducted fee gives 0.30.
    EXPECT_EQ(value(*tqwn, 59), QStringLiteral("0.30"));
    EXPECT_EQ(value(*tqwn, 120), QStringLiteral("0.10"));
    EXPECT_EQ(value(*tqwn, 121), QStringLiteral("0.20"));
    EXPECT_EQ(value(*tqwn, 122), QStringLiteral("0.00"));
}

TEST_F(DoctorPartsTest, cardiologist_line_comes_from_the_stored_doctors)
{
    admit(QStringLiteral("990104"), QDate(2012, 5, 4));
    doctorRow(QStringLiteral("990104"), QStringLiteral("C"), 1, QStringLiteral("C1"), 800,
              QDate(1900, 1, 1));
    doctorRow(QStringLiteral("990104"), QStringLiteral("C"), 2, QStringLiteral("C2"), 900);
    // The claim gets no cardiologist in memory, so the names and fees below can only come from the
    // stored rows.
    claim(QStringLiteral("990104"), QDate(2012, 5, 4), 0);
    auto one = form();
    FillCardiologistPart(*one, 1, QStringLiteral("990104"));
    EXPECT_EQ(value(*one, 101), QStringLiteral("DR C1"));
    EXPECT_EQ(value(*one, 105), QStringLiteral("800.00"));
    // C1 was stored with 1 January 1900 as its date, and that day is not printed.
    EXPECT_EQ(value(*one, 107), QStringLiteral("n/a"));
    auto three = form();
    FillCardiologistPart(*three, 3, QStringLiteral("990104"));
    for (int p = 101; p <= 107; ++p)
        EXPECT_EQ(value(*three, p), QStringLiteral("n/a")) << p;
}

TEST_F(DoctorPartsTest, a_role_class_keeps_rows_of_an_earlier_load_and_refuses_a_sixth_doctor)
{
    for (int i = 1; i <= 3; ++i)
        doctorRow(QStringLiteral("990110"), QStringLiteral("P"), i, QStringLiteral("A%1").arg(i),
                  100);
    doctorRow(QStringLiteral("990111"), QStringLiteral("P"), 1, QStringLiteral("B1"), 100);
    // One object serves several loads and keeps its state between them, which the rest of this
    // test depends on.
    DoctorRole &r = clsPhysician();
    r.setIDNum(QStringLiteral("990110"));
    ASSERT_TRUE(r.load(conn()));
    r.setIDNum(QStringLiteral("990111"));
    ASSERT_TRUE(r.load(conn()));
    EXPECT_EQ(r.count(), 1);
    EXPECT_EQ(r.DocCode(1), QStringLiteral("B1"));
    // The second load wrote B1 over row 1 and left A2 in row 2. Rows past count() may belong to an
    // earlier admission, so a caller must stop at count().
    EXPECT_EQ(r.DocCode(2), QStringLiteral("A2"));
    r.setIDNum(QStringLiteral("990199"));
    EXPECT_FALSE(r.load(conn()));
    // A load that finds nothing returns false and leaves the previous count of 1, so the return
    // value is the only sign that nothing was found.
    EXPECT_EQ(r.count(), 1);
    EXPECT_THROW(r.row(6), DoctorRoleError);

    for (int i = 1; i <= 6; ++i)
        doctorRow(QStringLiteral("990112"), QStringLiteral("A"), i, QStringLiteral("N%1").arg(i),
                  100);
    DoctorRole &a = clsAnesthesiologist();
    a.setIDNum(QStringLiteral("990112"));
    try {
        a.load(conn());
        FAIL() << "six anesthesiologists loaded";
    } catch (const DoctorRoleError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("Anesthesiologist"));
    }
    // The count has already reached 6 when the sixth doctor is refused, while the five before it
    // stay readable.
    EXPECT_EQ(a.count(), 6);
    EXPECT_EQ(a.DocCode(5), QStringLiteral("N5"));

    // The null text puts SQL NULL in VLDANumber, and the load throws on it instead of reading it
    // as empty.
    doctorRow(QStringLiteral("990113"), QStringLiteral("C"), 1, QStringLiteral("K1"), 100,
              QDate(2020, 1, 1), QString());
    DoctorRole &k = clsCardiologist();
    k.setIDNum(QStringLiteral("990113"));
    EXPECT_THROW(k.load(conn()), DoctorRoleError);
}

TEST_F(DoctorPartsTest, anesthesiologist_date_falls_back_to_the_surgeons_operation_date)
{
    admit(QStringLiteral("990105"), QDate(2012, 5, 4));
    clsBenevant &c = claim(QStringLiteral("990105"), QDate(2012, 5, 4), 0);
    app::State().CurrentIDNum = c.IDNum;
    clsAnesthesiologistLine a;
    a.DocCode = QStringLiteral("N1");
    a.DocName = QStringLiteral("DR N1");
    c.Doctors.Anesthesiologists.append(a);
    c.Doctors.Anesthesiologists.append(a);
    c.Doctors.Surgeons.append(surgeon(QStringLiteral("S1"), QDate(2012, 5, 5)));
    auto one = form();
    FillAnesthesiologistPart(*one, 1);
    EXPECT_EQ(value(*one, 100), QStringLiteral("05/05/2012"));
    // Line 2 has no surgeon line either.
    auto two = form();
    FillAnesthesiologistPart(*two, 2);
    EXPECT_EQ(value(*two, 67), QStringLiteral("DR N1"));
    EXPECT_EQ(value(*two, 100), QStringLiteral("n/a"));
}
