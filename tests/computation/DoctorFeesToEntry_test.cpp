// The joint between the case-rate computation and the case-rate entry: the doctor's fees the
// computation granted are what the entry shows for a claim not stored yet, what its save
// stores, and what the electronic claim's doctor rows send.

#include "ComputationWindowTest.h"

#include "claim_entry/frmEntryACR.h"

#include "platform/db/Money.h"
#include "platform/ui/BoundGrid.h"

#include <QLineEdit>

using db::Money;

TEST_F(ComputationWindowTest, the_entry_shows_and_stores_the_doctors_fees_the_computation_granted)
{
    const QString id = newAdmission();
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"), {id});
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    const Money granted = *Money::parse(QStringLiteral("2700.00"));

    // 1. The computation: the attending physician granted 2,700.00 of 2,700.00, then saved.
    uitest::PromptScript computing;
    open(id, [&](frmMedComputationACR &w) {
        uitest::onNextWindow<frmLookUp>([](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("Urinary"));
            Q_EMIT uitest::find<ui::BoundGrid>(&p, QStringLiteral("flxPackage"))->Click(1, 1);
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(0)"));
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        w.geDoctor->setTextMatrix(1, 2, QStringLiteral("2700.00"));
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("2700.00"));
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("P"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    const db::ResultSet line = conn().query(
        QStringLiteral("SELECT DocType, ActualPF, BenevantPF FROM Benevant.tbMedActualDoctor "
                       "WHERE IDNum = ? AND DoctorID = ?"),
        {id, doctor});
    ASSERT_EQ(line.rowCount(), 1) << computing.shownTexts().join(' ').toStdString();
    ASSERT_EQ(line.money(QStringLiteral("ActualPF")), granted);
    ASSERT_EQ(line.money(QStringLiteral("BenevantPF")), granted);

    // 2. The entry of the claim not stored yet: Physician 1 shows what was granted, the
    // patient's share their difference; the save stores it as the claim's one doctor line.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ?"), {id});
    // The entry reaches the patient records and the ICD-10 search, as at start-up.
    app::AppState &s = app::State();
    s.patient = std::make_unique<clsPatient>();
    QString cs = s.login->ConnectionString();
    s.patient->OpenConnection(cs);
    s.icdSearch = std::make_unique<ICDCodeSearch>();
    s.CurrentIDNum = id;
    {
        uitest::PromptScript entering;
        frmEntryACR w;
        w.show();
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 1), doctor);
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 3), QStringLiteral("2700.00"));
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 4), QStringLiteral("2700.00"));
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 5), QStringLiteral("0.00"));
        uitest::click(&w, QStringLiteral("optRel(0)"));
        uitest::type(w.member.txtMemNumber, QStringLiteral("190512345678"));
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("URINARY TRACT INFECTION"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(
            conn()
                .query(QStringLiteral("SELECT 1 FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id})
                .rowCount(),
            1)
            << entering.shownTexts().join(' ').toStdString();
    }
    const db::ResultSet stored = conn().query(
        QStringLiteral("SELECT DocCode, ActualPF, BenevantPF, PatientPF FROM Benevant.tbMedDoctors "
                       "WHERE IDNum = ? ORDER BY DocType, LineNo"),
        {id});
    ASSERT_EQ(stored.rowCount(), 1) << "a line without a doctor is not stored";
    EXPECT_EQ(stored.text(QStringLiteral("DocCode")), doctor);
    EXPECT_EQ(stored.money(QStringLiteral("ActualPF")), granted);
    EXPECT_EQ(stored.money(QStringLiteral("BenevantPF")), granted);
    EXPECT_EQ(stored.money(QStringLiteral("PatientPF")), Money());

    // 3. The electronic claim: one professional, the claim's doctor.
    const db::ResultSet professionals = conn().callQuery(
        QStringLiteral("Benevant..MedicRep_PatientXML_Multiple"), {id, QStringLiteral("3")});
    ASSERT_EQ(professionals.rowCount(), 1);
    EXPECT_FALSE(professionals.text(QStringLiteral("Doctorlastname")).isEmpty());
    EXPECT_EQ(professionals.text(QStringLiteral("WithCoPay")), QStringLiteral("N"));
}
