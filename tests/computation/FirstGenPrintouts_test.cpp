// The printouts of the oldest era's computation windows, laid out by the real report viewer
// for a claim of 2008 the window computed and saved, each compared with its golden file.

#include "FirstGenWindowTest.h"

#include "PrintoutGolden.h"

using FirstGenPrintouts = printouts::Test<FirstGenTest>;

TEST_F(FirstGenPrintouts, each_printout_of_a_computed_2008_claim_lays_out_as_its_golden_file)
{
    const QString id = inPatient();
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    app::Settings().ClientName = QStringLiteral("XPB");
    uitest::PromptScript script;
    openIn(id, [&](frmMedComputation &w) {
        uitest::click(&w, QStringLiteral("optOrdinary"));
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        w.geDoctor->setTextMatrix(1, 2, QStringLiteral("1500.00"));
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("700.00"));
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("P"));
        uitest::click(&w, QStringLiteral("cmdTentative"));
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        uitest::click(&w, QStringLiteral("cmdCharges"));
        uitest::click(&w, QStringLiteral("cmdMedItems"));
        // Distributed over its items where the hospital distributes: report 61; a package
        // claim that is not: 72.
        app::Settings().isAllowDistributeSlashing = true;
        uitest::click(&w, QStringLiteral("optPTB(0)"));
        w.chkPackage->setChecked(true);
        uitest::click(&w, QStringLiteral("optPTB(1)"));
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, "
                                      "Position, isCompensable, isDistribute) VALUES (?, 'X1', "
                                      "'2', 0, 1)"),
                       {id});
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    QList<int> numbers;
    for (const QVariantMap &r : reports)
        numbers << r.value(QStringLiteral("WhatReport")).toInt();
    ASSERT_EQ(numbers, (QList<int>{44, 2, 1, 66, 72, 61}));
    const char *names[] = {"FirstGenReport44", "FirstGenReport2",  "FirstGenReport1",
                           "FirstGenReport66", "FirstGenReport72", "FirstGenReport61"};
    for (size_t i = 0; i < reports.size(); ++i)
        printouts::expectGolden(reports[i], QLatin1String(names[i]));
}
