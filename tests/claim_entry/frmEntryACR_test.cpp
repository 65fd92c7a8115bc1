#include "claim_entry/EntryWindowTest.h"

#include <QLineEdit>

namespace {

using frmEntryACRTest = EntryWindowTest;

TEST_F(frmEntryACRTest, a_new_claim_opens_from_the_hospital_records_and_reopens_as_saved)
{
    const QString id = inPatient();
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        EXPECT_EQ(w.txtPatInfo[0]->text(), id);
        EXPECT_FALSE(w.txtPatInfo[2]->text().isEmpty());
        EXPECT_FALSE(w.StoredClaimFound);
        w.txtAdmDx->setText(QStringLiteral("  FEVER  "));
        w.geDx->setTextMatrix(1, 1, QStringLiteral("DENGUE FEVER"));
        w.geDx->setTextMatrix(1, 2, QStringLiteral("A90"));
        w.geDx->setTextMatrix(1, 7, QStringLiteral("X"));
        w.geDx->setTextMatrix(22, 1, QStringLiteral("LINE 22"));
        w.geDx->setTextMatrix(22, 3, QStringLiteral("99213"));
        w.geCharges->setTextMatrix(1, 1, QStringLiteral("1500.50"));
        w.txtFooter->setText(QStringLiteral(" remarks "));
        w.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    uitest::PromptScript script;
    frmEntryACR again;
    EXPECT_TRUE(again.StoredClaimFound);
    EXPECT_EQ(again.txtAdmDx->text(), QStringLiteral("FEVER"));
    EXPECT_EQ(again.geDx->TextMatrix(1, 1), QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(again.geDx->TextMatrix(1, 2), QStringLiteral("A90"));
    EXPECT_EQ(again.geDx->TextMatrix(1, 7), QStringLiteral("X"));
    EXPECT_EQ(again.geDx->TextMatrix(22, 1), QStringLiteral("LINE 22"));
    EXPECT_EQ(again.geDx->TextMatrix(22, 3), QStringLiteral("99213"));
    EXPECT_EQ(again.geCharges->TextMatrix(1, 1), QStringLiteral("1500.50"));
    EXPECT_EQ(again.txtFooter->text(), QStringLiteral("remarks"));
}

TEST_F(frmEntryACRTest, save_refuses_a_doctor_code_the_master_does_not_know_and_keeps_the_window)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    script.expect(QStringLiteral("The doctor code NOSUCH of Surgeon 1 is not in the doctors' master file."), ui::Answer::Ok);
    frmEntryACR w;
    w.show();
    w.txtDays->setText(QStringLiteral("2"));
    w.geDoctors->setTextMatrix(2, 1, QStringLiteral("NOSUCH"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.geDoctors->TextMatrix(2, 1), QStringLiteral("NOSUCH"));
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE isClaimStored = 1")).isEmpty());
}

} // namespace
