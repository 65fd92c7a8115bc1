// Adding claims to the transmittal window's batch: by admission number, from the ready
// list's picks, and their staging.
#include "transmittal/frmTransmittalReport.h"

#include "transmittal/TransmittalRules.h"
#include "transmittal/TransmittalValues.h"
#include "transmittal/frmForTransmittal.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/TextUtils.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/Money.h"
#include "platform/ui/BoundGrid.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace transmittal {

namespace {

const QString kMessage = QStringLiteral("MESSAGE");
const QString kNotInGroup =
    QStringLiteral("Record does not belong in this group or you have not entered data for member.");

} // namespace

int frmTransmittalReport::SearchFromList(const QString &IDNum)
{
    // Later pages of the transmitted list may still be unread. They are fetched first, because a
    // claim on an unread page would otherwise pass as not listed and could be added again.
    readWholeList();
    const QString id = IDNum.trimmed();
    // Row 0 is the heading, so a hit is always 1 or more and 0 is free to mean "not listed";
    // callers test for r > 0. An empty number matches the first row whose number cell is blank.
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (flexMSHEntry->TextMatrix(r, 1).trimmed() == id)
            return r;
    return 0;
}

int frmTransmittalReport::GetRow(const QString &IDNum)
{
    const int r = SearchFromList(IDNum);
    // A number that is not listed leaves the current row where it was.
    if (r > 0)
        flexMSHEntry->setRow(r);
    return r;
}

void frmTransmittalReport::RowNumber() { numberRows(); }

bool frmTransmittalReport::IsNumbered(const QString &IDNum)
{
    return data().isNumbered(IDNum, chkRefiled->isChecked());
}

bool frmTransmittalReport::CheckCaseType(const QString &code, const QString &IDNum)
{
    return data().belongsToCaseType(code, IDNum);
}

void frmTransmittalReport::emptyAndFocus()
{
    txtAdmNum->clear();
    txtAdmNum->setFocus();
}

bool frmTransmittalReport::patientTypeRefused(const QString &n)
{
    // A numeric admission number counts as an inpatient, anything else as an out-patient. Only
    // views 1 and 2 can refuse; the others accept both kinds. The typed number stays in the box
    // after this refusal, since neither this method nor its callers clear it.
    if (optAll[1]->isChecked() && !db::isNumericIDNum(n)) {
        tell(QStringLiteral("You have selected an out-patient!"), QString(), ui::Icon::None);
        return true;
    }
    if (optAll[2]->isChecked() && db::isNumericIDNum(n)) {
        tell(QStringLiteral("You have selected an inpatient!"), QString(), ui::Icon::None);
        return true;
    }
    return false;
}

