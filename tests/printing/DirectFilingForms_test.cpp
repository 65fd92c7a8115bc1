// What the direct-filing window prints for the demo direct claims, laid out and compared with
// golden files: claim form 2 of a TB-DOTS claim on plain paper, and a CAPD waiver (report 14
// of the third viewer) with the transaction dates the clerk entered.
#include "ClaimFormSheets.h"

#include "claim_entry/frmDirect.h"
#include "reports/frmView3.h"

#include "platform/report/ReportPreview.h"

#include "support/Prompts.h"
#include "support/Widgets.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class DirectFilingForms : public StandardClaimForm
{
protected:
    void SetUpDb() override
    {
        StandardClaimForm::SetUpDb();
        if (HasFatalFailure())
            return;
        // The entry window's components beside the claims: its doctors, member types and
        // the hospital's records.
        testdb::signInClerk(database(), testdb::Claims | testdb::DoctorMaster |
                                            testdb::MemberTypes | testdb::Patient);
        if (HasFatalFailure())
            return;
        m_clock = frmView3::setClock([] { return QDate(2026, 12, 1); });
    }
    void TearDownDb() override
    {
        frmView3::setClock(m_clock);
        StandardClaimForm::TearDownDb();
    }

    // Every sheet the previews show from here on, laid out; each preview is then closed.
    void captureEverySheet()
    {
        ui::ModalHost::onNextShown([this](QWidget *w) {
            sheets.push_back({printing::ClaimFormReport()->name(), laidOut()});
            static_cast<QDialog *>(w)->reject();
            captureEverySheet();
        });
    }

private:
    frmView3::Clock m_clock;
};

} // namespace

TEST_F(DirectFilingForms, a_tb_dots_claim_prints_the_tb_dots_form_on_plain_paper)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("800001D"));
    w.show();
    ASSERT_TRUE(w.optTBDotsYes->isChecked()) << "the demo claim's stored answer";
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    ASSERT_TRUE(w.OptPrint[1]->isChecked()) << "\"Printed\" is the default paper";
    captureEverySheet();
    uitest::click(&w, QStringLiteral("cmdPrint"));
    // A claim of the case-rate era prints a sheet for each four diagnoses after the first:
    // its seven give two.
    EXPECT_TRUE(dialog.isEmpty());
    ASSERT_EQ(sheets.size(), 2u);
    QString all;
    for (const auto &[name, dump] : sheets) {
        EXPECT_EQ(name, QStringLiteral("NewClaimTBDots"));
        all += dump;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("VILLANUEVA"))) << "the claim's patient";
    EXPECT_TRUE(all.contains(QStringLiteral("CO-MORBIDITY 7"))) << "the last sheet's diagnosis";
    golden::expectMatches(all, QStringLiteral("printing/golden/NewClaimTBDots_800001D.txt"));
    ui::ModalHost::clearHooks();
    EXPECT_TRUE(w.close()) << "a print that stored closes without asking";
}

TEST_F(DirectFilingForms, a_capd_waiver_prints_its_receipts_and_the_dates_entered)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("800003D"));
    w.show();
    uitest::click(&w, QStringLiteral("cmdWaiver"));
    uitest::click(&w, QStringLiteral("optWaiver(2)"));
    EXPECT_EQ(w.txtORNumber->text(), QStringLiteral("OR-D0033")) << "the prefill's receipt";
    for (const QDate &d : {QDate(2024, 4, 2), QDate(2024, 4, 9), QDate(2024, 4, 16)}) {
        w.dtTransaction->setDate(d);
        uitest::key(w.dtTransaction, Qt::Key_Return);
    }
    ASSERT_EQ(w.lstTransDates->count(), 3);
    w.optSingle[1]->setChecked(true);

    QString name, caption, dump;
    ui::ModalHost::onNextShown([&](QWidget *shown) {
        frmView3 &v = frmView3::instance();
        name = v.currentReport() ? v.currentReport()->name() : QString();
        caption = v.windowTitle();
        if (auto doc = v.viewer()->finishLayout())
            dump = doc->dump();
        shown->close();
    });
    uitest::click(&w, QStringLiteral("cmdPrintWaiver"));
    EXPECT_EQ(name, QStringLiteral("WaiverCAPD"));
    EXPECT_EQ(caption, QStringLiteral("CAPD WAIVER"));
    ASSERT_FALSE(dump.isEmpty());
    EXPECT_TRUE(dump.contains(QStringLiteral("\"04/02, 04/09 & 04/16/2024\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("SALAZAR"))) << "the claim's patient";
    golden::expectMatches(dump, QStringLiteral("printing/golden/WaiverCAPD_800003D.txt"));
    ui::ModalHost::clearHooks();
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
    EXPECT_TRUE(w.close());
}
