/*
 * Checks which claim-form template the first two viewers open for an admission, which values they
 * bind to it, and which lines the tentative form's procedure returns. The fixture rewrites the
 * admission date and package of one demo claim; a test then sets the client name, fills in a
 * viewer's request fields, loads it and reads the bound values from its current report. Template
 * and values are settled during the load, so settings, database rows and window fields have to be
 * in place before it. The test of the tentative lines opens no window and compares the procedures'
 * result sets directly.
 */
#include "CatalogueFixture.h"

#include "reports/frmView.h"
#include "reports/frmView2.h"

#include "components/claims/clsBenevant.h"
#include "platform/db/Money.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>

namespace {

// The viewers' parts 3 and 4 entries.
class ClaimParts : public CatalogueTest
{
protected:
    // The era cases below sit on both sides of these two dates. If the demo settings moved them,
    // the cases would test the wrong days, and these checks name that cause first.
    void SetUpViewer() override
    {
        // The demo's forms dates: the claim forms from 2007, the case-rate forms from 09/2011.
        ASSERT_EQ(app::Settings().FormsImplementationDate.date(), QDate(2007, 1, 1));
        ASSERT_EQ(app::Settings().ACRFormsImplementationDate.date(), QDate(2011, 9, 1));
    }
    // A computed demo claim admitted on `admitted`, with a package or none.
    void admit(const QDate &admitted, int packageId = 1)
    {
        // The fixed time of 09:30 is what the ADMDATE checks read back: May 1, 2010 must print as
        // "05/01/2010 09:30 am".
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
            {QDateTime(admitted, QTime(9, 30)), kClaim});
        // The package is written even when the caller names none, so a plain admit(date) puts the
        // claim back on package 1 after a call that chose another.
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedActual SET PackageID = ? WHERE IDNum = ?"),
            {packageId, kClaim});
    }
    // The hospital's account number of the claim's admission.
    QString claimAccount()
    {
        // Read from the table instead of being written down as a constant, so the ACCOUNTNUM
        // checks follow the demo data. The callers assert that it is not empty, since an empty
        // account would make the later comparisons meaningless.
        return conn()
            .query(QStringLiteral("SELECT AccountNum FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                   {kClaim})
            .text(QStringLiteral("AccountNum"));
    }
    QVariant param(ReportViewerWindow &w, const char *name)
    {
        // A value the report does not have comes back as an invalid QVariant. The tests rely on
        // that: isValid() being false means the viewer set nothing, while a valid but empty string
        // means it set an empty value.
        return readValue(w.currentReport(), QLatin1String(name)).value_or(QVariant());
    }

    const QString kClaim = QStringLiteral("100005");
};

} // namespace

