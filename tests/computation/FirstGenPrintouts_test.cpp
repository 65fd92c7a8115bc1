// The printouts of the oldest era's computation windows, laid out by the real report viewer
// for a claim of 2008 the window computed and saved, each compared with its golden file.

#include "FirstGenWindowTest.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "reports/frmView.h"

#include "../platform/report/Golden.h"

namespace {

// The viewer's inputs as the window handed them over.
void setInputs(frmView &v, const QVariantMap &request)
{
    v.WhatReport = qint16(request.value(QStringLiteral("WhatReport")).toInt());
    v.IDNum = request.value(QStringLiteral("IDNum")).toString();
    v.UserID = request.value(QStringLiteral("UserID")).toString();
    v.PatientName = request.value(QStringLiteral("PatientName")).toString();
    v.TotalDeduction = request.value(QStringLiteral("TotalDeduction")).toString();
    v.TotalPF = request.value(QStringLiteral("TotalPF")).toString();
    v.HospNum = request.value(QStringLiteral("HospNum")).toString();
    v.RoomID = request.value(QStringLiteral("RoomID")).toString();
}

} // namespace

class FirstGenPrintouts : public FirstGenTest
{
protected:
    void SetUpDb() override
    {
        FirstGenTest::SetUpDb();
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
    }
    void TearDownDb() override
    {
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        FirstGenTest::TearDownDb();
    }
    // The report the window asked for, laid out; its dump without the day it ran.
    void expectGolden(const QVariantMap &request, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        frmView v;
        setInputs(v, request);
        v.load();
        ASSERT_NE(v.currentReport(), nullptr);
        QString dump = v.currentReport()->document()->dump();
        dump.replace(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")),
                     QStringLiteral("<today>"));
        golden::expectMatches(dump, QStringLiteral("computation/golden/%1.txt").arg(name));
    }
};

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
        expectGolden(reports[i], QLatin1String(names[i]));
}
