// The standard body's grids as the clerk edits them: the charges' patient shares and
// totals, the doctors looked up by code with their fees, the diagnosis codes checked.
#include "claim_entry/EntryWindow.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int kEnter = 13;

} // namespace

bool EntryWindow::recomputesPatientShares() const
{
    const app::HospitalSettings &s = app::Settings();
    if (optPTBYes->isChecked())
        return s.isAllowDirectAutomaticCompute;
    if (s.isAllowCashMeds)
        return !chkCashMeds->isChecked() && s.isAllowEntryAutomaticCompute;
    return s.isAllowEntryAutomaticCompute;
}

void EntryWindow::geCharges_TotalsChanged()
{
    if (recomputesPatientShares())
        for (int row = 1; row <= 4; ++row)
            geCharges->setTextMatrix(
                row, 3, db::text::plain(geCharges->amountAt(row, 1) - geCharges->amountAt(row, 2)));
    // XPB leaves the purchases outside the hospital out of the totals of a cash-meds claim.
    const int last = app::clients::keepsCashMedsApart() && chkCashMeds->isChecked() ? 4 : 5;
    for (int col = 1; col <= 3; ++col) {
        db::Money total;
        for (int row = 1; row <= last; ++row)
            total += geCharges->amountAt(row, col);
        geCharges->setTextMatrix(6, col, m_layout.totalText(total));
    }
}

bool EntryWindow::fillDoctorFromMaster(int row, QString code)
{
    clsDoctorMaster *master = app::State().doctorMaster;
    // Only a code the master knows: on an unknown one the master keeps the last doctor's.
    if (!master || code.trimmed().isEmpty() || !master->Load(code))
        return false;
    geDoctors->setTextMatrix(row, 1, master->DocCode);
    geDoctors->setTextMatrix(row, 2, master->DocName);
    return true;
}

QString EntryWindow::chooseDoctor(const QString &filter)
{
    clsDoctorList *list = app::State().doctorList;
    return list ? list->ShowList(filter, this) : QString();
}

void EntryWindow::clearDoctorRow(int row)
{
    for (int col = 1; col <= 7; ++col)
        geDoctors->setTextMatrix(row, col, QString());
    geDoctors->setCol(1);
    geDoctors->keepCellAfterEnter();
}

void EntryWindow::geDoctors_ListRequest(int row, int col)
{
    if (row < 1)
        return;
    if (geDoctors->TextMatrix(row, col).isEmpty() && !geDoctors->TextMatrix(row, 1).isEmpty()) {
        clearDoctorRow(row); // how a doctor is taken off the claim
        return;
    }
    fillDoctorFromMaster(row, chooseDoctor(QString()));
}

void EntryWindow::enterDoctorCode(int row)
{
    const QString typed = geDoctors->TextMatrix(row, 1);
    if (typed.isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    if (!fillDoctorFromMaster(row, typed))
        fillDoctorFromMaster(row, chooseDoctor(typed));
}

void EntryWindow::geDoctors_KeyPress(int key)
{
    const int row = geDoctors->Row(), col = geDoctors->Col();
    if (key != kEnter || row < 1)
        return;
    auto cell = [this, row](int c) { return geDoctors->amountAt(row, c); };
    switch (col) {
    case 1:
        enterDoctorCode(row);
        break;
    case 3: {
        // The insurer's share the case type allows: a daily rate up to a ceiling.
        static const int rates[4][2] = {{500, 2000}, {600, 3600}, {700, 5600}, {800, 8000}};
        int k = 3;
        for (int i = 0; i < 3; ++i)
            if (optCase[size_t(i)]->isChecked())
                k = i;
        const db::Money actual = cell(3);
        // The days as a number (a part day counts), times the whole daily rate.
        const db::Money days = ui::GridEntry::cellAmount(txtDays->text());
        const db::Money byDays = days * rates[k][0];
        const db::Money ceiling = db::Money::fromUnits(qint64(rates[k][1]) * db::Money::Scale);
        db::Money share = byDays > actual ? actual : byDays;
        if (share > ceiling)
            share = ceiling;
        geDoctors->setTextMatrix(row, 4, db::text::plain(share));
        break;
    }
    case 4:
        geDoctors->setTextMatrix(row, 5, db::text::plain(cell(3) - cell(4)));
        break;
    case 5:
        geDoctors->setTextMatrix(row, 3, db::text::plain(cell(4) + cell(5)));
        break;
    default:
        break;
    }
    if (app::clients::actualFeeIsTheTwoShares() && (col == 4 || col == 5))
        geDoctors->setTextMatrix(row, 3, db::text::plain(cell(4) + cell(5)));
}

void EntryWindow::geDoctors_AfterEdit(int row, int col)
{
    if (col != 1 || row < 1 || geDoctors->TextMatrix(row, 1).isEmpty())
        return;
    const QString typed = geDoctors->TextMatrix(row, 1);
    if (fillDoctorFromMaster(row, typed))
        return;
    if (!fillDoctorFromMaster(row, chooseDoctor(typed))) {
        // Nothing chosen: the typed text stays for the clerk to mend.
        geDoctors->setRow(row);
        geDoctors->setCol(1);
    }
}

void EntryWindow::geDx_KeyPress(int key)
{
    const int row = geDx->Row();
    if (key != kEnter || geDx->Col() != 2 || row < 1)
        return;
    if (!geDx->TextMatrix(row, 1).trimmed().isEmpty() ||
        geDx->TextMatrix(row, 2).trimmed().isEmpty())
        return;
    ICDCodeSearch *icd = app::State().icdSearch;
    if (!icd)
        return;
    const QString code = geDx->TextMatrix(row, 2).toUpper().trimmed();
    if (const auto title = icd->ValidateDiagnosis(app::Db(), code)) {
        geDx->setTextMatrix(row, 1, *title);
        geDx->setTextMatrix(row, 2, code);
    }
}
