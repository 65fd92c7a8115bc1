/*
 * Supplies the in-patient parts of a window whose frame and shared steps come from FirstGenWindow:
 * the confinement days, the patient header, the load sequence, the charge amounts and the
 * actual-fee column of the doctors grid. The days text is the hub: openPatient derives it from the
 * dates, the two buttons step it, and LoadTempAmounts reads it when computing. Doctors' fees
 * follow a second path: loadSteps remembers the fees as loaded, and afterRoleMenu builds new sums
 * on them, so the remembering has to come after the doctors are loaded.
 */
#include "computation/frmMedComputation.h"

#include "computation/CaseRatePages.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/LookupResults.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

BENEVANT_WINDOW_OPENER("frmMedComputation",
                       app::propertyOpener<frmMedComputation>({QStringLiteral("SavedEntry")}));

using computation::cellAmountOrZero;
using db::Money;
using namespace computation::pages;

frmMedComputation::frmMedComputation(QWidget *parent)
    : computation::FirstGenWindow(false, parent)
{
    setObjectName(QStringLiteral("frmMedComputation"));
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));
    buildWindow({QStringLiteral("Name"), QStringLiteral("Adm. Date"), QStringLiteral("Disch. Date"),
                 QStringLiteral("Adm. #"), QStringLiteral("Account #")},
                QStringLiteral("Case Type"), QStringLiteral("&Refresh Slashed Item"), daysFrame(),
                [this](QWidget *frame, QGridLayout *answers) {
                    chkPackage = add<QCheckBox>(frame, nullptr, QStringLiteral("chkPackage"),
                                                QStringLiteral("Pac&kage"));
                    // Starts disabled. The optPTB[0] handler in the constructor enables it while
                    // that answer is ticked, and loadSteps can enable it by client rule.
                    chkPackage->setEnabled(false);
                    answers->addWidget(chkPackage, 2, 1);
                });
    // Connected after daysFrame has put in its "1", so that first text starts no computation.
    // textChanged is also emitted for setText, so typed days and stepped days share this handler,
    // and UpDown_Click need not compute anything itself.
    bind(txtDays, &QLineEdit::textChanged, [this] { ComputeByCaseType(true); });
    bind(UpDown[0], &QToolButton::clicked, [this] { UpDown_Click(1); });
    bind(UpDown[1], &QToolButton::clicked, [this] { UpDown_Click(-1); });
    bind(optPTB[0], &QRadioButton::toggled, [this](bool no) { chkPackage->setEnabled(no); });
}

frmMedComputation::~frmMedComputation() = default;

QWidget *frmMedComputation::daysFrame()
{
    auto *frame = ui::named<QGroupBox>(this, QStringLiteral("fraConfinement"));
    frame->setTitle(QStringLiteral("Confinement"));
    auto *row = new QHBoxLayout(frame);
    txtDays = add<QLineEdit>(frame, row, QStringLiteral("txtDays"));
    // The pattern also accepts an emptied box. toInt() then reads 0, as it does for a number too
    // long for an int.
    txtDays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtDays));
    txtDays->setText(QStringLiteral("1"));
    txtDays->setMaximumWidth(60);
    UpDown[0] = add<QToolButton>(frame, row, ui::arrayName(QStringLiteral("UpDown"), 0),
                                 QStringLiteral("+"));
    UpDown[1] = add<QToolButton>(frame, row, ui::arrayName(QStringLiteral("UpDown"), 1),
                                 QStringLiteral("-"));
    row->addWidget(new QLabel(QStringLiteral("days"), frame));
    return frame;
}

void frmMedComputation::UpDown_Click(int step)
{
    const int days = txtDays->text().toInt();
    // Stepping down stops at 1: from 2 it goes to 1, and from 1 or an empty box nothing happens.
    // Stepping up from an empty box gives 0 + 1 = 1.
    if (step < 0 && days < 2)
        return;
    txtDays->setText(QString::number(days + step));
}

// Fills the header and the days from the admission. A number that names no admission leaves the
// labels, the days and m_admitted as they were.
void frmMedComputation::openPatient()
{
    const computation::AdmissionHeader a = m_case.db().admission(IDNum);
    if (!a.found)
        return;
    const QString blank = QStringLiteral(" ");
    lblPatInfo[0]->setText(blank + a.patientName);
    // A date up to and including 30 December 1899 counts as not filled in, and the label is left
    // untouched.
    if (a.admitted.isValid() && a.admitted.date() > QDate(1899, 12, 30))
        lblPatInfo[1]->setText(blank + db::text::mdy(a.admitted));
    const QString discharged = app::lookups::GetDischargeDate(IDNum);
    // The stay is counted up to the server date unless a discharge date can be read. A discharge
    // text whose first ten characters are no date is still shown, but the count then keeps the
    // server date.
    QDate end = app::State().ServerDate.date();
    if (!discharged.isEmpty()) {
        lblPatInfo[2]->setText(blank + discharged);
        if (const auto d = db::date::fromMdy(discharged.left(10)))
            end = *d;
    }
    m_admitted = a.admitted.date();
    txtDays->setText(QString::number(computation::firstgen::patientDays(m_admitted, end)));
    lblPatInfo[3]->setText(blank + a.idNum);
    lblPatInfo[4]->setText(blank + a.account);
    m_patientHospNum = a.hospNum.trimmed();
}

