// Opening a claim: the stored claim, or a new one from the hospital's records (the patient
// frame and the pages load their own parts).
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/patient/clsPatient.h"

#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include <cmath>

using claim_record::DoctorRole;

using entry_pages::readDateTime;

void EntryWindow::LoadInfo(const QString &idNum)
{
    charges.SetChargesTotalLabel(*this);
    const bool outPatient = idNum.trimmed().endsWith(QLatin1Char('B'));
    enableDatePickers(outPatient);
    db::Connection &c = app::Db();
    clsBenevant *claims = app::State().claims;
    QString id = IDNum();
    StoredClaimFound = claims && claims->LoadClaim(c, id);
    if (StoredClaimFound) {
        loadStoredClaim(outPatient);
        return;
    }
    // A claim the records do not know is entered by hand under the number it was opened
    // for, never stored under an empty one.
    if (m_layout.newClaimKeepsNumber)
        patientFrame.txtPatInfo[0]->setText(id);
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
    if (m_layout.recordsInTurn) {
        patient->Admission().OpenAdmission(id);
        if (patient->Admission().Found)
            loadFromRecords(false);
        else if (patient->OutPatient().OpenOutPatient(id))
            loadFromRecords(true);
        return;
    }
    bool found = false;
    if (outPatient) {
        found = patient->OutPatient().OpenOutPatient(id);
    } else {
        patient->Admission().OpenAdmission(id);
        found = patient->Admission().Found;
    }
    if (found)
        loadFromRecords(outPatient);
}

void EntryWindow::loadStoredClaim(bool outPatient)
{
    member.LoadStoredPatientInfo(*this, outPatient);
    charges.LoadStoredCharges(*this);
    doctors.LoadStoredDoctors(*this);
}

void EntryWindow::loadFromRecords(bool outPatient) { member.LoadNewPatientInfo(*this, outPatient); }

QString EntryWindow::GetCaseType()
{
    const auto row = claim_record::readCaseType(app::Db(), IDNum());
    QString caseType;
    if (row) {
        caseType = row->caseType;
        strPTB = row->isPTB;
    }
    return caseType.isEmpty() ? QStringLiteral("O") : caseType;
}

void EntryWindow::LoadDoctorInfo() { doctors.LoadListedDoctors(*this, false, true); }

DoctorRole EntryWindow::listedDoctorRole(const QString &docType, bool outPatient) const
{
    return outPatient ? claim_record::outPatientRoleOfCode(docType)
                      : claim_record::roleOfCode(docType);
}

std::optional<int> EntryWindow::listedDoctorRow(const QString &docType, bool outPatient,
                                                int counter) const
{
    return outPatient ? claim_record::listedOutPatientDoctorRow(docType, counter)
                      : claim_record::listedDoctorRow(docType, counter);
}

bool EntryWindow::isPhysicianRow(int r) const { return r == 1 || r == 5 || r == 9 || r == 13; }
