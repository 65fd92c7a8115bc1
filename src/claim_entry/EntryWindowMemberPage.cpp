// The member page's own work: its look-ups and pick lists, and the load of the patient and
// the member of a stored claim or of the admission's records.
#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "claim_entry/EntryDialogsDb.h"
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"
#include "claim_entry/EntryWindowPages.h"
#include "claim_entry/OnlineCheckWait.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "claim_entry/record/OnlineCheck.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/membercheck/clsMemberCheck.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/zipcodes/clsZipCodes.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/UserSettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace entry_pages {

using claim_record::DoctorRole;

void MemberPage::memberFill(EntryWindow &w)
{
    loadMemberBoxes(w, true, false, false);
    if (const auto place = w.zipLocation(txtMember[3]->text()))
        txtMember[4]->setText(*place);
}

void MemberPage::txtMemNumber_Validate(EntryWindow &w)
{
    clsBenevant *claims = app::State().claims;
    if (!claims)
        return;
    if (claims->Member.Load(app::Db(), txtMemNumber->text())) {
        memberFill(w);
        txtEmplrNumber->setFocus();
        w.ReturnToEmplrNumber = true;
        return;
    }
    dtpBday->setFocus();
    // A member not found is not the patient's: what the boxes held of another goes, unless
    // the patient is the
    if (!w.patientFrame.optRel[0]->isChecked())
        for (int i = 0; i <= 4; ++i)
            txtMember[size_t(i)]->clear();
}