void frmMedComputation::loadSteps()
{
    const auto &s = app::Settings();
    if (app::clients::caseTypeStartsOrdinary())
        optOrdinary->setChecked(true);
    selectStoredCaseType(true);
    setStatusText(QString());
    setUpDoctorGrid(6, false);
    LoadAutomaticRUV(IDNum);
    ComputeByCaseType(false);
    loadDoctors();
    // Has to follow loadDoctors, which provides the rows. It keeps column 2, the actual fee, as
    // loaded, so that afterRoleMenu can start from it after the cell has changed. Rows without a
    // doctor code are skipped.
    for (int r = 1; r < geDoctor->Rows(); ++r)
        if (!geDoctor->TextMatrix(r, 0).trimmed().isEmpty())
            remembered(m_loadedActualPF, r) = cellAmountOrZero(geDoctor->TextMatrix(r, 2));
    enableCommandsAfterLoad(false);
    showStoredAnswers();
    chkMaximize->setVisible(s.isAllowMaximize);
    chkPackage->setVisible(app::clients::showsPackageBox());
    // Enables the box whatever optPTB[0] says at this point; a later toggle of that answer sets it
    // again.
    if (app::clients::enablesPackageBox())
        chkPackage->setEnabled(true);
    if (s.isAllowDistributeSlashing)
        showDistributeOrTentative();
}

// Works on a copy: the grid is read into g, computed from the rates and the days, and written back
// in one go. If loadRates fails, the grid keeps the amounts it shows. An empty days box counts as
// 0 days.
void frmMedComputation::LoadTempAmounts(bool roomOnly)
{
    std::optional<computation::firstgen::CaseRates> rates;
    int k = 0;
    if (!loadRates(rates, k))
        return;
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::ChargeGrid g = readGrid<computation::ChargeGrid>();
    if (const auto room =
            computation::firstgen::computeInPatient(g, rates, txtDays->text().toInt(), roomOnly))
        m_roomBoardAmount = *room;
    writeGrid(g, false);
    setStatusText(QString());
}

void frmMedComputation::showSavedAmounts(const clsComputation &saved)
{
    // The order of both arrays is the order of grid rows 1 to 4, so they must change together. Row
    // 3, for example, takes element 2, the X-ray, laboratory and other charges: the claim in
    // column 2, the patient's part in column 3.
    const Money claim[] = {saved.ClaimRoomBoard, saved.ClaimDrugs, saved.ClaimXrayLabOthers,
                           saved.ClaimOR};
    const Money patient[] = {saved.PatientRoomBoard, saved.PatientDrugs, saved.PatientXrayLabOthers,
                             saved.PatientOR};
    for (int r = 1; r <= 4; ++r) {
        geCompute->setTextMatrix(r, 2, db::text::plain(claim[r - 1]));
        geCompute->setTextMatrix(r, 3, db::text::plain(patient[r - 1]));
    }
    setRuvLabel(computation::CaseRateController::wholeRuvText(saved.RUV));
    lblRVS->setText(saved.RVSCode);
}

// Rows count from 1 and elements from 0: row 3 of an empty table grows it to three entries and
// returns element 2. The entries in between are default amounts, which afterRoleMenu takes as
// "nothing remembered". The reference is valid only until the table grows again.
Money &frmMedComputation::remembered(QVector<Money> &table, int row)
{
    if (table.size() < row)
        table.resize(row);
    return table[row - 1];
}

void frmMedComputation::afterDoctorFill(int row)
{
    geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
}

// Fills only an actual fee that is still zero, and only when the setting allows it; an entered fee
// stays. With a fee of 500 in column 3, column 2 becomes 500. Under the client rule column 5 then
// takes that 500 and column 2 becomes 500 + 500 = 1000.
void frmMedComputation::afterDoctorEnter(int row)
{
    if (!app::Settings().isAllowUpdateDoctorPF ||
        cellAmountOrZero(geDoctor->TextMatrix(row, 2)) != Money())
        return;
    geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
    if (!app::clients::actualFeeAddsShareToBilledFee())
        return;
    // The actual fee of client FYRADE is the Benevant fee twice over.
    geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
    geDoctor->setTextMatrix(row, 2,
                            db::text::plain(cellAmountOrZero(geDoctor->TextMatrix(row, 3)) +
                                            cellAmountOrZero(geDoctor->TextMatrix(row, 5))));
}

void frmMedComputation::afterRoleMenu(int row)
{
    if (cellAmountOrZero(geDoctor->TextMatrix(row, 2)) == Money()) {
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
        remembered(m_defaultedActualPF, row) = cellAmountOrZero(geDoctor->TextMatrix(row, 2));
        return;
    }
    if (!app::clients::actualFeeAddsShareToBilledFee())
        return;
    const Money loaded = remembered(m_loadedActualPF, row);
    // The sum starts from a remembered fee and not from column 2, which may already hold an
    // earlier sum. With 1000 loaded, a role fee of 300 gives 1300, and a change to 450 gives 1450,
    // not 1750. The defaulted fee serves only where none was loaded.
    const Money base = loaded != Money() ? loaded : remembered(m_defaultedActualPF, row);
    geDoctor->setTextMatrix(row, 5, db::text::plain(base));
    // One decimal place, as client FYRADE's sheet shows the sum.
    QString sum =
        db::text::plain((cellAmountOrZero(geDoctor->TextMatrix(row, 3)) + base).rounded(1));
    // Relies on the text ending in a second decimal, which the rounding has already made zero:
    // 1234.56 becomes 1234.60, then 1234.6.
    sum.chop(1);
    geDoctor->setTextMatrix(row, 2, sum);
}

void frmMedComputation::readTwinSave(computation::FirstGenSave &s) const
{
    s.package = chkPackage->isChecked();
    // Comes from the shared look-up results and not from a control of this window, unlike the tick
    // above.
    s.hasPackage = app::lookups::Results().HasPackage;
}
