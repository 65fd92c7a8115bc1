// The printouts of the fee-for-service computation windows, laid out by the real report
// viewer for a claim the window computed and saved, each compared with its golden file.

#include "NewComputationWindowTest.h"

#include "PrintoutGolden.h"

namespace {

using InPatientPrintouts = printouts::Test<NewComputationWindow>;
using OutPatientPrintouts = printouts::Test<OpNewComputationWindow>;

// Doctor row 1 of `grid`: the hospital's first doctor, billed 1,500.00 with a fee of 700.00.
void addDoctor(ui::GridEntry &grid, const QString &doctor)
{
    // Column 0 takes the DoctorID the caller read from the doctor table, while the name beside it
    // is a fixed text. Both tests print after this row is filled, so a changed value here can
    // change what their golden files must hold.
    grid.setTextMatrix(1, 0, doctor);
    grid.setTextMatrix(1, 1, QStringLiteral("DR TEST"));
    grid.setTextMatrix(1, 2, QStringLiteral("1500.00"));
    grid.setTextMatrix(1, 3, QStringLiteral("700.00"));
    grid.setTextMatrix(1, 4, QStringLiteral("P"));
}

} // namespace

TEST_F(InPatientPrintouts, the_tentative_and_parts_3_and_4_of_a_computed_claim_match_their_goldens)
{
    const QString id = eraAdmission();
    // MIN gives the same doctor on each run over the same data, which a comparison with a stored
    // printout depends on.
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    openNew(id, [&](frmMedComputationNew &w) {
        addDoctor(*w.geDoctor, doctor);
        // The order of the clicks is the order of the captured requests: cmdTentative gives
        // reports[0] and cmdPrint34 gives reports[1].
        uitest::click(&w, QStringLiteral("cmdTentative"));
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        // The window is left through cmdCancel and this test never clicks a save button, so the
        // computation found below was stored while printing.
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Printed from what the print saved.
    ASSERT_EQ(computations(id), 1);
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT MedDrug FROM Benevant.tbMedActual WHERE IDNum = ?"), {id})
            .money(QStringLiteral("MedDrug")),
        *db::Money::parse(QStringLiteral("2500.50")));
    // Fatal, so that a missing request ends the test before reports[0] or reports[1] is read out
    // of range.
    ASSERT_EQ(reports.size(), 2u);
    // The number chooses the viewer's report, so a wrong one shows up here before the golden texts
    // are compared.
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(reports[1].value(QStringLiteral("WhatReport")).toInt(), 2);
    printouts::expectGolden(reports[0], QStringLiteral("NewReport44"));
    printouts::expectGolden(reports[1], QStringLiteral("NewReport2"));
}

TEST_F(OutPatientPrintouts, the_tentative_and_parts_2_and_3_of_a_computed_visit_match_their_goldens)
{
    const QString id = eraVisit();
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    openOp(id, [&](frmMedComputationOPNew &w) {
        addDoctor(*w.geDoctor, doctor);
        uitest::click(&w, QStringLiteral("cmdTentative"));
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // eraVisit picks a visit with no computation, so a count of 1 means that the two prints
    // together left a single row.
    ASSERT_EQ(
        conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("n")),
        1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(reports[1].value(QStringLiteral("WhatReport")).toInt(), 2);
    // The report numbers are the same as for an in-patient, 44 and 2, so the out-patient golden
    // files need names of their own.
    printouts::expectGolden(reports[0], QStringLiteral("NewOPReport44"));
    printouts::expectGolden(reports[1], QStringLiteral("NewOPReport2"));
}