void MemberPage::cmdMemberList_Click(EntryWindow &w)
{
    const clsBenevantType *types = app::State().memberTypes;
    const int position = w.patientFrame.cmbType->currentIndex() + 1;
    const QString typeId = types && position >= 1 && position <= types->MemberTypes().Count()
                               ? QString::number(types->MemberTypes().Item(position).TypeID)
                               : QString::number(position);
    const QString chosen =
        pick(&w, QStringLiteral("clsMemberList"), QStringLiteral("Member List"),
             QStringLiteral("MemberNumber"),
             {{QStringLiteral("Filter"), QString()}, {QStringLiteral("TypeID"), typeId}});
    if (chosen.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    clsBenevant *claims = app::State().claims;
    if (claims && claims->Member.Load(app::Db(), chosen)) {
        memberFill(w);
        // The focus may go back to the employer number, as a found number sends it.
        if (w.m_layout.memberPickReturnsToEmployer)
            w.ReturnToEmplrNumber = true;
    }
}

void MemberPage::txtEmplrNumber_Enter(EntryWindow &w)
{
    w.ReturnToEmployerName = true;
    if (txtEmplrNumber->text().isEmpty())
        return;
    if (const auto e = claim_record::employerNameAndAddress(app::Db(), txtEmplrNumber->text())) {
        txtMember[5]->setText(e->first);
        txtMember[6]->setText(e->second);
        txtMember[6]->setFocus();
    } else {
        txtMember[5]->clear();
        txtMember[6]->clear();
        txtMember[5]->setFocus();
    }
}

void MemberPage::cmdEmployerList_Click(EntryWindow &w)
{
    const QString chosen =
        pick(&w, QStringLiteral("clsEmployerList"), QStringLiteral("Employer List"),
             QStringLiteral("EmployerNumber"), {});
    if (chosen.isEmpty()) {
        cmdEmployerList->setFocus();
        return;
    }
    if (const auto e = claim_record::employerNameAndAddress(app::Db(), chosen)) {
        txtEmplrNumber->setText(chosen);
        txtMember[5]->setText(e->first);
        txtMember[6]->setText(e->second);
    }
}

void MemberPage::cmdMemFindZip_Click(EntryWindow &w)
{
    const QString chosen = w.chooseZipCode(QString());
    if (chosen.isEmpty())
        return;
    txtMember[3]->setText(chosen);
    if (const auto place = w.zipLocation(chosen))
        txtMember[4]->setText(*place);
}

void MemberPage::txtMember3_Enter(EntryWindow &w)
{
    if (const auto place = w.zipLocation(txtMember[3]->text()))
        txtMember[4]->setText(*place);
    else
        cmdMemFindZip_Click(w);
    txtEmplrNumber->setFocus();
    w.ReturnToEmplrNumber = true;
}

void MemberPage::txtMember3_Change(EntryWindow &w)
{
    if (const auto place = w.zipLocation(txtMember[3]->text()))
        txtMember[4]->setText(*place);
    if (txtMember[3]->text().isEmpty())
        txtMember[4]->clear();
}

void MemberPage::captionTransmittalFrame(EntryWindow &w)
{
    if (claim_record::rules::usesTransmittalCategory())
        captionTransmittalCategory(w, w.patientFrame.cmbType->currentText().trimmed());
}

void MemberPage::LoadStoredPatientInfo(EntryWindow &w, bool outPatient)
{
    db::Connection &c = app::Db();
    ClaimObject &b = *app::State().claims;
    w.patientFrame.txtPatInfo[0]->setText(b.IDNum);
    w.patientFrame.txtPatInfo[1]->setText(b.HospitalNumber);
    w.patientFrame.dtpAdm->setDate(b.AdmissionDate.date());
    const QString s = b.DischargeDate;
    if (!outPatient) {
        const QString r = app::lookups::GetDischargeDateRaw(c, w.IDNum());
        const QDateTime sValue = readDateTime(s);
        const bool earlier = !sValue.isValid() || sValue < b.AdmissionDate;
        const QDateTime now = QDateTime::currentDateTime();
        // The stored discharge and the hospital record's, compared as moments: the two
        // texts need not share a form.
        if (!r.isEmpty() && sValue.isValid() && sValue == readDateTime(r)) {
            w.patientFrame.setDischargePickers(sValue, sValue);
        } else if (earlier && r.isEmpty()) {
            w.patientFrame.setDischargePickers(now, now);
        } else if (earlier || !claim_record::rules::keepsStoredDischarge()) {
            if (r.isEmpty())
                w.patientFrame.setDischargePickers(sValue, sValue);
            else
                w.patientFrame.setDischargePickers(readDateTime(r), readDateTime(r));
        } else {
            w.patientFrame.setDischargePickers(sValue, sValue);
        }
        w.patientFrame.dpAdmTime->setTime(b.AdmissionDate.time());
    } else {
        w.patientFrame.dpAdmTime->setTime(b.AdmissionDate.time());
        if (db::text::time24(w.patientFrame.dpAdmTime->time()) == QLatin1String("12:00:00")) {
            const QString t = app::lookups::GetAdmissionDateTime(c, w.IDNum());
            if (!t.isEmpty())
                w.patientFrame.dpAdmTime->setTime(QTime::fromString(t, QStringLiteral("HH:mm:ss")));
        }
        if (s != db::date::sentinelText()) {
            w.patientFrame.setDischargePickers(readDateTime(s), {});
            const QTime t = QTime::fromString(b.DischargeTime, QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                w.patientFrame.dpDcrTime->setTime(t);
        } else {
            w.patientFrame.dtpDcr->setDate(b.AdmissionDate.date());
        }
    }
    w.patientFrame.SetConfinementDays(w);
    w.patientFrame.txtPatInfo[2]->setText(b.LastName);
    w.patientFrame.txtPatInfo[8]->setText(b.FirstName);
    w.patientFrame.txtPatInfo[9]->setText(b.MiddleName);
    w.patientFrame.txtPatInfo[3]->setText(b.Street);
    w.patientFrame.txtPatInfo[4]->setText(b.Barangay);
    w.patientFrame.txtPatInfo[5]->setText(b.ZipCode);
    w.patientFrame.txtPatInfo[6]->setText(b.Province);
    int type = 0;
    for (QChar ch : b.Member.MemberType) {
        if (!ch.isDigit())
            break;
        type = type * 10 + ch.digitValue();
    }
    if (!w.m_layout.keepsUnknownMemberType) {
        const int pos = type == 0 ? 0 : type - 1;
        if (pos < w.patientFrame.cmbType->count())
            w.patientFrame.cmbType->setCurrentIndex(pos);
    } else {
        showMemberType(w, type == 0 ? 1 : type);
    }
    (b.Sex == QLatin1String("F") ? w.patientFrame.optPatFemale : w.patientFrame.optPatMale)
        ->setChecked(true);
    static const QStringList rel = {QString(), QStringLiteral("S"), QStringLiteral("C"),
                                    QStringLiteral("P")};
    if (const int i = rel.indexOf(b.Relationship); i >= 0)
        w.patientFrame.optRel[size_t(i)]->setChecked(true);
    if (outPatient)
        w.patientFrame.fraCondition->setEnabled(true);
    w.patientFrame.optCondition[b.Condition == QLatin1String("D") ? 0 : 1]->setChecked(true);
    static const QStringList cases = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    if (const int i = cases.indexOf(b.CaseType); i >= 0)
        w.patientFrame.optCase[size_t(i)]->setChecked(true);
    (b.IsPTB ? w.patientFrame.optPTBYes : w.patientFrame.optPTBNo)->setChecked(true);
    w.patientFrame.txtPatInfo[7]->setText(b.Age);

    clsMember &m = b.Member;
    const bool found = !m.MemberNumber.isEmpty() && m.Load(c, m.MemberNumber);
    loadMemberBoxes(w, found, false, false);

    w.diagnosis.txtAdmDx.setText(b.Diagnosis.AdmittingDiagnosis);
    if (!outPatient && w.diagnosis.txtAdmDx.text().trimmed().isEmpty())
        w.diagnosis.txtAdmDx.setText(app::lookups::GetAdmittingDiagnosis(c, w.IDNum()));
    const colFinalDiagnoses &dx = b.Diagnosis.FinalDiagnoses;
    w.m_keptDiagnoses.clear();
    if (outPatient && dx.Count() < 1) {
        w.diagnosis.GetPatientHistory(w);
    } else if (outPatient && w.m_layout.outPatientLinesShown > 0) {
        // A visit's first lines are shown; the others are kept as stored and saved again
        // with the claim.
        const auto details =
            claim_record::diagnosisDetailsOfClaim(c, w.patientFrame.txtPatInfo[0]->text());
        for (int i = 1; i <= dx.Count(); ++i) {
            const clsFinalDiagnosisLine &l = dx.Item(i);
            if (i <= w.m_layout.outPatientLinesShown) {
                w.diagnosis.geDx.setTextMatrix(i, 1, l.Diagnosis);
                w.diagnosis.geDx.setTextMatrix(i, 2, l.ICDCode);
                continue;
            }
            const claim_record::DiagnosisDetails d = details.value(l.DiagID);
            w.m_keptDiagnoses.insert(i, {l.Diagnosis, l.ICDCode, d.rvsCode, d.relatedOperation,
                                         d.dateOfOperation, d.laterality});
        }
    } else {
        // Every stored line is shown, also an out-patient visit's lines after the fifth,
        // so that a later save writes them back as they were. Their details come in one read.
        const auto details =
            claim_record::diagnosisDetailsOfClaim(c, w.patientFrame.txtPatInfo[0]->text());
        // The records' diagnoses first, the stored lines over them.
        if (!outPatient && w.m_layout.historyUnderStoredLines &&
            claim_record::rules::showsHistoryUnderStoredDiagnoses())
            w.diagnosis.GetPatientHistory(w);
        for (int i = 1; i <= dx.Count(); ++i) {
            // A grid that does not grow shows its lines; its store keeps the others as stored.
            if (i >= w.diagnosis.geDx.Rows() && !w.m_layout.diagnosisGridGrows)
                break;
            if (i >= w.diagnosis.geDx.Rows())
                w.diagnosis.geDx.setRows(i + 1);
            const clsFinalDiagnosisLine &l = dx.Item(i);
            w.diagnosis.geDx.setTextMatrix(i, 1, l.Diagnosis);
            w.diagnosis.geDx.setTextMatrix(i, 2, l.ICDCode);
            const auto d = details.constFind(l.DiagID);
            if (d != details.cend())
                w.diagnosis.showDiagnosisDetails(i, *d);
        }
    }
    if (app::Settings().isAllowCashMeds)
        w.patientFrame.chkCashMeds->setChecked(app::lookups::IsCashMeds(c, w.IDNum()));
}

void MemberPage::LoadNewPatientInfo(EntryWindow &w, bool outPatient)
{
    db::Connection &c = app::Db();
    clsPatient &p = *app::State().patient;
    clsPatientRecord &rec = outPatient ? static_cast<clsPatientRecord &>(p.OutPatient())
                                       : static_cast<clsPatientRecord &>(p.Admission());
    w.patientFrame.txtPatInfo[0]->setText(rec.IDNumber);
    w.patientFrame.txtPatInfo[1]->setText(rec.HospitalNumber);
    w.patientFrame.dtpAdm->setDate(rec.AdmissionDate.date());
    w.patientFrame.dpAdmTime->setTime(rec.AdmissionDate.time());
    if (!outPatient) {
        const QString raw = app::lookups::GetDischargeDateRaw(c, w.IDNum());
        const QDateTime dcr = raw.isEmpty() ? QDateTime::currentDateTime() : readDateTime(raw);
        w.patientFrame.setDischargePickers(dcr, dcr);
        w.patientFrame.dtpDcr->setEnabled(false);
        w.patientFrame.txtDays->setText(
            QString::number(w.patientFrame.dtpAdm->date().daysTo(w.patientFrame.dtpDcr->date())));
    } else {
        w.patientFrame.dtpDcr->setDate(rec.AdmissionDate.date());
        w.patientFrame.dtpDcr->setEnabled(false);
        w.patientFrame.setVisitEnd(rec.AdmissionDate, rec.DischargeDate);
    }
    const clsPatientInfo &pi = rec.Patient;
    w.patientFrame.txtPatInfo[2]->setText(pi.LastName);
    w.patientFrame.txtPatInfo[8]->setText(pi.FirstName);
    w.patientFrame.txtPatInfo[9]->setText(pi.MiddleName);
    w.patientFrame.txtPatInfo[3]->setText(pi.Address.HouseStreet);
    w.patientFrame.txtPatInfo[4]->setText(pi.Address.Barangay);
    w.patientFrame.txtPatInfo[5]->setText(pi.Address.ZipCode);
    w.patientFrame.txtPatInfo[6]->setText(pi.Address.Province);
    (pi.Sex == QLatin1String("F") ? w.patientFrame.optPatFemale : w.patientFrame.optPatMale)
        ->setChecked(true);
    for (QRadioButton *b : w.patientFrame.optRel) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    if (outPatient) {
        w.patientFrame.fraCondition->setEnabled(false);
        w.patientFrame.optCondition[0]->setChecked(true);
    } else {
        w.patientFrame.optCondition[p.Admission().Condition == QLatin1String("4") ? 1 : 0]
            ->setChecked(true);
    }
    static const QStringList cases = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    if (const int i = cases.indexOf(w.GetCaseType()); i >= 0)
        w.patientFrame.optCase[size_t(i)]->setChecked(true);
    // The case-rate computation writes "Y" for Yes; a claim without a computed row starts
    // at No. The standard generation's computation kept the answer the other way round: its
    // "N" opens as Yes.
    // The oldest generation's computation kept it plainly: "N" is No, anything else Yes.
    if (w.m_layout.ptbAnswer == EntryWindow::PtbAnswer::YesUnlessN) {
        (w.strPTB == QLatin1String("N") ? w.patientFrame.optPTBNo : w.patientFrame.optPTBYes)
            ->setChecked(true);
    } else {
        const QString yes = w.m_layout.ptbAnswer == EntryWindow::PtbAnswer::YesIfY
                                ? QStringLiteral("Y")
                                : QStringLiteral("N");
        (w.strPTB == yes ? w.patientFrame.optPTBYes : w.patientFrame.optPTBNo)->setChecked(true);
    }
    w.patientFrame.txtPatInfo[7]->setText(QString::number(pi.Age));
    if (!w.m_layout.keepsUnknownMemberType) {
        const int type = app::lookups::GetAdmissionMemberType(c, w.IDNum()) - 1;
        if (type >= 0 && type < w.patientFrame.cmbType->count())
            w.patientFrame.cmbType->setCurrentIndex(type);
    } else {
        showMemberType(w, app::lookups::GetAdmissionMemberType(c, w.IDNum()));
    }
    clsMember &m = app::State().claims->Member;
    const bool found = !pi.SSSGSIS.isEmpty() && m.Load(c, pi.SSSGSIS);
    loadMemberBoxes(w, found, outPatient, true);
    w.diagnosis.txtAdmDx.setText(outPatient ? QString() : p.Admission().History.AdmittingDiagnosis);
    w.diagnosis.GetPatientHistory(w);
    if (w.m_layout.hemodialysisDiagnosis &&
        app::lookups::IsHemodialysisPatient(c, w.IDNum().trimmed())) {
        w.diagnosis.geDx.setTextMatrix(1, 1, QStringLiteral("ESRD ON HD"));
        w.diagnosis.geDx.setTextMatrix(1, 2, QStringLiteral("N-18.0"));
        w.diagnosis.txtAdmDx.setText(QStringLiteral("ESRD ON HD"));
    }
    w.charges.LoadComputedCharges(w);
    if (app::lookups::LoadPatientRelationship(c, w.IDNum().trimmed(), QString())) {
        static const QStringList letters = {QStringLiteral("S"), QStringLiteral("C"),
                                            QStringLiteral("P")};
        const int i = letters.indexOf(app::lookups::Results().PatientRelationship);
        w.patientFrame.optRel[size_t(i + 1)]->setChecked(true);
    }
    w.diagnosis.GetRVSInfo(w, false);
    w.doctors.LoadListedDoctors(w, outPatient, false);
}

void MemberPage::showMemberType(EntryWindow &w, int type)
{
    w.m_keptMemberType = 0;
    if (type >= 1 && type <= w.patientFrame.cmbType->count()) {
        w.patientFrame.cmbType->setCurrentIndex(type - 1);
        return;
    }
    // A type the list lacks is not replaced by another: nothing is chosen and the claim
    // keeps it unless the clerk chooses one.
    w.patientFrame.cmbType->setCurrentIndex(-1);
    w.m_keptMemberType = type;
    w.LoadNotes << QStringLiteral("The claim's member type %1 is not in the member-type list; it "
                                  "is kept as stored unless you choose another.")
                       .arg(type);
}

void MemberPage::optRel0_Click(EntryWindow &w)
{
    const std::pair<int, int> copies[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (auto [m, patient] : copies)
        if (txtMember[size_t(m)]->text().isEmpty())
            txtMember[size_t(m)]->setText(w.patientFrame.txtPatInfo[size_t(patient)]->text());
}

void MemberPage::optRel0_Chosen(EntryWindow &w)
{
    // The clerk says the member is the patient: a birth date not yet given is the patient's.
    if (w.m_layout.firstRelationshipGivesBirthDate && w.patientFrame.optRel[0]->isChecked() &&
        dtpBday->date() <= db::date::sentinel1900())
        if (const auto born = db::date::fromMdy(app::lookups::GetBirthDate(
                app::Db(), w.patientFrame.txtPatInfo[1]->text().trimmed())))
            dtpBday->setDate(*born);
}

void MemberPage::LoadAdmBenevantType(EntryWindow &w)
{
    if (const auto t = claim_record::admBenevantType(app::Db(), w.IDNum())) {
        txtMedCode->setText(t->first);
        txtMedDescription->setText(t->second);
    } else {
        txtMedCode->clear();
        txtMedDescription->clear();
    }
}

void MemberPage::Medic_GetTransmittalCategory(EntryWindow &w, const QString &idNum,
                                              const QString &memberType)
{
    captionTransmittalCategory(w, memberType);
    const auto letter = claim_record::transmittalCategory(app::Db(), idNum);
    if (!letter)
        return;
    if (*letter == QLatin1String("E"))
        optOptions[0]->setChecked(true);
    else if (*letter == QLatin1String("P"))
        optOptions[1]->setChecked(true);
    else if (*letter == QLatin1String("S") || *letter == QLatin1String("I"))
        optOptions[2]->setChecked(true);
}

QString MemberPage::transmittalCategoryLetter(const EntryWindow &w) const
{
    QString letter;
    const QString type = w.patientFrame.cmbType->currentText().trimmed();
    if (optOptions[0]->isChecked())
        letter = QStringLiteral("E");
    else if (optOptions[1]->isChecked())
        letter = QStringLiteral("P");
    else if (type == QLatin1String("SSS"))
        letter = QStringLiteral("S");
    else if (type == QLatin1String("GSIS"))
        letter = QStringLiteral("I");
    return letter;
}

void MemberPage::cmdUpdateBenevant_Click(EntryWindow &w)
{
    if (!w.admittingTypeSignIn())
        return;
    claim_record::updateAdmBenevantType(app::Db(), w.IDNum().trimmed(),
                                        txtMedCode->text().trimmed().toUpper());
    w.tell(QStringLiteral("Membership updated."), QStringLiteral("MESSAGE"), ui::Icon::Information);
    LoadAdmBenevantType(w);
}

void MemberPage::txtMedCode_Enter(EntryWindow &w)
{
    if (claim_record::isExistsVLDATable(app::Db(), txtMedCode->text()))
        cmdUpdateBenevant_Click(w);
    else
        w.member.cmdHelp_Click(w);
}

void MemberPage::cmdHelp_Click(EntryWindow &w)
{
    frmMedType picker(&w);
    ui::ModalHost::exec(picker);
    if (picker.VLDACode().trimmed().isEmpty())
        return;
    txtMedCode->setText(picker.VLDACode());
    txtMedDescription->setText(picker.VLDADescription());
    cmdUpdateBenevant_Click(w);
}

void MemberPage::connectStandardFields(EntryWindow &w)
{
    w.bind(txtMemNumber, &QLineEdit::editingFinished, [this, &w] { txtMemNumber_Validate(w); });
    w.bind(txtEmplrNumber, &QLineEdit::returnPressed, [this, &w] { txtEmplrNumber_Enter(w); });
    for (QPushButton *b : {cmdMemberList, cmdEmployerList, cmdMemFindZip})
        b->setAutoDefault(false);
    w.bind(cmdMemberList, &QPushButton::clicked, [this, &w] { cmdMemberList_Click(w); });
    w.bind(cmdEmployerList, &QPushButton::clicked, [this, &w] { cmdEmployerList_Click(w); });
    w.bind(cmdMemFindZip, &QPushButton::clicked, [this, &w] { cmdMemFindZip_Click(w); });
    w.bind(txtMember[3], &QLineEdit::returnPressed, [this, &w] { txtMember3_Enter(w); });
    w.bind(txtMember[6], &QLineEdit::returnPressed, [&w] { w.stMed->setCurrentIndex(1); });
    // Names, addresses and numbers are typed in capitals; the zip code in digits.
    ui::typeInCapitals(txtMemNumber);
    for (int i : {0, 1, 2, 5, 6, 7, 8})
        ui::typeInCapitals(txtMember[size_t(i)]);
    txtMember[3]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), txtMember[3]));
}

