// The charges report (report 1) of a demo standard-era claim, as the entry window gathers
// and shows it, laid out and compared with its golden file.
#include "platform/report/Golden.h"
#include "reports/frmView.h"

#include "support/TestDb.h"

#include "app/HospitalSettings.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/ModalHost.h"

namespace {

// Fixture that points the report engine at the test database and the source tree's templates, and
// puts the shared settings back afterwards.
class StandardClaimCharges : public DbTest
{
protected:
    // Every row laid out, so none may move with the day the test runs.
    testdb::Content content() const override { return testdb::Content::DemoOnItsDay; }
    void SetUpDb() override
    {
        // Copied before the changes below, because app::Settings() is shared by the whole process
        // and TearDownDb restores this copy.
        m_settings = app::Settings();
        report::Report::setDefaultConnection(&conn());
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        app::Settings().Company = QStringLiteral("SAN ROQUE GENERAL HOSPITAL");
        app::Settings().Address1 = QStringLiteral("12 Rizal Avenue, Valdora City");
    }
    void TearDownDb() override
    {
        // A hook left behind would hold references to a finished test's locals. The default
        // connection is likewise cleared, as it points to this fixture's database.
        ui::ModalHost::clearHooks();
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        app::Settings() = m_settings;
    }
    int workRows(const QString &id, const QString &user)
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedChargesWork "
                                  "WHERE IDNum = ? AND UserID = ?"),
                   {id, user})
            .integer(QStringLiteral("n"));
    }

private:
    app::HospitalSettings m_settings;
};

} // namespace

TEST_F(StandardClaimCharges, the_charges_of_an_in_patient_claim_lay_out_as_their_golden_file)
{
    const QString id = QStringLiteral("2900001"), user = QStringLiteral("CLERK");
    // The work rows belong to a claim and a user, so the same pair must be passed to both calls
    // and to the viewer. Clearing comes first, so the rows counted next come from this gathering.
    conn().call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {id, user});
    conn().call(QStringLiteral("Benevant..Medic_ChargesPatient"), {id, user});
    ASSERT_GT(workRows(id, user), 0);

    frmView charges;
    charges.WhatReport = 1;
    charges.IDNum = id;
    charges.UserID = user;
    QString title, dump;
    // Registered before Show, because the layout is read while the window is shown, and the hook
    // then closes it.
    ui::ModalHost::onNextShown([&](QWidget *) {
        title = charges.windowTitle();
        if (auto doc = charges.viewer()->finishLayout())
            dump = doc->dump();
        charges.close();
    });
    charges.Show();
    EXPECT_EQ(title, QStringLiteral("Statement of Accounts"));
    // The dump stays empty if the hook did not run or no document was laid out, which stops the
    // test before the golden comparison.
    ASSERT_FALSE(dump.isEmpty());
    EXPECT_TRUE(dump.contains(QStringLiteral("ESPIRITU"))) << "the claim's own patient";
    golden::expectMatches(dump, QStringLiteral("reports/golden_claims/Charges_2900001.txt"));
}
