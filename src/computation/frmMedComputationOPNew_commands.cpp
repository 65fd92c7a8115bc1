// The fee-for-service out-patient window's own commands: the save's values, the reports,
// the credit memo's amounts and the doctors' grid with its FYRADE fees.
#include "app/ChargesReport.h"
#include "computation/frmMedComputationOPNew.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

#include "components/doctors/clsDoctorList.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QMenu>

using computation::cellAmountOrZero;
using computation::OpChargeGrid;
using db::Money;

// The record id comes from the visit that was loaded, not from IDNum, and tentativeKey hands back
// this same field, so both name one visit.
computation::NewComputationSave frmMedComputationOPNew::saveValues()
{
    computation::NewComputationSave s;
    s.outPatient = true;
    s.recordId = m_visit.idNum;
    s.patientKind = 2;
    return s;
}

computation::ComputationDb::ReportTotals frmMedComputationOPNew::reportTotals()
{
    return m_op.reportTotals(IDNum);
}

bool frmMedComputationOPNew::isDistributed() { return m_op.isDistributed(IDNum); }

// The tentative row keys on the visit this window opened.
QString frmMedComputationOPNew::tentativeKey(const computation::NewComputationSave &s) const
{
    return s.recordId;
}

void frmMedComputationOPNew::cmdCharges_Click()
{
    openChargesReport([this] { m_op.prepareChargesReport(IDNum, app::EmployeeCode()); }, true);
}

void frmMedComputationOPNew::cmdMedItems_Click() { openItemsReport(IDNum.trimmed(), true); }

// opCreditMemo works on the copy of the grid and returns three amounts. keepCreditMemo takes four,
// so a zero fills the first place and kept[0] lands at index 1. The grid must be written back
// before the totals run, since geCompute_TotalsChanged reads it again from the widget.
void frmMedComputationOPNew::issueCreditMemo()
{
    OpChargeGrid g = readGrid();
    const std::array<Money, 3> kept = computation::opCreditMemo(g);
    m_case.keepCreditMemo({Money(), kept[0], kept[1], kept[2]});
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationOPNew::geDoctor_KeyPress(int keyAscii)
{
    if (keyAscii != 13 || geDoctor->Col() != 0)
        return;
    const int row = geDoctor->Row();
    const QString typed = geDoctor->TextMatrix(row, 0).trimmed();
    if (typed.isEmpty()) {
        clearDoctorLine(row);
        geDoctor->setCol(1);
        return;
    }
    // Text accepted here as a doctor's code ends the entry; the selection list opens only for text
    // that is refused.
    if (fillDoctorFromMaster(row, typed))
        return;
    clsDoctorList *list = app::State().doctorList;
    const QString code = list ? list->ShowList(typed, this) : QString();
    if (!code.isEmpty())
        geDoctor->setTextMatrix(row, 0, code);
    fillDoctorFromMaster(row, code);
}

void frmMedComputationOPNew::geDoctor_MouseUp(int button)
{
    const int row = geDoctor->Row();
    if (button != 2 || row < 1 || geDoctor->TextMatrix(row, 1).isEmpty())
        return;
    const QString tag = geDoctor->TextMatrix(row, 4);
    // One menu serves all the rows, so the check marks are set afresh for the clicked row. An
    // empty tag clears them all.
    for (const computation::RoleItem &r : computation::outPatientRoles())
        if (QAction *a = mnuDoctors->findChild<QAction *>(QLatin1String(r.menuName)))
            a->setChecked(!tag.isEmpty() && tag == QLatin1String(r.tag));
    // exec blocks until the menu closes, so a role picked in it is already in the grid when the
    // fees are computed below.
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
    // Column 3 fills column 2 only where that is zero: 0 beside 1500 becomes 1500, while an amount
    // of 1200 stays.
    if (cellAmountOrZero(geDoctor->TextMatrix(row, 2)).isZero())
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
}

void frmMedComputationOPNew::roleItem_Click(const QString &tag)
{
    // A refused role stops here, before the fee is touched.
    if (!writeRole(tag, computation::outPatientRoleRefusal))
        return;
    if (!app::clients::roleSetsItsFee())
        return;
    // A role without a fee of its own gives no value, and column 3 then keeps what it had.
    if (const auto fee =
            computation::fyradeRoleFee(tag, computation::leadingNumber(lblRUV->text())))
        geDoctor->setTextMatrix(geDoctor->Row(), 3, db::text::plain(*fee));
}