// Walks through combinations of viewer, report number, client, admission date, package and report
// type, and checks the template and caption of each. The claim and the settings are rewritten per
// row, so a row does not depend on the one before it.
TEST_F(ClaimParts,
       each_entry_opens_the_template_of_the_admissions_era_and_the_client_and_says_so_beforehand)
{
    // The pairs around a date pin the boundary: for YBAV report 2 opens Part3And4 on 2006-12-31
    // and Part2And3 on 2007-01-01, so the implementation date itself belongs to the new era. QX
    // still gets Part3And4 in 2010. For TQWN the era is decided before the package: package 5 with
    // type 1 gives Part3And4NewBorn in 2010 but Part3And4 in 2006. Report 64 ignores the era here
    // and goes by report type, where 0 opens the same template as 2.
    struct Case
    {
        // Viewer 1 is frmView, and any other number makes a frmView2.
        int viewer, report;
        const char *client;
        QDate admitted;
        int package;
        qint16 reportType;
        const char *name, *caption; // name "" : the load fails
    } const cases[] = {
        {1, 2, "YBAV", QDate(2006, 12, 31), 1, 0, "Part3And4", "Form 3 and 4"},
        {1, 2, "YBAV", QDate(2007, 1, 1), 1, 0, "Part2And3", "Form 2 and 3"},
        {1, 2, "QX", QDate(2010, 5, 1), 1, 0, "Part3And4", "Form 3 and 4"},
        {1, 2, "TQWN", QDate(2010, 5, 1), 5, 1, "Part3And4NewBorn", "Form 2 and 3"},
        {1, 2, "TQWN", QDate(2010, 5, 1), 5, 2, "Part2And3", "Form 2 and 3"},
        {1, 2, "TQWN", QDate(2010, 5, 1), 1, 1, "Part2And3_OLD", "Form 2 and 3"},
        {1, 2, "TQWN", QDate(2006, 5, 1), 5, 1, "Part3And4", "Form 3 and 4"},
        {1, 8, "QRV", QDate(2006, 5, 1), 1, 0, "Part3And4_Old", "Form 3 and 4 (Old Format)"},
        {1, 73, "QRV", QDate(2011, 8, 31), 1, 0, "", "Form1"},
        {1, 73, "YBAV", QDate(2011, 9, 1), 1, 0, "Part3And4ACR", "Form 3 and 4"},
        {1, 44, "YBAV", QDate(2006, 5, 1), 1, 0, "PartialPart3And4", "Form 3 and 4"},
        {1, 44, "QX", QDate(2012, 5, 1), 1, 0, "PartialPart3And4", "Form 3 and 4"},
        {2, 26, "ZXOT", QDate(2010, 5, 1), 1, 0, "Part3And4", "Form 3 and 4"},
        {1, 61, "YBAV", QDate(2006, 12, 31), 1, 0, "Part3And4New", "Form 3 and 4"},
        {1, 61, "YBAV", QDate(2007, 1, 1), 1, 0, "Part2And3", "Form 2 and 3"},
        {1, 61, "TQWN", QDate(2010, 5, 1), 5, 0, "Part2And3", "Form 2 and 3"},
        {1, 61, "TQWN", QDate(2010, 5, 1), 1, 0, "Part2And3_OLD", "Form 2 and 3"},
        {1, 64, "YBAV", QDate(2010, 5, 1), 1, 1, "NewClaimForm3_Front", "Claim Form 3"},
        {1, 64, "YBAV", QDate(2010, 5, 1), 1, 2, "NewClaimForm3_Back", "Claim Form 3"},
        {1, 64, "YBAV", QDate(2010, 5, 1), 1, 3, "NewClaimForm3MCP", "Claim Form 3"},
        {1, 64, "YBAV", QDate(2010, 5, 1), 1, 4, "NewClaimForm3NonMCP", "Claim Form 3"},
        {1, 64, "YBAV", QDate(2010, 5, 1), 1, 0, "NewClaimForm3_Back", "Claim Form 3"},
    };
    for (const Case &c : cases) {
        // Names the whole combination in a failure message, since all rows share the same EXPECT
        // lines.
        SCOPED_TRACE(QStringLiteral("report %1, %2, %3, package %4, type %5")
                         .arg(c.report)
                         .arg(QLatin1String(c.client))
                         .arg(c.admitted.toString(Qt::ISODate))
                         .arg(c.package)
                         .arg(c.reportType)
                         .toStdString());
        // The client name and the admission must both be set before the load, because the choice
        // of template reads them.
        app::Settings().ClientName = QLatin1String(c.client);
        admit(c.admitted, c.package);
        // Held through the base class, so that one set of lines fills in and loads either window.
        std::unique_ptr<ReportViewerWindow> w;
        if (c.viewer == 1)
            w = std::make_unique<frmView>();
        else
            w = std::make_unique<frmView2>();
        w->WhatReport = qint16(c.report);
        w->ReportType = c.reportType;
        w->IDNum = kClaim;
        w->DocCount = QStringLiteral("1");
        const Loaded l = load(*w);
        EXPECT_EQ(l.name, QLatin1String(c.name));
        // The caption is checked for a refused load as well: report 73 for an admission on
        // 2011-08-31 leaves the window at "Form1".
        EXPECT_EQ(l.caption, QLatin1String(c.caption));
        // Looks at the first character of the name, so an empty string selects the refused branch.
        if (*c.name) {
            catalogue::expectOpened(l);
        } else {
            catalogue::expectRefused(l); // the command learns it before it prepares anything
        }
        w->Set_Nothing();
    }
}

