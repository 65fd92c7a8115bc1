// The fee-for-service in-patient window's own commands: the save's values and checks, the
// reports, the credit memo's amounts and the doctors' grid with its FYRADE fees.
#include "app/ChargesReport.h"
#include "computation/frmMedComputationNew.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/LookupResults.h"

#include "computation/frmManualComputation.h"

#include "components/doctors/clsDoctorList.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QMenu>

using computation::cellAmountOrZero;
using computation::ChargeGrid;
using db::Money;

namespace {

// The first entry is a filler, so that a charge row's number from 1 to 4 picks its own message.
const char *const kTooHigh[] = {"", "The Room and Board must not exceed the benevant amount",
                                "The Drugs must not exceed the benevant amount",
                                "The Xray/Lab/Others must not exceed the benevant amount",
                                "The Operating Room and Board must not exceed the benevant amount"};

} // namespace

// Gathers what this window alone knows for the save: the record, the patient kind, the operation
// size, and the late and package marks. With no operation size checked, the type is an empty text.
computation::NewComputationSave frmMedComputationNew::saveValues()
{
    const ChargeGrid g = readGrid();
    const auto &settings = app::Settings();
    computation::NewComputationSave s;
    s.recordId = m_admission.idNum;
    s.patientKind = m_erVariant ? 2 : 1;
    s.operationType = optMinor->isChecked()    ? QStringLiteral("1")
                      : optMedium->isChecked() ? QStringLiteral("2")
                      : optMajor->isChecked()  ? QStringLiteral("3")
                                               : QString();
    // The late mark counts only where the hospital allows late submission; a ticked box alone is
    // not enough.
    s.lateFiling = settings.isAllowLateSubmission && chkLate->isChecked();
    s.packageTicked = chkPackage->isChecked();
    // Called for its side effect: the answer is left in the shared lookup results, so HasPackage
    // must be read straight after it, before another lookup can replace it.
    app::lookups::GetPackageName(app::Db(), IDNum.trimmed());
    s.hasPackage = app::lookups::Results().HasPackage;
    s.totalBenevantNonZero =
        !computation::leadingNumber(g.at(ChargeGrid::Total, ChargeGrid::Benevant)).isZero();
    return s;
}

// No row's insurer share above its bill.
bool frmMedComputationNew::saveAllowed(const computation::NewComputationSave &s)
{
    // Stops at the first row in excess, so one message appears at a time. Equal amounts pass: a
    // share of 1500 on a bill of 1500 is saved, 1500.01 is refused.
    for (size_t r = 0; r < 4; ++r)
        if (s.actualHB[r] < s.claim[r]) {
            tell(QLatin1String(kTooHigh[r + 1]), QStringLiteral("Information"), ui::Icon::Critical);
            return false;
        }
    return true;
}

computation::ComputationDb::ReportTotals frmMedComputationNew::reportTotals()
{
    return m_case.db().reportTotals(IDNum);
}

bool frmMedComputationNew::isDistributed() { return m_case.db().isDistributed(IDNum); }

void frmMedComputationNew::cmdCharges_Click()
{
    openChargesReport([this] { app::gatherCharges(app::Db(), IDNum, app::EmployeeCode(), false); },
                      true);
}

void frmMedComputationNew::cmdMedItems_Click() { openItemsReport(IDNum, true); }

void frmMedComputationNew::issueCreditMemo()
{
    // The memo is worked out on a copy of the grid, and the window shows the outcome only once the
    // copy is written back.
    ChargeGrid g = readGrid();
    m_case.keepCreditMemo(computation::creditMemo(g, false));
    writeGrid(g);
}

// Column 5 keeps a copy of the billed fee of column 2, because column 2 may later have the
// doctor's share added to it. An empty code clears the line and that copy; a code the master does
// not hold leaves the copy alone.
void frmMedComputationNew::fillDoctorLine(int row, const QString &typed)
{
    const QString code = typed.trimmed();
    if (code.isEmpty()) {
        clearDoctorLine(row);
        geDoctor->setTextMatrix(row, 5, QString());
        return;
    }
    if (fillDoctorFromMaster(row, code))
        geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
}

void frmMedComputationNew::geDoctor_KeyPress(int keyAscii)
{
    // Only Enter (13) acts. In the code column it looks the doctor up; the fee step at the end
    // runs whichever column the cursor is in.
    if (keyAscii != 13)
        return;
    const int row = geDoctor->Row();
    if (geDoctor->Col() == 0) {
        const QString typed = geDoctor->TextMatrix(row, 0).trimmed();
        if (typed.isEmpty()) {
            fillDoctorLine(row, typed);
            geDoctor->setCol(1);
        } else if (!fillDoctorFromMaster(row, typed)) {
            // The typed text is no known code, so it becomes the search text of the doctors' list.
            // Without a list object the result is simply empty, and the typed text stays in the
            // cell.
            clsDoctorList *list = app::State().doctorList;
            const QString code = list ? list->ShowList(typed, this) : QString();
            if (!code.isEmpty())
                geDoctor->setTextMatrix(row, 0, code);
            if (fillDoctorFromMaster(row, code))
                geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
        } else {
            geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
        }
    }
    // Nothing billed yet: the share stands for the fee where the hospital lets it be set.
    if (app::Settings().isAllowUpdateDoctorPF &&
        cellAmountOrZero(geDoctor->TextMatrix(row, 2)).isZero()) {
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
        if (app::clients::actualFeeAddsShareToBilledFee()) {
            geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
            geDoctor->setTextMatrix(
                row, 2,
                db::text::plain(cellAmountOrZero(geDoctor->TextMatrix(row, 3)) +
                                cellAmountOrZero(geDoctor->TextMatrix(row, 5))));
        }
    }
}

