// The standard window's own: its layout, its place-name boxes and discharge pickers, what its
// save keeps and its benefit package.
#include "claim_entry/frmEntry.h"

#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QTimer>

BENEVANT_WINDOW_OPENER("frmEntry", app::propertyOpener<frmEntry>());

EntryWindow::Layout frmEntry::standardBody(const char *windowName)
{
    // The standard window's values; the oldest and the direct-filing windows change theirs.
    Layout l{};
    l.windowName = windowName;
    l.ownNumber = false;
    l.diagnosisRows = 30;
    l.numberedDiagnoses = 25;
    l.diagnosisLength = 250;
    l.diagnosisGridGrows = true;
    l.outPatientLinesShown = 5;
    l.historyUnderStoredLines = true;
    l.joinsRecordCodes = false;
    l.diagnosisCodeLookup = true;
    l.doctorRows = 17;
    l.doctorMap = EntryWindow::DoctorRowMap::FourRoles;
    l.storedDoctorGrid = claim_record::DoctorGrid::WithCardiologists;
    l.cardiologists = true;
    l.fifthDoctorShown = false;
    l.roomBoardOpen = false;
    l.totalLabelsPackage = true;
    l.specialPage = false;
    l.benefitPackage = true;
    l.standardCommands = true;
    l.refiledBox = true;
    l.refiledShown = true;
    l.filedBox = true;
    l.filedByStore = false;
    l.onlineCheck = true;
    l.trackingNumbers = true;
    l.trackingLabel = true;
    l.printInCommandRow = false;
    l.oneSheetForm = false;
    l.pickLists = true;
    l.zipFillsPlace = true;
    l.daysDigitsOnly = true;
    l.optionsTwoByTwo = true;
    l.packageChoosesCase = true;
    l.chargeWorkTables = true;
    l.keepsUnknownMemberType = true;
    l.admittingTypeFrame = true;
    l.newClaimKeepsNumber = false;
    l.ptbAnswer = EntryWindow::PtbAnswer::YesIfN;
    l.daysRequired = true;
    l.ageAsTyped = false;
    l.storesPatientDays = true;
    l.packageAndRefiled = true;
    l.memberPickReturnsToEmployer = false;
    l.daysFrame = "Frame3";
    l.daysLabel = "lblPatInfo(14)";
    l.caseCaption = "Cas&e";
    l.firstRelationship = "Self";
    l.memberCaption = "Valdunia #";
    l.memberCaptionName = nullptr;
    l.icdSearchCaption = "ICD1&0 Search Diagnosis";
    l.servicesCaption = "Ser&vices";
    l.closeCaption = "Cl&ose";
    l.onlineCheckCaption = "E-Claims";
    l.icdPickKeepsTitle = false;
    l.quitQuestion = "Are you sure to close this form?";
    l.totalText = &db::text::pointed;
    return l;
}

namespace {

EntryWindow::Layout standardLayout()
{
    EntryWindow::Layout l = frmEntry::standardBody("frmEntry");
    // The grid looks a typed code up as the clerk enters it; the save stores the codes as
    // they stand and refuses none (a stored claim saves again unchanged).
    l.diagnosisCodeLookup = false;
    // "Self" copies the patient's names and address only.
    l.firstRelationshipGivesBirthDate = false;
    l.payFramesOnPages = true;
    // The insurer's answer is taken as it comes: no number is stored as none.
    l.onlineCheckStoresEmptyAnswer = true;
    return l;
}

} // namespace

frmEntry::frmEntry(QWidget *parent)
    : EntryWindow(standardLayout(), parent)
{
    openClaim();
}

void frmEntry::diagnosisEdited(int row, int col)
{
    // The grid ends the edit before it reports the Enter that ended it; the Enter's own
    // check (which also writes the code in capitals) goes first, then the edit's.
    QTimer::singleShot(0, this, [this, row, col] {
        guard([this, row, col] { diagnosis.geDx_AfterEdit(row, col); });
    });
}

void frmEntry::setUpOwnControls()
{
    // The place names follow their zip codes; the clerk does not type them.
    patientFrame.txtPatInfo[6]->setEnabled(false);
    member.txtMember[4]->setEnabled(false);
    patientFrame.txtDays->installEventFilter(this);
}

bool frmEntry::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the days box moves two fields on: the box's own Tab and the window's.
    if (watched == patientFrame.txtDays && event->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
         static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter) &&
        !(static_cast<QKeyEvent *>(event)->modifiers() &
          (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
        focusNextChild();
        focusNextChild();
        return true;
    }
    return EntryWindow::eventFilter(watched, event);
}

bool frmEntry::prepareStore(claim_record::ClaimInput &in, claim_record::SaveMode mode)
{
    // The days are checked before the save says it is saving.
    if (mode == claim_record::SaveMode::Save && lblStatus &&
        !in.patient.confinementDays.trimmed().isEmpty())
        lblStatus->setText(QStringLiteral("Saving Entries..."));
    addPrintLogAndQuality(in, mode);
    return true;
}

void frmEntry::enableDatePickers(bool outPatient)
{
    patientFrame.SetDatePickersEnabled(outPatient);
    // KWO edits its discharge in the case-rate window; in this one its pickers are closed as
    // every other client's but the four that edit it here.
    if (app::clients::editsDischargeInCaseRateWindow()) {
        patientFrame.dpDcrTime->setEnabled(false);
        if (!outPatient)
            patientFrame.dtpDcr->setEnabled(false);
    }
}

void frmEntry::loadPackages()
{
    db::Connection &c = app::Db();
    const QString id = IDNum();
    LoadPackages();
    // The package stored with the claim, else the one of its first case rate.
    const auto saved = claim_record::savedCaseRatePackages(c, id);
    SelectPackage(saved && !saved->first.trimmed().isEmpty()
                      ? saved->first
                      : app::lookups::GetFirstCaseRate(c, id.trimmed()));
}

void frmEntry::LoadPackages()
{
    special.fillPackages(0, claim_record::activeBenefitPackages(app::Db()));
}

void frmEntry::SelectPackage(const QString &packageId)
{
    special.choosePackage(0, packageId.trimmed());
}

void frmEntry::fillOwnInput(claim_record::ClaimInput &in) const
{
    fillCaseRateInput(in, true);
    // The entries go over as the window holds them: an age that is no number of years (an
    // age in days or months still stores "0"), a negative share, a claim entered by hand
    // without a name; the admitting diagnosis is trimmed. Only the days are asked for.
    in.patient.ageChecked = false;
    in.patient.nameRequired = false;
    in.negativeCharges = true;
}