// One window is loaded four times while the client, the setting and the claim change between
// loads. Values left in the window from an earlier load are therefore part of the test: what
// disappears from the report must do so because of the client or the setting.
TEST_F(ClaimParts, older_forms_bind_by_client_and_setting_and_the_case_rate_form_its_positions)
{
    admit(QDate(2010, 5, 1));
    const QString account = claimAccount();
    ASSERT_FALSE(account.isEmpty());
    frmView w;
    w.WhatReport = 2;
    w.IDNum = kClaim;
    w.UserID = QStringLiteral("ADMIN");
    // The total is text, and the report must receive it as typed, comma included.
    w.TotalPF = QStringLiteral("1,234.50");
    w.RoomID = QStringLiteral("OPD");

    // The hospital that prints the confinement in the account box; the signatory switched on.
    app::Settings().ClientName = QStringLiteral("QX");
    // The switch and the name are separate. The name set here stays in the shared state for the
    // rest of the test, so the later missing signatory can come from the switch alone.
    app::Settings().IsAllowPart23Signatory = true;
    app::State().claims->Signatory.SignatoryName = QStringLiteral("DR. ANA REYES");
    ASSERT_EQ(load(w).name, QStringLiteral("Part3And4"));
    EXPECT_EQ(param(w, "IDNUM").toString(), kClaim);
    EXPECT_EQ(param(w, "TOTALPF").toString(), QStringLiteral("1,234.50"));
    EXPECT_EQ(param(w, "ROOMID").toString(), QStringLiteral("OPD"));
    // Kept for the next load. The admission is the same, so the confinement must be the same text
    // there, although the account box changes from this text to the account number.
    const QString days = param(w, "CONFINEMENT").toString();
    EXPECT_FALSE(days.isEmpty());
    EXPECT_EQ(param(w, "ACCOUNTNUM").toString(), days);
    EXPECT_EQ(param(w, "SIGNATORY").toString(), QStringLiteral("DR. ANA REYES"));
    EXPECT_EQ(param(w, "ADMDATE").toString(), QStringLiteral("05/01/2010 09:30 am"));

    // Another hospital prints the account number; with the setting off no signatory.
    app::Settings().ClientName = QStringLiteral("QRV");
    app::Settings().IsAllowPart23Signatory = false;
    ASSERT_EQ(load(w).name, QStringLiteral("Part2And3"));
    // The same box that held the confinement for QX now holds the account number read at the
    // start.
    EXPECT_EQ(param(w, "ACCOUNTNUM").toString(), account);
    EXPECT_EQ(param(w, "CONFINEMENT").toString(), days);
    EXPECT_FALSE(param(w, "SIGNATORY").isValid());
    // A hospital without the details: none of them is set.
    app::Settings().ClientName = QStringLiteral("JOQA");
    // The window still has "OPD" as its room, so an invalid ROOMID shows that the viewer left the
    // value out for this client and did not merely pass an empty one.
    ASSERT_EQ(load(w).name, QStringLiteral("Part2And3"));
    EXPECT_FALSE(param(w, "ACCOUNTNUM").isValid());
    EXPECT_FALSE(param(w, "ROOMID").isValid());

    // The case-rate form: the admission and the three positions, nothing of the older names.
    admit(QDate(2012, 5, 1));
    w.WhatReport = 73;
    // Three different digits, so that two positions bound the wrong way round would fail: 9 must
    // reach the physician, 7 the surgeon and 8 the anesthesiologist.
    w.DocCount = QStringLiteral("9");
    w.SurCount = QStringLiteral("7");
    w.Anecount = QStringLiteral("8");
    ASSERT_EQ(load(w).name, QStringLiteral("Part3And4ACR"));
    EXPECT_EQ(param(w, "@IDNUM").toString(), kClaim);
    EXPECT_EQ(param(w, "@PHYSICIANPOSITION").toString(), QStringLiteral("9"));
    EXPECT_EQ(param(w, "@SURGEONPOSITION").toString(), QStringLiteral("7"));
    EXPECT_EQ(param(w, "@ANESTHESIOLOGISTPOSITION").toString(), QStringLiteral("8"));
    EXPECT_EQ(w.currentReport()->hospitalNameText(), app::Settings().Company);
    w.Set_Nothing();
}