void MemberPage::limitTextBoxes(db::Connection &c, QWidget *page) const
{
    // The member's boxes: the claim's columns and the member's and employer's own; the
    // referral's, the confinement block's.
    const char *patient = "Benevant.tbMedPatient";
    const char *memberTable = "Benevant.tbMedMember";
    const char *employer = "Benevant.tbMedEmployer";
    const char *confinement = "Benevant.tbMedConfinementInfo";
    // clang-format off
    limitToColumns(c, page, {
        {txtMemNumber, patient, "MemberNumber"},
        {txtMemNumber, memberTable, "MemberNumber"},
        {txtMember[0], patient, "MemberLastName"},
        {txtMember[0], memberTable, "LastName"},
        {txtMember[7], patient, "MemberFirstName"},
        {txtMember[7], memberTable, "FirstName"},
        {txtMember[8], patient, "MemberMiddleName"},
        {txtMember[8], memberTable, "MiddleName"},
        {txtMember[1], patient, "MemberStreet"},
        {txtMember[1], memberTable, "Street"},
        {txtMember[2], patient, "MemberBarangay"},
        {txtMember[2], memberTable, "Barangay"},
        {txtMember[3], patient, "MemberZipCode"},
        {txtMember[3], memberTable, "ZipCode"},
        {txtEmplrNumber, patient, "EmployerNum"},
        {txtEmplrNumber, memberTable, "EmployerNum"},
        {txtMember[5], patient, "EmployerName"},
        {txtMember[5], employer, "EmployerName"},
        {txtMember[6], patient, "EmployerAddress"},
        {txtMember[6], employer, "Address"},
        {txtReferringHCI, confinement, "NameOfReferralHCI"},
        {txtReferringHCIAddress, confinement, "ReferralAddress"},
        {txtReferralReason, confinement, "ReferralReason"},
    });
    // clang-format on
}

} // namespace entry_pages