void frmTransmittalReport::cmdAdd_Click()
{
    // The tests run in a fixed order and the first refusal ends the click. Nothing is staged until
    // AddPatientToGrid() at the end, so a refused claim leaves the staged claims as they were.
    const QString n = txtAdmNum->text().trimmed();
    // 1. Already in the list.
    if (const int r = SearchFromList(n); r > 0) {
        tell(QStringLiteral("%1 is already in line number %2.").arg(n).arg(r), kMessage);
        emptyAndFocus();
        refresh();
        return;
    }
    // 2. Already transmitted.
    const QString transmitted = app::lookups::GetTransmittalDate(n);
    // An empty date means the claim was not transmitted. The Refiled box lifts this refusal,
    // because a claim being refiled has gone out before; the RTH test below then applies instead.
    if (!transmitted.isEmpty() && !chkRefiled->isChecked()) {
        tell(QStringLiteral("Patients already transmitted.! ") + transmitted, kMessage);
        if (rules::recordsQualityObjective())
            tell(QStringLiteral("Claims Received from Valdunia.! ") +
                     app::lookups::GetVLDAReceivedDate(n),
                 kMessage);
        emptyAndFocus();
        return;
    }
    // 3. Refiling needs a return to the hospital.
    if (chkRefiled->isChecked() && !app::lookups::IsTaggedRTH(n)) {
        tell(QStringLiteral("Patient is not tag as RTH, You cannot Refiled this patient.! "),
             kMessage);
        emptyAndFocus();
        return;
    }
    // 4. Patient type.
    if (patientTypeRefused(n))
        return;
    // 5. The stale number is cleared when the claim is staged (AddPatientToGrid), after the
    // checks below, so a refused claim keeps it.
    // 6. Claim record.
    QString id = n;
    // The load has to come before the group test, which reads the member type from the claim held
    // by claims().
    if (!claims().Load(id)) {
        tell(QStringLiteral("Record not found!"), kMessage);
        emptyAndFocus();
        refresh();
        return;
    }
    // 7. Group.
    const bool cancerBatch = rules::skipsGroupTestForCancerBatches() &&
                             (OptCancer[0]->isChecked() || OptCancer[2]->isChecked()) &&
                             optAll[0]->isChecked();
    if (!cancerBatch) {
        // Where case types are listed, the database decides by the admission number. Elsewhere the
        // member type of the loaded claim must equal the list index plus one: with the second
        // entry of cmbType chosen, only "2" passes.
        const bool belongs = rules::listsCaseTypes() ? CheckCaseType(typeCode(), n)
                                                     : claims().Member.MemberType == typeCode();
        if (!belongs) {
            tell(kNotInGroup, kMessage);
            emptyAndFocus();
            refresh();
            return;
        }
    }
    // 8. Batch.
    const bool askQuestion =
        cancerBatch ? StoredListShown : (BatchState.isEmpty() && StoredListShown);
    // The question makes sense only while a stored transmittal is on screen. For most batches
    // BatchState must be empty as well, a pair that LoadList() sets when it finds claims; a cancer
    // batch looks at StoredListShown alone.
    if (!askQuestion) {
        BatchState = QStringLiteral("NEW");
    } else if (ask(QStringLiteral("Do you want to create another batch?"), QString(),
                   ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes) {
        BatchState = QStringLiteral("NEW");
        chkTransmitted->setChecked(false);
        clearForClient();
    } else {
        BatchState.clear();
    }
    // 9. Staging, 10. the list of its kind.
    AddPatientToGrid(n);
}

void frmTransmittalReport::AddPatientToGrid(const QString &IDNum)
{
    const QString id = IDNum.trimmed();
    QString loaded = id;
    // The claim is loaded here too, because the picker calls this method without passing through
    // cmdAdd_Click(), and the patient name below comes from the loaded claim. The result is judged
    // after the staged test, so a claim already staged is reported as added even when its record
    // cannot be loaded.
    const bool found = claims().Load(loaded);
    // A claim already staged (not as refiled) is not staged twice.
    if (const auto staged = data().stagedRefiled(id); staged && !*staged) {
        // Only a staged row that is not marked refiled ends here. With no staged row, or a refiled
        // one, the method goes on and stage() has the last word.
        tell(QStringLiteral("Patient is already added."), kMessage);
        txtAdmNum->clear();
        return;
    }
    if (!found) {
        // Nothing of another claim is staged under this number.
        tell(QStringLiteral("Record not found!"), kMessage);
        txtAdmNum->clear();
        return;
    }
    const ClaimMarks marks = data().claimMarks(id);
    StagedClaim row;
    row.idNum = id;
    row.patientName = claims().PatientName();
    row.packageId = marks.packageId;
    row.trackingNumber = marks.trackingNumber;
    row.refiled = chkRefiled->isChecked();
    row.memberType = typeCode();
    if (rules::stagesHemoFlags()) {
        row.hemo = app::lookups::IsHemodialysisPatient(id) ? 1 : 0;
        row.memberType5 = marks.hasRow && marks.memberType == QLatin1String("5") ? 1 : 0;
    }
    row.stagedBy = app::EmployeeCode();
    // The staging date is the one chosen in the window, not today's date.
    row.stagedOn = dpTransDate->date();
    if (!data().stage(row)) {
        // Staged a moment ago, at another workstation or here.
        tell(QStringLiteral("Patient is already added."), kMessage);
        txtAdmNum->clear();
        return;
    }

    // Package "1" belongs to list 1 and every other value, an empty one included, to list 2. A
    // claim with package "4" therefore reloads list 2 and ends in the case-rate view.
    const bool feeForService = marks.packageId == QLatin1String("1");
    const int list = feeForService ? 1 : 2;
    if (feeForService)
        setCaseRateView(false);
    // Checking a radio button that is already checked emits no signal, so in that case the list is
    // reloaded by a direct call.
    if (optTransType[list]->isChecked())
        optTransType_Click(list);
    else
        optTransType[list]->setChecked(true);
    if (!feeForService)
        setCaseRateView(true);
}

void frmTransmittalReport::AddForTransmittal()
{
    // The flag is raised before the tests, and a refusal for a transmitted, wrongly typed, unknown
    // or wrongly grouped claim lowers it again.
    blnAddForTransmittal = true;
    const QString n = txtAdmNum->text().trimmed();
    if (const int r = SearchFromList(n); r > 0) {
        tell(QStringLiteral("%1 is already in line number %2.").arg(n).arg(r), kMessage);
        txtAdmNum->clear();
        return;
    }
    const QString transmitted = app::lookups::GetTransmittalDate(n);
    if (!transmitted.isEmpty() && !chkRefiled->isChecked()) {
        tell(QStringLiteral("Patients already transmitted.! ") + transmitted, kMessage);
        txtAdmNum->clear();
        blnAddForTransmittal = false;
        return;
    }
    if (patientTypeRefused(n)) {
        blnAddForTransmittal = false;
        return;
    }
    // The stale number goes when the picker stages the claim, not at the pick.
    QString id = n;
    if (!claims().Load(id)) {
        tell(QStringLiteral("Record not found!"), kMessage);
        txtAdmNum->clear();
        blnAddForTransmittal = false;
        return;
    }
    using namespace app::clients;
    const bool cancerBatch = rules::skipsGroupTestForCancerBatches() &&
                             (OptCancer[0]->isChecked() || OptCancer[2]->isChecked()) &&
                             optAll[0]->isChecked();
    if (!cancerBatch) {
        if (app::clients::transmittalChecksCaseTypeGroup() && !CheckCaseType(typeCode(), n)) {
            tell(kNotInGroup, kMessage);
            blnAddForTransmittal = false;
            txtAdmNum->clear();
            return;
        }
        // No row is written here and the number stays in txtAdmNum with the flag still raised.
        // Cancer batches skip this whole block and do get their row at once.
        if (rules::hidesRefiled())
            return; // joins the list when the picker stages it
    }
    writeListRow();
    txtAdmNum->clear();
}

void frmTransmittalReport::writeListRow()
{
    ui::BoundGrid &g = *flexMSHEntry;
    clsBenevant &c = claims();
    auto fill = [&](int r) {
        g.setTextMatrix(r, 1, c.IDNum);
        g.setTextMatrix(r, 2, c.PatientName());
        // These columns match the layout of ClearGridNew(), chosen by the same rule. Column 4 is
        // left alone because CheckRow() gives a filled cell there a meaning of its own.
        if (rules::listsConfinementAndAmount()) {
            g.setTextMatrix(r, 3,
                            QStringLiteral("%1, %2 %3")
                                .arg(c.Member.LastName, c.Member.FirstName, c.Member.MiddleName));
            // Discharge text that cannot be read as a date is shown as it stands, so the row is
            // still written.
            const auto discharged = db::date::fromMdy(c.DischargeDate);
            g.setTextMatrix(r, 5,
                            db::text::mdy(c.AdmissionDate) + QStringLiteral(" - ") +
                                (discharged ? db::text::mdy(*discharged) : c.DischargeDate));
            g.setTextMatrix(r, 6, db::text::exact(ClaimAmount()));
        }
    };
    if (cmdAdd->text() == QLatin1String("&Add")) {
        app::lookups::SetGridSelColor(g, false, QColor());
        // A blank last row is the entry row and takes the claim; otherwise a row is appended
        // first. With 4 rows and row 3 blank, the claim goes into row 3 and row 4 becomes the new
        // entry row.
        if (!g.TextMatrix(g.Rows() - 1, 1).isEmpty())
            g.setRows(g.Rows() + 1);
        const int entry = g.Rows() - 1;
        fill(entry);
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, 0, QString::number(g.Rows() - 1));
        numberRows();
        g.setRow(g.Rows() - 1);
        app::lookups::SetGridSelColor(g, false, QColor());
    } else {
        // Under any other caption the claim overwrites the current row and the list does not grow.
        fill(g.Row());
    }
}