void frmMedComputationNew::geDoctor_MouseUp(int button)
{
    const int row = geDoctor->Row();
    // Only the right button on a line that already has a doctor's name opens the role menu.
    if (button != 2 || row < 1 || geDoctor->TextMatrix(row, 1).isEmpty())
        return;
    const QString tag = geDoctor->TextMatrix(row, 4);
    // All marks are cleared before the line's own role is ticked, since the one menu serves every
    // line. Tags ending in 4 or 5 get no tick.
    for (QAction *a : mnuDoctors->actions())
        a->setChecked(false);
    if (!tag.isEmpty() && !tag.endsWith(QLatin1Char('4')) && !tag.endsWith(QLatin1Char('5')))
        for (const computation::RoleItem &r : computation::feeForServiceRoles())
            if (tag == QLatin1String(r.tag))
                if (QAction *a = mnuDoctors->findChild<QAction *>(QLatin1String(r.menuName)))
                    a->setChecked(true);
    // exec() returns only when the menu closes, and a chosen role is handled by roleItem_Click()
    // meanwhile. The fee computation after it therefore already sees the new tag.
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
    // A row without a billed fee takes its share as the fee.
    const Money actual = cellAmountOrZero(geDoctor->TextMatrix(row, 2));
    const size_t slot = size_t(row - 1);
    // Grown on demand, as lines may be tagged in any order; tagging row 3 first makes room for
    // slots 0 to 2.
    if (m_taggedActualPF.size() <= slot)
        m_taggedActualPF.resize(slot + 1);
    if (actual.isZero()) {
        // The copy has to be taken before column 2 is overwritten, or the share would be recorded
        // as the billed fee.
        if (app::clients::actualFeeAddsShareToBilledFee())
            geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
        // Remembered as the base for a later tagging of this line, for when no fee was loaded for
        // it.
        m_taggedActualPF[slot] = cellAmountOrZero(geDoctor->TextMatrix(row, 2));
    } else if (app::clients::actualFeeAddsShareToBilledFee()) {
        // The sum starts from the fee as loaded and not from column 2, so tagging twice does not
        // pile up shares. With 1000 loaded, a share of 300 gives 1300, and a later share of 500
        // gives 1500, not 1800.
        const Money loaded =
            int(slot) < m_loadedActualPF.size() ? m_loadedActualPF[int(slot)] : Money();
        const Money base = loaded.isZero() ? m_taggedActualPF[slot] : loaded;
        geDoctor->setTextMatrix(row, 5, db::text::trimmed(base));
        geDoctor->setTextMatrix(
            row, 2, db::text::tenths(cellAmountOrZero(geDoctor->TextMatrix(row, 3)) + base));
    }
}

void frmMedComputationNew::roleItem_Click(const QString &tag)
{
    const int row = geDoctor->Row();
    if (row < 1)
        return;
    // Grid rows count from 1 because of the heading, the doctors' list from 0, hence row - 1.
    const computation::RoleVerdict verdict =
        computation::feeForServiceRoleVerdict(readDoctors(), tag, row - 1);
    // A refused role leaves the line's tag and share as they were; the user is told only when the
    // verdict carries a message.
    if (!verdict.given) {
        if (!verdict.message.isEmpty())
            tell(verdict.message, QString(), ui::Icon::None);
        return;
    }
    geDoctor->setTextMatrix(row, 4, tag);
    if (!app::clients::roleSetsItsFee())
        return;
    const auto fee = computation::fyradeInPatientRoleFee(
        tag, int(computation::leadingNumber(txtDays->text()).roundedWhole()),
        computation::leadingNumber(lblRUV->text()));
    // Without a fee for this role, the share already in the line stands.
    if (fee)
        geDoctor->setTextMatrix(geDoctor->Row(), 3, db::text::plain(*fee));
}

void frmMedComputationNew::adjustManualAllocation(computation::ManualAllocationInput &in)
{
    // The package's amount as the list holds it, less the room and board the insurer already
    // covers: only the rest is allocated over the items.
    LoadPackage(cmbPackageID[0]->currentText());
    // Selecting the entry puts the list's own amount back over the reduced one that setEditText()
    // left below. Otherwise a second run would take the room and board off twice.
    txtTotalPackageAmount[0]->setCurrentIndex(cmbPackage[0]->currentIndex());
    const Money room = cellAmountOrZero(geCompute->TextMatrix(1, 2));
    const Money net = cellAmountOrZero(txtTotalPackageAmount[0]->currentText()) - room;
    txtTotalPackageAmount[0]->setEditText(db::text::plain(net));
    // With a package of 20000 and 3000 of room and board, net is 17000. A bill of 15000 is below
    // that and allocates 12000, a bill of 25000 allocates 17000, and a bill of 2000 would give
    // -1000 and is held at 0.
    in.firstTotal = net;
    // A bill under the package is allocated whole, past its room and board; never below 0.
    in.amount = std::max(Money(), in.totalActual < net ? in.totalActual - room : net);
}
