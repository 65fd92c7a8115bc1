/*
 * Drives the patient search of the claim form 1 window and stores the rows its tests start from.
 * `pickPatient` arranges what will happen in the search window and then presses the button that
 * opens it; `storeForm1` writes a member, an employer, a form and any confinements straight into
 * the tables. Both work on the patient and admission that the fixture's set-up has stored.
 */
#include "Form1Test.h"

#include "app/pickers/frmSearch.h"
#include "platform/ui/BoundGrid.h"

#include "platform/db/Procedures.h"

#include <QTest>

void Form1Test::standInMemberAccount()
{
    // The member-account list belongs to the follow-up windows; until it is registered the
    // window is tested against an account list of no rows.
    db::ProcedureRegistry &registry = db::ProcedureRegistry::instance();
    // The registry is shared by the whole process, so the entry outlives this test. The check
    // keeps a procedure that is already registered from being added again.
    if (!registry.contains(QStringLiteral("Benevant..Medic_GetMemberAccount")))
        registry.add(QStringLiteral("Benevant..Medic_GetMemberAccount"), 1,
                     [](db::Connection &, const db::ProcArgs &) {
                         db::ProcResult r;
                         r.rows = db::ResultSet({QStringLiteral("IDNum")}, {});
                         return r;
                     });
}

void Form1Test::pickPatient(frmForm1Entry *w, const QString &text, const QString &idNum)
{
    // This has to be arranged before the button is clicked, because it acts on the window that the
    // click opens.
    uitest::onNextWindow<app::frmSearch>([idNum](app::frmSearch &s) {
        ASSERT_GE(s.grdAdmInfo->Rows(), 2);
        int row = 1;
        // The search stops at the last row whether or not it matches, so the assertion after it
        // decides. An empty `idNum` stays on row 1.
        while (!idNum.isEmpty() && row + 1 < s.grdAdmInfo->Rows() &&
               s.grdAdmInfo->TextMatrix(row, 3) != idNum)
            ++row;
        ASSERT_TRUE(idNum.isEmpty() || s.grdAdmInfo->TextMatrix(row, 3) == idNum);
        s.grdAdmInfo->setRow(row);
        // Grid rows count the heading as row 0 and model rows do not: grid row 1 is model row 0.
        const QPoint at =
            s.grdAdmInfo->visualRect(s.grdAdmInfo->model()->index(row - 1, 1)).center();
        QTest::mouseClick(s.grdAdmInfo->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(s.grdAdmInfo->viewport(), Qt::LeftButton, {}, at);
    });
    w->TextSearch->setText(text);
    uitest::click(w->cmdSearch);
}

void Form1Test::storeForm1(int lines)
{
    run("INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName, Address) VALUES ('E-1', "
        "'ACME CORP', 'MAKATI')");
    run("INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MiddleName, "
        "MemberType, EmployerNum, "
        "Street, Barangay, ZipCode, BirthDate) VALUES ('01-234/5678', 'DELA CRUZ', 'JUAN', "
        "'SANTOS', 2, 'E-1', "
        "'5 MABINI', 'SAN ISIDRO', '1200', '1975-03-04 00:00:00')");
    run("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber, DateEntered, UserID) VALUES "
        "('9900001', '01-234/5678', "
        "'2026-12-02 09:00:00', 'CLERK')");
    run("INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
        "('9900001', '01-234/5678', 'S')");
    // Links the claim to the member. The claim row comes from the fixture's set-up; without it
    // this update would change nothing.
    run("UPDATE Benevant.tbMedPatient SET MemberNumber = '01-234/5678' WHERE IDNum = '9900001'");
    for (int i = 1; i <= lines; ++i)
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbVLDAOtherHospital (MemberNumber, OrderNum, "
                           "ConfinementPeriod, HospitalName, RoomAndBoard, Drugs, Others, ORFee) "
                           "VALUES ('01-234/5678', ?, '01/0%1/2025-01/0%2/2025', ?, 100, 0, 0, 0)")
                .arg(i)
                .arg(i + 1),
            {i, QStringLiteral("HOSPITAL %1").arg(i)});
}