db::Money frmTransmittalReport::ClaimAmount() const
{
    // No number is passed in: the amounts are those of the claim held in the application state, so
    // the claim must be loaded before this is called.
    const clsHospitalCharges &h = app::State().claims->Amounts.HospitalCharges;
    db::Money sum;
    // Each part is rounded before it is added, so the total agrees with the rounded parts. Four
    // parts of 10.004 give 40.00, while rounding their sum would give 40.02.
    for (const db::Money &m : {h.ClaimRoomBoard, h.ClaimDrugs, h.ClaimXrayLabOthers, h.ClaimOR})
        sum += m.rounded(2);
    return sum;
}

void frmTransmittalReport::cmdForTransmittal_Click()
{
    // writeListRow() takes its mode from this caption, so claims picked in the window are appended
    // and never overwrite the selected row.
    cmdAdd->setText(QStringLiteral("&Add"));
    frmForTransmittal picker(this);
    picker.Refiled = chkRefiled->isChecked();
    picker.PatientType = Values().CurrentListType;
    if (rules::listsCaseTypes()) {
        picker.CaseType = typeCode();
        picker.CaseTypeName = cmbType->currentText().trimmed();
    } else {
        picker.MemberSubType = subTypeLetter();
        picker.MemberType = typeCode();
    }
    picker.Transmittal = this;
    picker.load();
    picker.showModal();
}

} // namespace transmittal
