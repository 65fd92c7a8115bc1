#include "claim_entry/frmOldEntry.h"
#include "claim_entry/frmEntry.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyConventions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <algorithm>

BENEVANT_WINDOW_OPENER("frmOldEntry", app::propertyOpener<frmOldEntry>());

namespace {

const EntryWindow::Layout kLayout = [] {
    EntryWindow::Layout l = frmEntry::standardBody("frmOldEntry");
    l.diagnosisRows = 20;
    l.numberedDiagnoses = 5;
    l.joinsRecordCodes = true;
    l.diagnosisCodeLookup = false;
    l.doctorRows = 16;
    l.doctorMap = EntryWindow::DoctorRowMap::ThreeRoles;
    l.storedDoctorGrid = claim_record::DoctorGrid::ThreeRoles;
    l.cardiologists = false;
    l.fifthDoctorShown = true;
    l.totalLabelsPackage = false;
    l.benefitPackage = false;
    l.refiledBox = false;
    l.refiledShown = false;
    l.trackingNumbers = false;
    l.oneSheetForm = true;
    l.newClaimKeepsNumber = true;
    l.ptbAnswer = EntryWindow::PtbAnswer::YesUnlessN;
    l.daysRequired = false;
    l.ageAsTyped = true;
    l.storesPatientDays = false;
    l.packageAndRefiled = false;
    l.memberPickReturnsToEmployer = true;
    l.firstRelationship = "None";
    l.memberCaption = "OWWA #";
    l.memberCaptionName = "lblMember(0)";
    l.icdSearchCaption = "ICD1&0 Search"; // "&I" is the admission time's
    l.servicesCaption = "Serv ices";
    l.quitQuestion = "Are you sure to exit?";
    l.hemodialysisDiagnosis = false;
    l.totalText = &db::text::plain;
    // "None" copies the patient's name and address only.
    l.firstRelationshipGivesBirthDate = false;
    return l;
}();

// The member-type combo of the oldest window changes only by picking from its list.
class PickOnly : public QObject
{
public:
    PickOnly(QObject *parent, QWidget *combo)
        : QObject(parent)
        , m_combo(combo)
    {
        m_combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_combo || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        return !enter && !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
               key->key() != Qt::Key_Escape;
    }

private:
    QWidget *m_combo;
};

// An amount as this window reads a cell: to the cent, as its two-decimal text shows it.
db::Money toCents(db::Money m)
{
    return db::Money::parse(db::text::plain(m)).value_or(db::Money());
}

} // namespace

frmOldEntry::frmOldEntry(QWidget *parent)
    : EntryWindow(kLayout, parent)
{
    openClaim();
    lblMember0 = member.memberCaption;
}

void frmOldEntry::connectOwnHandlers()
{
    // The shared field handlers type the capitals and the member's zip digits; here the
    // member-type combo changes only by picking, and the place boxes take capitals too.
    ui::typeInCapitals(patientFrame.txtPatInfo[6]);
    ui::typeInCapitals(member.txtMember[4]);
    new PickOnly(this, patientFrame.cmbType);
}

void frmOldEntry::memberTypeChosen()
{
    const QString type = patientFrame.cmbType->currentText();
    member.memberCaption->setText(type + QStringLiteral(" #"));
    if (!claim_record::rules::usesTransmittalCategory())
        return;
    member.fraTrans->setTitle(type + QStringLiteral(" - Transmittal Category"));
    const QString t = type.trimmed();
    if (t == QLatin1String("SSS"))
        member.optOptions[2]->setText(QStringLiteral("Self Employed"));
    else if (t == QLatin1String("GSIS"))
        member.optOptions[2]->setText(QStringLiteral("Indigent"));
    member.fraTrans->setVisible(t == QLatin1String("SSS") || t == QLatin1String("GSIS"));
}

claim_record::DoctorRole frmOldEntry::listedDoctorRole(const QString &docType,
                                                       bool outPatient) const
{
    // No cardiologists: "C" is a physician; "S5" and "A5" are fifths of their role.
    using claim_record::DoctorRole;
    const DoctorRole role = outPatient ? claim_record::outPatientRoleOfCode(docType)
                                       : claim_record::threeRoleOfCode(docType);
    return role == DoctorRole::Cardiologist ? DoctorRole::Physician : role;
}

