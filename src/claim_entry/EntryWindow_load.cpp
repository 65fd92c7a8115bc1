// Opening a claim: the stored claim, or a new one from the hospital's records.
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

namespace {

QDateTime readDateTime(const QString &text)
{
    if (auto dt = db::date::fromMdyTime(text))
        return *dt;
    return {};
}

} // namespace

void EntryWindow::setDischargePickers(const QDateTime &date, const QDateTime &time)
{
    if (date.isValid())
        dtpDcr->setDate(date.date());
    if (time.isValid())
        dpDcrTime->setTime(time.time());
}

void EntryWindow::setVisitEnd(const QDateTime &began, const QDateTime &ended)
{
    // A visit is discharged when it ended, in every era, through the emergency room or not:
    // a picker left at midnight would send a discharge hours before the admission. A visit
    // with no end recorded (or one before its start) is discharged at the time it began; one
    // that ran past midnight ends on its own day.
    const bool recorded = ended.date() != db::date::zeroDate() && ended >= began;
    if (!recorded) {
        dpDcrTime->setTime(began.time());
        return;
    }
    if (ended.date() != began.date())
        dtpDcr->setDate(ended.date());
    dpDcrTime->setTime(ended.time());
}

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
        txtPatInfo[0]->setText(id);
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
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
    LoadStoredPatientInfo(outPatient);
    charges.LoadStoredCharges(*this);
    doctors.LoadStoredDoctors(*this);
}

void EntryWindow::loadFromRecords(bool outPatient) { LoadNewPatientInfo(outPatient); }

void EntryWindow::SetDatePickersEnabled(bool outPatient)
{
    namespace r = claim_record::rules;
    if (outPatient) {
        dtpAdm->setEnabled(true);
        dtpDcr->setEnabled(true);
        dpAdmTime->setEnabled(true);
        dpDcrTime->setEnabled(r::outPatientDischargeTimeEditable());
        return;
    }
    dtpAdm->setEnabled(false);
    dtpDcr->setEnabled(false);
    dpAdmTime->setEnabled(r::inPatientAdmissionTimeEditable());
    dpDcrTime->setEnabled(r::inPatientDischargeEditable());
    dtpDcr->setEnabled(r::inPatientDischargeEditable());
}

void EntryWindow::SetConfinementDays()
{
    // The saved days, where the window keeps them on the claim; else the calendar days.
    if (app::Settings().IsAllowEditPatientDays && m_layout.storesPatientDays) {
        const int saved = app::lookups::GetPatientDays(app::Db(), IDNum());
        if (saved >= 1) {
            txtDays->setText(QString::number(saved));
            return;
        }
    }
    txtDays->setText(QString::number(dtpAdm->date().daysTo(dtpDcr->date())));
}

