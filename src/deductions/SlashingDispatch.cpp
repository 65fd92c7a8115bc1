/*
 * Decides which slashing window a computation window opens and brings the result back into the
 * host's grid. runSlashing drives it: the hospital's SlashingForm picks the window, the host's
 * kind supplies patient type and generation, old work rows are cleared where needed, the window
 * runs, and the actual column is refilled unless the clerk only viewed. rowOfPosition and
 * refillActualColumn both tie charge positions to grid rows and must agree on that mapping.
 * callingWindow goes the other way, from a claim's inputs to the kind of window that belongs to
 * them.
 */
#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "deductions/DeductionsDb.h"

namespace deductions {

using app::ComputationKind;

SlashingWindow slashingWindowFor(const QString &slashingForm)
{
    const QString form = slashingForm.trimmed();
    if (form == QLatin1String("2"))
        return SlashingWindow::SlashingNew;
    if (form == QLatin1String("3"))
        return SlashingWindow::NewSlashing;
    return SlashingWindow::Slashing;
}

QString windowName(SlashingWindow window)
{
    switch (window) {
    case SlashingWindow::SlashingNew:
        return QStringLiteral("frmSlashingNew");
    case SlashingWindow::NewSlashing:
        return QStringLiteral("frmNewSlashing");
    case SlashingWindow::Slashing:
        break;
    }
    return QStringLiteral("frmSlashing");
}

// Any patient type other than "OUTPATIENT" counts as in-patient. For an out-patient under the new
// circular, an admission on the forms date gives OutPatientCaseRate and one a day earlier
// OutPatientSecond; if either date is invalid, the second generation is chosen.
ComputationKind callingWindow(const QString &patientType, bool newCircularPatient,
                              const QDate &admissionDate, const QDate &acrFormsImplementationDate)
{
    const bool inPatient = patientType.trimmed() != QLatin1String("OUTPATIENT");
    if (!newCircularPatient)
        return inPatient ? ComputationKind::InPatientFirst : ComputationKind::OutPatientFirst;
    // An admission without a date is before every era.
    const bool caseRateEra = admissionDate.isValid() && acrFormsImplementationDate.isValid() &&
                             admissionDate >= acrFormsImplementationDate;
    if (inPatient)
        return caseRateEra ? ComputationKind::InPatientCaseRate : ComputationKind::InPatientSecond;
    return caseRateEra ? ComputationKind::OutPatientCaseRate : ComputationKind::OutPatientSecond;
}

ComputationKind callingWindow(const QString &patientType, bool newCircularPatient,
                              const QString &idNum)
{
    // The first generation does not depend on dates, so the admission lookup is skipped.
    if (!newCircularPatient)
        return callingWindow(patientType, false, QDate(), QDate());
    // Text in another form parses to an invalid date, which leads to the second generation.
    const QDate admitted = QDate::fromString(app::lookups::GetAdmissionDate(idNum.trimmed()),
                                             QStringLiteral("MM/dd/yyyy"));
    return callingWindow(patientType, true, admitted,
                         app::Settings().ACRFormsImplementationDate.date());
}

bool isInPatientKind(ComputationKind kind)
{
    return kind == ComputationKind::InPatientCaseRate || kind == ComputationKind::InPatientSecond ||
           kind == ComputationKind::InPatientFirst;
}

int categoryRowCount(ComputationKind kind) { return isInPatientKind(kind) ? 4 : 3; }

int totalRow(ComputationKind kind) { return categoryRowCount(kind) + 1; }

int rowOfPosition(ComputationKind kind, const QString &position)
{
    // Blank or non-numeric text converts to 0 and leaves by the range check. Position "2" is row 2
    // for an in-patient host and row 1 for an out-patient one.
    const int p = position.trimmed().toInt();
    if (p < 1 || p > 4)
        return 0;
    if (isInPatientKind(kind))
        return p;
    return p == 1 ? 0 : p - 1; // out-patient grids have no room and board row
}

namespace {

// Index 0 gives "1"; an index of -1 gives "0", which reaches only frmSlashingNew.
QString memberTypeCode(int index) { return QString::number(index + 1); }

void refillActualColumn(app::ComputationHost &host, const QString &idNum)
{
    const ComputationKind kind = host.computationKind();
    for (int row = 1; row <= categoryRowCount(kind); ++row) {
        // The reverse of rowOfPosition: out-patient rows 1 to 3 read positions "2" to "4".
        const QString position = QString::number(isInPatientKind(kind) ? row : row + 1);
        host.setComputeCell(row, 4, app::lookups::GetTempActualTotal(idNum, position));
    }
    host.updateComputeDisplay();
    // Comes last, once all category rows hold their new actual amounts.
    host.recomputeAfterSlashing();
}

} // namespace

SlashingOutcome runSlashing(const SlashingRequest &q)
{
    SlashingOutcome outcome;
    if (!q.host)
        return outcome;
    app::ComputationHost &host = *q.host;
    const SlashingWindow window = slashingWindowFor(app::Settings().SlashingForm);
    const bool inPatient = isInPatientKind(host.computationKind());
    const QString patientType =
        inPatient ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT");
    const bool newCircular = host.computationKind() != ComputationKind::InPatientFirst &&
                             host.computationKind() != ComputationKind::OutPatientFirst;

    // Enabled before the window opens: closing it after a mere look locks commands again, and
    // enabling them later would undo that.
    host.setPrint34Enabled(true);
    host.setDistributeEnabled(true);
    if (window != SlashingWindow::SlashingNew)
        host.setSaveEnabled(true);

    int memberIndex = q.memberTypeIndex;
    if (window != SlashingWindow::SlashingNew && memberIndex < 0) {
        if (q.selectFirstMemberType)
            q.selectFirstMemberType();
        // The request itself keeps its -1, so the local index has to follow the choice just made.
        memberIndex = 0;
    }

    DeductionsDb data(app::Db());
    app::WindowRequest r;
    r.window = windowName(window);
    r.parent = q.parent;
    r.set(QStringLiteral("Host"), QVariant::fromValue(q.host));
    r.set(QStringLiteral("IDNum"), q.idNum);
    r.set(QStringLiteral("CaseType"), q.caseType);
    r.set(QStringLiteral("MedType"), memberTypeCode(memberIndex));
    r.set(QStringLiteral("PatientType"), patientType);
    switch (window) {
    case SlashingWindow::SlashingNew:
        // The old rows must go before the window opens and works with them. The recompute box is
        // also read before opening, as closing the window can clear it.
        if (host.recomputeTicked())
            data.deleteDumpOfDepartment(q.idNum, Department::Billing);
        r.set(QStringLiteral("Department"), QStringLiteral("BILLING"));
        r.set(QStringLiteral("Refreshed"), host.recomputeTicked());
        break;
    case SlashingWindow::Slashing:
        if (host.recomputeTicked() || (!inPatient && !q.hasActualRecord))
            data.deleteDump(q.idNum);
        break;
    case SlashingWindow::NewSlashing:
        break;
    }
    r.set(QStringLiteral("NewCircularPatient"), newCircular);

    const app::WindowResult shown = app::WindowDispatch::open(r);
    if (!shown.opened)
        return outcome;
    outcome.opened = true;
    // frmSlashingNew never counts as viewed only, so the refill follows whenever it opened.
    outcome.viewingOnly =
        window != SlashingWindow::SlashingNew && shown.flag(QStringLiteral("ViewingOnly"));
    if (!outcome.viewingOnly) {
        refillActualColumn(host, q.idNum);
        outcome.refilled = true;
    }
    return outcome;
}

void runDistribution(QWidget *parent, const QString &idNum)
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmVLDAAmountNew");
    r.parent = parent;
    r.set(QStringLiteral("IDNum"), idNum);
    app::WindowDispatch::open(r);
}

} // namespace deductions
