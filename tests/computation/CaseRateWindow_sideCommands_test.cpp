// The in-patient computation window's side commands: the charges report gathers the clerk's
// lines afresh each time, the items report and the viewers of medical records are asked for
// by name with the admission.

#include "ComputationWindowTest.h"

TEST_F(ComputationWindowTest, side_commands_ask_for_their_reports_and_viewers)
{
    const QString id = newAdmission();
    QStringList asked;
    for (const char *name : {"frmDiagnosis", "frmProcedures", "frmListOtherHospital"})
        app::WindowDispatch::registerOpener(
            QLatin1String(name), [&asked, name](const app::WindowRequest &r) {
                asked << QLatin1String(name) + QLatin1Char(':') +
                             r.property(QStringLiteral("IDNum")).toString();
                return app::WindowResult{true, {}};
            });
    const auto lines = [&] {
        return first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedChargesWork WHERE "
                                    "IDNum = ? AND UserID = ?"),
                     {id, app::EmployeeCode()});
    };
    open(id, [&](frmMedComputationACR &w) {
        uitest::click(&w, QStringLiteral("cmdCharges"));
        uitest::click(&w, QStringLiteral("cmdCharges"));
        EXPECT_EQ(lines(), QStringLiteral("4")); // the bill's four lines, gathered again, not twice
        uitest::click(&w, QStringLiteral("cmdMedItems"));
        uitest::click(&w, QStringLiteral("cmdDx"));
        uitest::click(&w, QStringLiteral("cmdOP"));
        w.done(QDialog::Rejected);
    });
    for (const char *name : {"frmDiagnosis", "frmProcedures", "frmListOtherHospital"})
        app::WindowDispatch::unregisterOpener(QLatin1String(name));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 1);
    EXPECT_EQ(reports[0].value(QStringLiteral("UserID")).toString(), app::EmployeeCode());
    EXPECT_EQ(reports[2].value(QStringLiteral("WhatReport")).toInt(), 66);
    EXPECT_EQ(reports[2].value(QStringLiteral("IDNum")).toString(), id);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("frmDiagnosis:") + id,
                                  QStringLiteral("frmProcedures:") + id}));
}