// Loads report 44 for two clients that get the admission's details and two that do not, then for
// an admission without a record. The window's fields are filled once and stay the same, so
// differences between the loads come from the client or the ID.
TEST_F(ClaimParts,
       the_tentative_form_binds_the_windows_values_and_two_hospitals_details_in_their_own_boxes)
{
    admit(QDate(2010, 5, 1));
    const QString account = claimAccount();
    ASSERT_FALSE(account.isEmpty());
    frmView w;
    w.WhatReport = 44;
    w.IDNum = kClaim;
    w.UserID = QStringLiteral("ADMIN");
    w.PatientName = QStringLiteral("DELA CRUZ, JUAN");
    w.TotalDeduction = QStringLiteral("7,300.00");
    w.TotalPF = QStringLiteral("5,500.00");
    w.HospNum = QStringLiteral("300032");
    w.RoomID = QStringLiteral("R180");

    struct Case
    {
        // With details set, the six hospital values must be present; otherwise they must not be
        // set at all. The user, patient and totals are expected for all four clients.
        const char *client;
        bool details;
    } const cases[] = {{"QRV", true}, {"QX", true}, {"ZVEO", false}, {"EXBNT", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client);
        app::Settings().ClientName = QLatin1String(c.client);
        const Loaded l = load(w);
        ASSERT_EQ(l.name, QStringLiteral("PartialPart3And4"));
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        // The claim's ID is expected under two names, and both have to carry it.
        EXPECT_EQ(param(w, "@STRIDNUM").toString(), kClaim);
        EXPECT_EQ(param(w, "IDNUM").toString(), kClaim);
        EXPECT_EQ(param(w, "@STRUSERID").toString(), QStringLiteral("ADMIN"));
        EXPECT_EQ(param(w, "PATIENTNAME").toString(), QStringLiteral("DELA CRUZ, JUAN"));
        EXPECT_EQ(param(w, "TOTALDEDUCTION").toString(), QStringLiteral("7,300.00"));
        EXPECT_EQ(param(w, "TOTALPF").toString(), QStringLiteral("5,500.00"));
        EXPECT_EQ(w.currentReport()->hospitalNameText(), app::Settings().Company);
        if (c.details) {
            EXPECT_EQ(param(w, "HOSPNUMBER").toString(), QStringLiteral("300032"));
            EXPECT_EQ(param(w, "ROOMID").toString(), QStringLiteral("R180"));
            // Unlike the older form, both hospitals get the account number in its own box.
            EXPECT_EQ(param(w, "ACCOUNTNUM").toString(), account);
            EXPECT_FALSE(param(w, "CONFINEMENT").toString().isEmpty());
            // Guards against the older form's arrangement for QX, where the account box repeats
            // the confinement.
            EXPECT_NE(param(w, "CONFINEMENT").toString(), account);
            EXPECT_EQ(param(w, "ADMDATE").toString(), QStringLiteral("05/01/2010 09:30 am"));
            EXPECT_FALSE(param(w, "DCRDATE").toString().isEmpty());
        } else {
            // The window holds a hospital number and a room in this branch too, so their absence
            // is the client's doing.
            for (const char *name :
                 {"HOSPNUMBER", "ROOMID", "ACCOUNTNUM", "CONFINEMENT", "ADMDATE", "DCRDATE"})
                EXPECT_FALSE(param(w, name).isValid()) << name;
        }
    }

    // An admission the hospital's records do not hold: the details are empty, the window's
    // own values still print.
    app::Settings().ClientName = QStringLiteral("QX");
    // QX is a client with details, so the viewer still looks them up, but finds no admission under
    // this ID.
    w.IDNum = QStringLiteral("999999");
    const Loaded l = load(w);
    ASSERT_EQ(l.name, QStringLiteral("PartialPart3And4"));
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
    // Compared with a QVariant that holds an empty string, not with an invalid one: the four
    // looked-up values are set, but to nothing. This differs from the clients without details,
    // where they are not set.
    for (const char *name : {"ACCOUNTNUM", "CONFINEMENT", "ADMDATE", "DCRDATE"})
        EXPECT_EQ(param(w, name), QVariant(QString())) << name;
    EXPECT_EQ(param(w, "HOSPNUMBER").toString(), QStringLiteral("300032"));
    EXPECT_EQ(param(w, "ROOMID").toString(), QStringLiteral("R180"));
    w.Set_Nothing();
}