std::optional<int> frmOldEntry::listedDoctorRow(const QString &docType, bool outPatient,
                                                int counter) const
{
    // The doctor order's refill: "P2" and "P3" at their own place only, any other physician
    // code by its count, the fourth and later in row 10 (the opening has a row 13 for them).
    using claim_record::DoctorRole;
    if (m_opened && !outPatient && listedDoctorRole(docType, false) == DoctorRole::Physician) {
        if (counter < 1)
            return std::nullopt;
        if ((docType == QLatin1String("P2") || docType == QLatin1String("P3")) &&
            docType.mid(1).toInt() != counter)
            return std::nullopt;
        return claim_record::doctorRow(DoctorRole::Physician, std::min(counter, 4),
                                       claim_record::DoctorGrid::ThreeRoles);
    }
    return outPatient ? claim_record::listedThreeRoleOutPatientDoctorRow(docType, counter)
                      : claim_record::listedThreeRoleDoctorRow(docType, counter);
}

bool frmOldEntry::isPhysicianRow(int r) const { return r == 1 || r == 4 || r == 7 || r == 10; }

void frmOldEntry::setUpOwnControls()
{
    // The hospital number comes from the hospital's records, never from the clerk.
    patientFrame.txtPatInfo[1]->setReadOnly(true);
    // The oldest form's print options are the paper and the maternity package only, for
    // every client.
    for (QGroupBox *z : ZVEO)
        z->hide();
}

void frmOldEntry::enableDatePickers(bool outPatient)
{
    // An in-patient's admission, discharge and admission time come from the records; the
    // discharge time is open for two clients in both halves.
    patientFrame.dtpAdm->setEnabled(outPatient);
    patientFrame.dtpDcr->setEnabled(outPatient);
    patientFrame.dpAdmTime->setEnabled(outPatient);
    patientFrame.dpDcrTime->setEnabled(app::clients::oldEntryDischargeTimeEditable());
}

void frmOldEntry::loadOwnPart()
{
    // The loaded charges as the grid's own recomputation leaves them.
    chargesTotalsChanged();
    loadFiledMarks();
    m_opened = true;
}

void frmOldEntry::showFiledBox()
{
    // The claim's filed flag; setting it here stores nothing, only the clerk's click does.
    patientFrame.chkFiled->setChecked(app::lookups::IsClaimFiled(app::Db(), IDNum().trimmed()));
}

void frmOldEntry::chargesTotalsChanged()
{
    if (charges.recomputesPatientShares(*this))
        for (int row = 1; row <= 4; ++row)
            charges.geCharges.setTextMatrix(
                row, 3,
                db::text::plain(toCents(charges.geCharges.amountAt(row, 1)) -
                                toCents(charges.geCharges.amountAt(row, 2))));
    // Every category counts, the purchases outside the hospital included.
    for (int col = 1; col <= 3; ++col) {
        db::Money total;
        for (int row = 1; row <= 5; ++row)
            total = toCents(total) + toCents(charges.geCharges.amountAt(row, col));
        charges.geCharges.setTextMatrix(6, col, db::text::plain(total));
    }
}

void frmOldEntry::doctorsKeyPress(int key)
{
    constexpr int kEnter = 13;
    const int row = doctors.geDoctors->Row(), col = doctors.geDoctors->Col();
    if (key != kEnter || row < 1)
        return;
    if (col == 1)
        doctors.enterDoctorCode(row);
    // UVQ's actual fee is the two shares; elsewhere the fees stay as typed.
    if (app::clients::actualFeeIsTheTwoShares() && (col == 4 || col == 5))
        doctors.geDoctors->setTextMatrix(
            row, 3,
            db::text::plain(toCents(doctors.geDoctors->amountAt(row, 4)) +
                            toCents(doctors.geDoctors->amountAt(row, 5))));
}

void frmOldEntry::fillOwnInput(claim_record::ClaimInput &in) const
{
    fillCaseRateInput(in, true);
    // Save and Print store the entries as they are: a claim entered by hand without a name,
    // the grid's own negative patient claim (the age is kept as typed, ageAsTyped).
    in.patient.nameRequired = false;
    in.negativeCharges = true;
}

void frmOldEntry::printClaim()
{
    SkipExitPrompt = true;
    // A failure of Print is told in a plain box under the program's title; what was stored
    // before it stays stored.
    try {
        printFromFrame();
    } catch (const std::exception &e) {
        tell(ui::errorText(e), QString(), ui::Icon::None);
    }
}

void frmOldEntry::tellStoreFailure(const QString &text, claim_record::SaveMode mode)
{
    if (mode == claim_record::SaveMode::SaveForPrint)
        tell(text, QString(), ui::Icon::None);
    else
        EntryWindow::tellStoreFailure(text, mode);
}

bool frmOldEntry::prepareStore(claim_record::ClaimInput &in, claim_record::SaveMode mode)
{
    if (mode == claim_record::SaveMode::Save)
        lblStatus->setText(QStringLiteral("Saving Entries..."));
    addPrintLogAndQuality(in, mode);
    return true;
}
