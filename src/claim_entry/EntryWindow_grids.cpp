// The standard body's grids as the clerk edits them: the charges' patient shares and
// totals, the doctors' fees by the case type (the look-ups by code are the pages' own).
#include "claim_entry/EntryWindow.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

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
            charges.geCharges->setTextMatrix(row, 3,
                                             db::text::plain(charges.geCharges->amountAt(row, 1) -
                                                             charges.geCharges->amountAt(row, 2)));
    // XPB leaves the purchases outside the hospital out of the totals of a cash-meds claim.
    const int last = app::clients::isClient(app::clients::XPB) && chkCashMeds->isChecked() ? 4 : 5;
    for (int col = 1; col <= 3; ++col) {
        db::Money total;
        for (int row = 1; row <= last; ++row)
            total += charges.geCharges->amountAt(row, col);
        charges.geCharges->setTextMatrix(6, col, m_layout.totalText(total));
    }
}

void EntryWindow::geDoctors_KeyPress(int key)
{
    const int row = doctors.geDoctors->Row(), col = doctors.geDoctors->Col();
    if (key != kEnter || row < 1)
        return;
    auto cell = [this, row](int c) { return doctors.geDoctors->amountAt(row, c); };
    switch (col) {
    case 1:
        doctors.enterDoctorCode(row);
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
        doctors.geDoctors->setTextMatrix(row, 4, db::text::plain(share));
        break;
    }
    case 4:
        doctors.geDoctors->setTextMatrix(row, 5, db::text::plain(cell(3) - cell(4)));
        break;
    case 5:
        doctors.geDoctors->setTextMatrix(row, 3, db::text::plain(cell(4) + cell(5)));
        break;
    default:
        break;
    }
    if (app::clients::isClient(app::clients::UVQ) && (col == 4 || col == 5))
        doctors.geDoctors->setTextMatrix(row, 3, db::text::plain(cell(4) + cell(5)));
}