// The tentative form's lines: the charges of this user's dump of the admission, shares as the
// screen had them, and the fees of the saved form.
TEST_F(ClaimParts, the_tentative_lines_take_the_charges_of_the_users_own_dump)
{
    auto lines = [&](const QString &user) {
        // The ID goes in with a leading blank, and the procedure must still find the claim, since
        // the rows checked below carry the plain kClaim.
        return conn().callQuery(QStringLiteral("Benevant..MedicRep_PartialPart34Lines"),
                                {QStringLiteral(" ") + kClaim, user});
    };
    // Picks the rows of one section, "1" for charges and "2" for fees, in the order the procedure
    // returned them. The order is kept because the fee checks compare row by row.
    auto section = [](const db::ResultSet &rs, const char *which) {
        QVector<QVector<QVariant>> out;
        for (const auto &row : rs.rows())
            if (row[rs.columnIndex(QStringLiteral("Section"))].toString() == QLatin1String(which))
                out << row;
        return out;
    };
    // The saved form's fees are the yardstick for the whole test: the tentative lines must equal
    // them whenever the user's dump carries no fees.
    const db::ResultSet saved =
        conn().callQuery(QStringLiteral("Benevant..MedicRep_Part34Lines"),
                         {kClaim, QString(), QString(), QString(), QString()});
    const auto savedFees = section(saved, "2");
    ASSERT_FALSE(savedFees.isEmpty());

    // Nobody dumped this claim: no charges, the fees as saved.
    db::ResultSet rs = lines(QStringLiteral("ADMIN"));
    // An empty charge section shows that the procedure does not fall back on saved charges, as it
    // does for the fees.
    EXPECT_TRUE(section(rs, "1").isEmpty());
    EXPECT_EQ(section(rs, "2"), savedFees);

    // Two users dumped it: each prints their own; the patient's share is the screen's, not
    // the difference of the other two.
    auto dump = [&](const char *user, int roomBoard) {
        // Widened to qint64 before the multiplication, so the scaled amount is not computed in a
        // plain int.
        const db::Money actual = db::Money::fromUnits(qint64(roomBoard) * db::Money::Scale);
        // The amounts come in three groups of four: the actual charges, the insurer's part and the
        // patient's part. For room and board that is 4000, 1000 and 500, where a computed
        // patient's share would have been 3000.
        conn().call(QStringLiteral("Benevant..Medic_InsertDumpActual"),
                    {kClaim, QStringLiteral("300001"), QVariant::fromValue(actual), 200, 300, 0,
                     1000, 150, 250, 0, 500, 50, 50, 0, QLatin1String(user), QStringLiteral("O"),
                     QString(), 0});
    };
    // The two dumps differ in room and board only, so that amount tells whose dump a result came
    // from.
    dump("ADMIN", 4000);
    dump("CLERK", 2500);
    rs = lines(QStringLiteral("ADMIN"));
    const auto charges = section(rs, "1");
    // Four lines, although the fourth amount of each group is 0: a charge of nothing still prints.
    ASSERT_EQ(charges.size(), 4);
    const int actualCol = rs.columnIndex(QStringLiteral("Actual"));
    const int insurerCol = rs.columnIndex(QStringLiteral("Benevant"));
    const int patientCol = rs.columnIndex(QStringLiteral("Patient"));
    EXPECT_EQ(charges[0][rs.columnIndex(QStringLiteral("Description"))].toString(),
              QStringLiteral("Room and Board"));
    EXPECT_EQ(db::Money::fromVariant(charges[0][actualCol]),
              db::Money::fromUnits(4000 * db::Money::Scale));
    EXPECT_EQ(db::Money::fromVariant(charges[0][insurerCol]),
              db::Money::fromUnits(1000 * db::Money::Scale));
    EXPECT_EQ(db::Money::fromVariant(charges[0][patientCol]),
              db::Money::fromUnits(500 * db::Money::Scale));
    EXPECT_EQ(charges[0][rs.columnIndex(QStringLiteral("IDNum"))].toString(), kClaim);
    EXPECT_FALSE(charges[0][rs.columnIndex(QStringLiteral("PatientName"))].toString().isEmpty());
    EXPECT_EQ(section(rs, "2"), savedFees);
    EXPECT_EQ(db::Money::fromVariant(section(lines(QStringLiteral("CLERK")), "1")[0][actualCol]),
              db::Money::fromUnits(2500 * db::Money::Scale));

    // ADMIN's dump with the grid's fees: the same doctors as the saved form, in its role
    // order whatever the grid's, at the screen's amounts; a role the form does not print is
    // left out, and CLERK's dump without fees still prints the saved ones.
    const db::ResultSet doctors = conn().query(
        QStringLiteral(
            "SELECT DocCode, DocType FROM Benevant.tbMedDoctors WHERE IDNum = ? AND "
            "COALESCE(DocCode, '') <> '' "
            "AND DocType IN ('P', 'S', 'A') AND GridRow IS NULL ORDER BY DocType DESC, LineNo"),
        {kClaim});
    // The later checks pair these rows with the printed fees, so both must cover the same doctors.
    ASSERT_EQ(doctors.rowCount(), savedFees.size());
    // 77.77 in the units of Money. The multiplication comes first because 7777 / 100 in whole
    // numbers would give 77 and lose the cents.
    const db::Money screenActual = db::Money::fromUnits(qint64(7777) * db::Money::Scale / 100);
    int line = 0;
    auto fee = [&](const QString &code, const QString &tag, int insurer) {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpDoctorPF (IDNum, UserID, LineNo, DocCode, DocTag, "
                "ActualPF, BenevantPF) VALUES (?, 'ADMIN', ?, ?, ?, ?, ?)"),
            {kClaim, ++line, code, tag, QVariant::fromValue(screenActual),
             QVariant::fromValue(db::Money::fromUnits(qint64(insurer) * db::Money::Scale))});
    };
    for (const auto &row : doctors.rows())
        fee(row[0].toString(), row[1].toString(), 10 * line + 10);
    // The first doctor again, under a role outside P, S and A. Its 999 must not appear, and the
    // unchanged number of fees confirms that.
    fee(doctors.rows()[0][0].toString(), QStringLiteral("C"), 999);
    rs = lines(QStringLiteral("ADMIN"));
    const auto screenFees = section(rs, "2");
    ASSERT_EQ(screenFees.size(), savedFees.size());
    const int descriptionCol = rs.columnIndex(QStringLiteral("Description"));
    const int accreditationCol = rs.columnIndex(QStringLiteral("Accreditation"));
    QVector<db::Money> insurers;
    for (int i = 0; i < screenFees.size(); ++i) {
        EXPECT_EQ(screenFees[i][descriptionCol], savedFees[i][descriptionCol]) << i;
        EXPECT_EQ(screenFees[i][accreditationCol].toString(),
                  savedFees[i][accreditationCol].toString())
            << i;
        EXPECT_EQ(db::Money::fromVariant(screenFees[i][actualCol]), screenActual) << i;
        const db::Money insurer = db::Money::fromVariant(screenFees[i][insurerCol]);
        // Unlike the charges, a dumped fee has no patient amount of its own, so the difference is
        // expected here: 77.77 less 10 leaves 67.77.
        EXPECT_EQ(db::Money::fromVariant(screenFees[i][patientCol]), screenActual - insurer) << i;
        insurers << insurer;
    }
    // Written surgeons first, printed physicians, surgeons, then anesthesiologists.
    QVector<db::Money> expected;
    // Rebuilds the amounts in printed order. With one doctor per role, written as surgeon 10,
    // physician 20 and anesthesiologist 30, the form must print 20, 10, 30. Doctors of one role
    // keep the order they were written in.
    for (const char *role : {"P", "S", "A"})
        for (int i = 0; i < doctors.rowCount(); ++i)
            if (doctors.rows()[i][1].toString() == QLatin1String(role))
                expected << db::Money::fromUnits(qint64(10 * i + 10) * db::Money::Scale);
    EXPECT_EQ(insurers, expected);
    EXPECT_EQ(section(lines(QStringLiteral("CLERK")), "2"), savedFees);

    // A new dump of ADMIN's drops the fees of the one it replaces.
    dump("ADMIN", 4000);
    // Without this, fees from an earlier screen would print beside newer charges.
    EXPECT_EQ(section(lines(QStringLiteral("ADMIN")), "2"), savedFees);
}

// Two ways to be refused: no admission date to choose a template by, and a chosen template that is
// not in the reports folder.
TEST_F(ClaimParts, an_admission_without_a_date_and_a_missing_template_fail_before_and_at_the_load)
{
    frmView w;
    w.WhatReport = 2;
    w.IDNum = QStringLiteral("999999");
    Loaded l = load(w);
    catalogue::expectRefused(l);
    // No name at all, so the load stopped before a template was chosen.
    EXPECT_EQ(l.name, QString());

    // The folder exists but holds no templates. QTemporaryDir deletes it when the test ends, so it
    // has to outlive the load.
    QTemporaryDir empty;
    report::setReportsFolder(empty.path());
    w.IDNum = kClaim;
    w.WhatReport = 8;
    l = load(w);
    catalogue::expectRefused(l);
}