void EntryWindow::LoadStoredPatientInfo(bool outPatient)
{
    db::Connection &c = app::Db();
    ClaimObject &b = *app::State().claims;
    txtPatInfo[0]->setText(b.IDNum);
    txtPatInfo[1]->setText(b.HospitalNumber);
    dtpAdm->setDate(b.AdmissionDate.date());
    const QString s = b.DischargeDate;
    if (!outPatient) {
        const QString r = app::lookups::GetDischargeDateRaw(c, IDNum());
        const QDateTime sValue = readDateTime(s);
        const bool earlier = !sValue.isValid() || sValue < b.AdmissionDate;
        const QDateTime now = QDateTime::currentDateTime();
        // The stored discharge and the hospital record's, compared as moments: the two
        // texts need not share a form.
        if (!r.isEmpty() && sValue.isValid() && sValue == readDateTime(r)) {
            setDischargePickers(sValue, sValue);
        } else if (earlier && r.isEmpty()) {
            setDischargePickers(now, now);
        } else if (earlier || !claim_record::rules::keepsStoredDischarge()) {
            if (r.isEmpty())
                setDischargePickers(sValue, sValue);
            else
                setDischargePickers(readDateTime(r), readDateTime(r));
        } else {
            setDischargePickers(sValue, sValue);
        }
        dpAdmTime->setTime(b.AdmissionDate.time());
    } else {
        dpAdmTime->setTime(b.AdmissionDate.time());
        if (db::text::time24(dpAdmTime->time()) == QLatin1String("12:00:00")) {
            const QString t = app::lookups::GetAdmissionDateTime(c, IDNum());
            if (!t.isEmpty())
                dpAdmTime->setTime(QTime::fromString(t, QStringLiteral("HH:mm:ss")));
        }
        if (s != db::date::sentinelText()) {
            setDischargePickers(readDateTime(s), {});
            const QTime t = QTime::fromString(b.DischargeTime, QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                dpDcrTime->setTime(t);
        } else {
            dtpDcr->setDate(b.AdmissionDate.date());
        }
    }
    SetConfinementDays();
    txtPatInfo[2]->setText(b.LastName);
    txtPatInfo[8]->setText(b.FirstName);
    txtPatInfo[9]->setText(b.MiddleName);
    txtPatInfo[3]->setText(b.Street);
    txtPatInfo[4]->setText(b.Barangay);
    txtPatInfo[5]->setText(b.ZipCode);
    txtPatInfo[6]->setText(b.Province);
    int type = 0;
    for (QChar ch : b.Member.MemberType) {
        if (!ch.isDigit())
            break;
        type = type * 10 + ch.digitValue();
    }
    if (!m_layout.keepsUnknownMemberType) {
        const int pos = type == 0 ? 0 : type - 1;
        if (pos < cmbType->count())
            cmbType->setCurrentIndex(pos);
    } else {
        showMemberType(type == 0 ? 1 : type);
    }
    (b.Sex == QLatin1String("F") ? optPatFemale : optPatMale)->setChecked(true);
    static const QStringList rel = {QString(), QStringLiteral("S"), QStringLiteral("C"),
                                    QStringLiteral("P")};
    if (const int i = rel.indexOf(b.Relationship); i >= 0)
        optRel[size_t(i)]->setChecked(true);
    if (outPatient)
        fraCondition->setEnabled(true);
    optCondition[b.Condition == QLatin1String("D") ? 0 : 1]->setChecked(true);
    static const QStringList cases = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    if (const int i = cases.indexOf(b.CaseType); i >= 0)
        optCase[size_t(i)]->setChecked(true);
    (b.IsPTB ? optPTBYes : optPTBNo)->setChecked(true);
    txtPatInfo[7]->setText(b.Age);

    clsMember &m = b.Member;
    const bool found = !m.MemberNumber.isEmpty() && m.Load(c, m.MemberNumber);
    member.loadMemberBoxes(*this, found, false, false);

    diagnosis.txtAdmDx.setText(b.Diagnosis.AdmittingDiagnosis);
    if (!outPatient && diagnosis.txtAdmDx.text().trimmed().isEmpty())
        diagnosis.txtAdmDx.setText(app::lookups::GetAdmittingDiagnosis(c, IDNum()));
    const colFinalDiagnoses &dx = b.Diagnosis.FinalDiagnoses;
    m_keptDiagnoses.clear();
    if (outPatient && dx.Count() < 1) {
        GetPatientHistory();
    } else if (outPatient && m_layout.outPatientLinesShown > 0) {
        // A visit's first lines are shown; the others are kept as stored and saved again
        // with the claim.
        const auto details = claim_record::diagnosisDetailsOfClaim(c, txtPatInfo[0]->text());
        for (int i = 1; i <= dx.Count(); ++i) {
            const clsFinalDiagnosisLine &l = dx.Item(i);
            if (i <= m_layout.outPatientLinesShown) {
                diagnosis.geDx.setTextMatrix(i, 1, l.Diagnosis);
                diagnosis.geDx.setTextMatrix(i, 2, l.ICDCode);
                continue;
            }
            const claim_record::DiagnosisDetails d = details.value(l.DiagID);
            m_keptDiagnoses.insert(i, {l.Diagnosis, l.ICDCode, d.rvsCode, d.relatedOperation,
                                       d.dateOfOperation, d.laterality});
        }
    } else {
        // Every stored line is shown, also an out-patient visit's lines after the fifth,
        // so that a later save writes them back as they were. Their details come in one read.
        const auto details = claim_record::diagnosisDetailsOfClaim(c, txtPatInfo[0]->text());
        // The records' diagnoses first, the stored lines over them.
        if (!outPatient && m_layout.historyUnderStoredLines &&
            claim_record::rules::showsHistoryUnderStoredDiagnoses())
            GetPatientHistory();
        for (int i = 1; i <= dx.Count(); ++i) {
            // A grid that does not grow shows its lines; its store keeps the others as stored.
            if (i >= diagnosis.geDx.Rows() && !m_layout.diagnosisGridGrows)
                break;
            if (i >= diagnosis.geDx.Rows())
                diagnosis.geDx.setRows(i + 1);
            const clsFinalDiagnosisLine &l = dx.Item(i);
            diagnosis.geDx.setTextMatrix(i, 1, l.Diagnosis);
            diagnosis.geDx.setTextMatrix(i, 2, l.ICDCode);
            const auto d = details.constFind(l.DiagID);
            if (d != details.cend())
                diagnosis.showDiagnosisDetails(i, *d);
        }
    }
    if (app::Settings().isAllowCashMeds)
        chkCashMeds->setChecked(app::lookups::IsCashMeds(c, IDNum()));
}

void EntryWindow::showMemberType(int type)
{
    m_keptMemberType = 0;
    if (type >= 1 && type <= cmbType->count()) {
        cmbType->setCurrentIndex(type - 1);
        return;
    }
    // A type the list lacks is not replaced by another: nothing is chosen and the claim
    // keeps it unless the clerk chooses one.
    cmbType->setCurrentIndex(-1);
    m_keptMemberType = type;
    LoadNotes << QStringLiteral("The claim's member type %1 is not in the member-type list; it "
                                "is kept as stored unless you choose another.")
                     .arg(type);
}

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

void EntryWindow::LoadNewPatientInfo(bool outPatient)
{
    db::Connection &c = app::Db();
    clsPatient &p = *app::State().patient;
    clsPatientRecord &rec = outPatient ? static_cast<clsPatientRecord &>(p.OutPatient())
                                       : static_cast<clsPatientRecord &>(p.Admission());
    txtPatInfo[0]->setText(rec.IDNumber);
    txtPatInfo[1]->setText(rec.HospitalNumber);
    dtpAdm->setDate(rec.AdmissionDate.date());
    dpAdmTime->setTime(rec.AdmissionDate.time());
    if (!outPatient) {
        const QString raw = app::lookups::GetDischargeDateRaw(c, IDNum());
        const QDateTime dcr = raw.isEmpty() ? QDateTime::currentDateTime() : readDateTime(raw);
        setDischargePickers(dcr, dcr);
        dtpDcr->setEnabled(false);
        txtDays->setText(QString::number(dtpAdm->date().daysTo(dtpDcr->date())));
    } else {
        dtpDcr->setDate(rec.AdmissionDate.date());
        dtpDcr->setEnabled(false);
        setVisitEnd(rec.AdmissionDate, rec.DischargeDate);
    }
    const clsPatientInfo &pi = rec.Patient;
    txtPatInfo[2]->setText(pi.LastName);
    txtPatInfo[8]->setText(pi.FirstName);
    txtPatInfo[9]->setText(pi.MiddleName);
    txtPatInfo[3]->setText(pi.Address.HouseStreet);
    txtPatInfo[4]->setText(pi.Address.Barangay);
    txtPatInfo[5]->setText(pi.Address.ZipCode);
    txtPatInfo[6]->setText(pi.Address.Province);
    (pi.Sex == QLatin1String("F") ? optPatFemale : optPatMale)->setChecked(true);
    for (QRadioButton *b : optRel) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    if (outPatient) {
        fraCondition->setEnabled(false);
        optCondition[0]->setChecked(true);
    } else {
        optCondition[p.Admission().Condition == QLatin1String("4") ? 1 : 0]->setChecked(true);
    }
    static const QStringList cases = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    if (const int i = cases.indexOf(GetCaseType()); i >= 0)
        optCase[size_t(i)]->setChecked(true);
    // The case-rate computation writes "Y" for Yes; a claim without a computed row starts
    // at No. The standard generation's computation kept the answer the other way round: its
    // "N" opens as Yes.
    // The oldest generation's computation kept it plainly: "N" is No, anything else Yes.
    if (m_layout.ptbAnswer == PtbAnswer::YesUnlessN) {
        (strPTB == QLatin1String("N") ? optPTBNo : optPTBYes)->setChecked(true);
    } else {
        const QString yes =
            m_layout.ptbAnswer == PtbAnswer::YesIfY ? QStringLiteral("Y") : QStringLiteral("N");
        (strPTB == yes ? optPTBYes : optPTBNo)->setChecked(true);
    }
    txtPatInfo[7]->setText(QString::number(pi.Age));
    if (!m_layout.keepsUnknownMemberType) {
        const int type = app::lookups::GetAdmissionMemberType(c, IDNum()) - 1;
        if (type >= 0 && type < cmbType->count())
            cmbType->setCurrentIndex(type);
    } else {
        showMemberType(app::lookups::GetAdmissionMemberType(c, IDNum()));
    }
    clsMember &m = app::State().claims->Member;
    const bool found = !pi.SSSGSIS.isEmpty() && m.Load(c, pi.SSSGSIS);
    member.loadMemberBoxes(*this, found, outPatient, true);
    diagnosis.txtAdmDx.setText(outPatient ? QString() : p.Admission().History.AdmittingDiagnosis);
    GetPatientHistory();
    if (m_layout.hemodialysisDiagnosis &&
        app::lookups::IsHemodialysisPatient(c, IDNum().trimmed())) {
        diagnosis.geDx.setTextMatrix(1, 1, QStringLiteral("ESRD ON HD"));
        diagnosis.geDx.setTextMatrix(1, 2, QStringLiteral("N-18.0"));
        diagnosis.txtAdmDx.setText(QStringLiteral("ESRD ON HD"));
    }
    charges.LoadComputedCharges(*this);
    if (app::lookups::LoadPatientRelationship(c, IDNum().trimmed(), QString())) {
        static const QStringList letters = {QStringLiteral("S"), QStringLiteral("C"),
                                            QStringLiteral("P")};
        const int i = letters.indexOf(app::lookups::Results().PatientRelationship);
        optRel[size_t(i + 1)]->setChecked(true);
    }
    GetRVSInfo(false);
    LoadListedDoctors(outPatient, false);
}

void EntryWindow::LoadDoctorInfo() { LoadListedDoctors(false, true); }

void EntryWindow::LoadListedDoctors(bool outPatient, bool fromOrder)
{
    db::Connection &c = app::Db();
    const QVector<claim_record::ListedDoctor> list = claim_record::listActualDoctors(c, IDNum());
    clsDoctorMaster *master = app::State().doctorMaster;
    if (list.isEmpty()) {
        if (outPatient || fromOrder)
            return;
        const clsAdmission &adm = app::State().patient->Admission();
        if (adm.AttendingDoctor1.code.isEmpty())
            return;
        doctors.geDoctors.setTextMatrix(1, 1, adm.AttendingDoctor1.code);
        doctors.geDoctors.setTextMatrix(1, 2, adm.AttendingDoctor1.CompleteName);
        const QString code = doctors.geDoctors.TextMatrix(1, 1);
        doctors.geDoctors.setTextMatrix(
            1, 5, db::text::plain(app::lookups::GetDoctorPF(c, IDNum(), code, 1)));
        doctors.geDoctors.setTextMatrix(
            1, 3,
            db::text::plain(doctors.geDoctors.amountAt(1, 4) + doctors.geDoctors.amountAt(1, 5)));
        if (claim_record::rules::splitsDiagnosisCodes()) {
            const QDate end =
                adm.DischargeDate.date() == db::date::zeroDate()
                    ? QDate::currentDate()
                    : readDateTime(app::lookups::GetDischargeDateRaw(c, IDNum())).date();
            doctors.geDoctors.setTextMatrix(1, 6,
                                            db::date::toMdy(adm.AdmissionDate.date()) +
                                                QStringLiteral("-") + db::date::toMdy(end));
        } else {
            doctors.geDoctors.setTextMatrix(1, 6, QStringLiteral("Daily Visit"));
        }
        return;
    }
    // The doctor master's rows of the listed doctors, in one read.
    QStringList codes;
    for (const claim_record::ListedDoctor &d : list)
        codes << d.doctorId;
    const QHash<QString, clsDoctorMaster::Doctor> known =
        master ? master->LoadMany(codes) : QHash<QString, clsDoctorMaster::Doctor>();
    // Every listed doctor's fees, in one read.
    const auto fees = app::lookups::GetDoctorFees(c, IDNum());
    int counters[4] = {1, 1, 1, 1};
    int unplaced = 0;
    for (const claim_record::ListedDoctor &d : list) {
        const DoctorRole role = listedDoctorRole(d.docType, outPatient);
        int &counter = counters[int(role)];
        const std::optional<int> row = listedDoctorRow(d.docType, outPatient, counter);
        ++counter;
        // A doctor no rule places is left out; it never lands on another doctor's row.
        if (!row) {
            ++unplaced;
            continue;
        }
        const auto doctor = known.constFind(d.doctorId.trimmed().toUpper());
        if (doctor == known.cend())
            continue;
        const int r = *row;
        doctors.fillListedDoctorRow(fees, r, doctor->DocCode, doctor->DocName);
        if (!outPatient && isPhysicianRow(r) && doctors.geDoctors.TextMatrix(r, 6).isEmpty()) {
            const QString dates = db::date::toMdy(dtpAdm->date()) + QStringLiteral("-") +
                                  db::date::toMdy(dtpDcr->date());
            doctors.geDoctors.setTextMatrix(
                r, 6, r == 1 ? QStringLiteral("DAILY VISIT ") + dates : dates);
        }
    }
    if (unplaced > 0)
        LoadNotes
            << QStringLiteral(
                   "%1 doctor(s) of the admission's doctor list have no row of their own in the "
                   "doctors grid and were left out; set their order with the doctor order command.")
                   .arg(unplaced);
}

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
