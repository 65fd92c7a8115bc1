// Generation of a transmittal, the tentative letter, deletion from a transmittal, and the
// batch and export windows of the transmittal window.
#include "transmittal/frmTransmittalReport.h"

#include "transmittal/TransmittalLetter.h"
#include "transmittal/TransmittalRules.h"
#include "transmittal/TransmittalValues.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/OnFailure.h"

#include "platform/db/AdmissionNumber.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace transmittal {

namespace {} // namespace

QStringList frmTransmittalReport::listedIds() const
{
    // Unread pages are fetched first, so that the plan, the letter's count and the test against
    // the view all work on the whole list. The numbers keep the order of the rows, and blank rows
    // such as the entry row are left out.
    readWholeList();
    QStringList ids;
    for (int r = 1; r < flexMSHEntry->Rows(); ++r) {
        const QString id = flexMSHEntry->TextMatrix(r, 1).trimmed();
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

bool frmTransmittalReport::CheckRow() const
{
    readWholeList();
    // One filled cell in column 4 is enough. cmdGenerate_Click() takes it as the sign that the
    // list already carries numbers.
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 4).isEmpty())
            return true;
    return false;
}

bool frmTransmittalReport::batchMatchesView()
{
    bool inPatient = false, outPatient = false;
    // The conditional picks which of the two flags to set, so a mixed list sets both. An empty
    // list sets neither and is not refused here; the callers test for missing entries themselves.
    for (const QString &id : listedIds())
        (db::isNumericIDNum(id) ? inPatient : outPatient) = true;
    const bool refused =
        (optAll[1]->isChecked() && outPatient) || (optAll[2]->isChecked() && inPatient);
    if (refused)
        tell(QStringLiteral("Data entered does not match"), QString(), ui::Icon::None);
    return !refused;
}

int frmTransmittalReport::batchKind() const
{
    // View indexes 1, 2 and 3 become kinds 2, 3 and 4. The views at 0 and 4, and no view at all
    // (-1), share kind 1.
    switch (viewIndex()) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 1;
    }
}

QString frmTransmittalReport::storedLetter() const
{
    const int view = viewIndex();
    // Under views 3 and 4 the category options have no say in the stored letter.
    return view == 3 || view == 4 ? QStringLiteral("O") : categoryLetter();
}

GenerationPlan frmTransmittalReport::plan() const
{
    // This holds what both kinds of letter need. cmdGenerate_Click() still has to set drawNumber,
    // newBatch, numberStep and reloadedWithNumbers; the tentative letter uses the plan as returned
    // here.
    GenerationPlan p;
    p.ids = listedIds();
    p.employee = app::EmployeeCode();
    p.date = dpTransDate->date();
    p.refiled = chkRefiled->isChecked();
    p.batchKind = batchKind();
    p.letter = storedLetter();
    p.numberRequest.scheme = rules::numberingScheme();
    p.numberRequest.refiled = p.refiled;
    p.numberRequest.transType = grpTransType->checkedId();
    // The year comes from the server's date, so a wrong clock at a workstation does not affect the
    // number.
    p.numberRequest.serverYear = app::State().ServerDate.date().year();
    // The last number and the index number are those kept from the previous generation in this
    // window.
    p.lastNumber = strTransmittalNum;
    p.indexNumbers = app::Settings().IsAllowIndexNumber;
    p.indexNumber = strIndexNumber;
    return p;
}

void frmTransmittalReport::loadMemberType()
{
    if (!rules::listsCaseTypes() && app::State().memberTypes)
        app::State().memberTypes->Load(typeCode().trimmed());
}

void frmTransmittalReport::showLetter(const QString &number, bool full)
{
    const QStringList ids = listedIds();
    const int view = viewIndex();
    // The letter says how many claims it carries: under the case-rate and fee-for-service views
    // (the case-rate list chooses the first) that is every listed claim, never 0.
    int count = 0;
    // With three numeric and two other numbers listed, view 1 counts 3, view 2 counts 2 and any
    // other view counts 5.
    for (const QString &id : ids) {
        if ((view == 1 && db::isNumericIDNum(id)) || (view == 2 && !db::isNumericIDNum(id)) ||
            (view != 1 && view != 2))
            ++count;
    }
    LetterInputs in =
        letterInputs(this, cmbType, chkVoluntary, chkHemo, OptCancer[0], OptCancer[2]);
    in.count = count;
    // Outright deduction takes precedence. Otherwise the first listed claim decides the caption
    // for the whole letter, also when the view allows a mixed list.
    if (chkOutRight->isChecked())
        in.caption = QStringLiteral("Outright Deduction");
    else if (!db::isNumericIDNum(flexMSHEntry->TextMatrix(1, 1).trimmed()))
        in.caption = QStringLiteral("OUTPATIENT");
    in.userId = app::EmployeeCode();
    in.signedOn = dpTransDate->date();
    app::WindowRequest r = letterRequest(in);
    // With no view chosen the index is -1, which is sent as 0, the same as the view of all claims.
    r.set(QStringLiteral("ReportOption"), qMax(0, view));
    r.set(QStringLiteral("Direct"), chkDirect->isChecked());
    // Only a generated transmittal has a number to send. The tentative letter leaves out all of
    // these values.
    if (full) {
        r.set(QStringLiteral("Refiled"), chkRefiled->isChecked());
        r.set(QStringLiteral("TransmittalNum"), number.trimmed());
        r.set(QStringLiteral("PatientType"), QString::number(batchKind()));
        r.set(QStringLiteral("TrackingNumber"),
              chkEClaims->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    }
    app::WindowDispatch::open(r);
}

void frmTransmittalReport::cmdGenerate_Click()
{
    if (!batchMatchesView())
        return;
    const bool isNew = BatchState == QLatin1String("NEW");
    GenerationPlan p = plan();

    TransmittalDb::NumberCount count;
    count.date = p.date;
    count.refiled = p.refiled;
    count.batchKind = p.batchKind;
    count.letter = categoryLetter();
    if (rules::listsCaseTypes()) {
        count.caseTypeIndex = cmbType->currentIndex();
    } else {
        count.memberType = typeCode();
        if (rules::usesSubType())
            count.subType = subTypeLetter();
    }
    const int numbers = data().countNumbers(count);

    // A new batch takes a number without asking. For a stored list the question comes up only when
    // no row has column 4 filled; if one has, no number is drawn.
    p.drawNumber = isNew;
    p.newBatch = isNew;
    if (!isNew && !CheckRow())
        p.drawNumber = ask(QStringLiteral("Do you want to create Transmittal Number?"), QString(),
                           ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes;
    if (p.ids.isEmpty()) {
        // A new batch's number is drawn before its entries are looked at, and stays used up.
        if (isNew)
            data().drawNumber(p.numberRequest);
        tell(QStringLiteral("There are not entries."), QStringLiteral("MESSAGE"));
        refresh();
        return;
    }
    // For a stored list without the special rule, the count decides: 0 or 1 numbers found sets the
    // step, 3 does not.
    p.numberStep = rules::alwaysTakesNumberStep() || isNew || numbers <= 1;
    p.reloadedWithNumbers = !isNew && CheckRow();

    loadMemberType();
    const QString day = db::date::toMdy(p.date);
    claims().ResetTransmittal(p.employee, day);
    const GenerationResult result = data().generate(p);
    // When claims were taken, the method leaves before the kept numbers are replaced and before a
    // letter opens. The refresh then shows the list as it now stands.
    if (!result.taken.isEmpty()) {
        tell(QStringLiteral("Another workstation has transmitted these claims meanwhile; nothing "
                            "was generated:\n%1")
                 .arg(result.taken.join(QLatin1Char('\n'))),
             QStringLiteral("MESSAGE"));
        refresh();
        return;
    }
    // These values are kept for the next plan(). The number printed on the letter is a separate
    // field of the result.
    strTransmittalNum = result.lastNumber;
    strIndexNumber = result.indexNumber;

    // The letter collects its claims from the grid, so it has to come before refresh(), which
    // clears and reloads that grid.
    showLetter(result.letterNumber, true);
    claims().ResetTransmittal(p.employee, day);
    if (rules::recordsQualityObjective())
        data().recordQualityObjective(p.ids, app::lookups::GetUserName(p.employee), p.date);
    refresh();
}

void frmTransmittalReport::cmdGenerateNew_Click()
{
    // Tagging and untagging a stored transmittal would take its real marks off.
    if (BatchState != QLatin1String("NEW")) {
        tell(QStringLiteral("The tentative letter is printed for a new batch only; the list shows "
                            "a stored transmittal."),
             QStringLiteral("MESSAGE"));
        return;
    }
    if (!batchMatchesView())
        return;
    const GenerationPlan p = plan();
    if (p.ids.isEmpty()) {
        tell(QStringLiteral("There are not entries."), QStringLiteral("MESSAGE"));
        txtAdmNum->setFocus();
        return;
    }
    loadMemberType();
    const QString day = db::date::toMdy(p.date);
    claims().ResetTransmittal(p.employee, day);
    data().tagTentative(p);
    // The tags go back whatever becomes of the letter.
    auto takeBack = [&] {
        // The numbers and the refiled mark come from the plan that did the tagging, not from the
        // window, so the same claims are untagged whatever the controls show by then.
        data().untagTentative(p.ids, p.refiled);
        claims().ResetTransmittal(p.employee, day);
    };
    {
        // The inner scope confines the guard to opening the letter. A failure there takes the tags
        // back through the guard, and the normal path does so by the call after the scope.
        ui::OnFailure untag(takeBack);
        showLetter(QString(), false);
    }
    takeBack();
}

void frmTransmittalReport::cmdDelete_Click()
{
    const int row = flexMSHEntry->Row();
    const QString id = flexMSHEntry->TextMatrix(row, 1).trimmed();
    if (row < 1 || id.isEmpty())
        return; // the entry row holds no claim
    // The supervisor is asked before the confirmation, and a refusal at either step leaves the
    // claim in place.
    if (!app::RequireSupervisor(QStringLiteral("Delete patient for transmittal"), id,
                                app::SignIn::Always, this))
        return;
    if (ask(QStringLiteral("Are you sure to delete?"), QStringLiteral("MESSAGE"),
            ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    // The database comes first: if this call throws, the row is still in the grid.
    data().removeFromTransmittal(id, app::EmployeeCode(), chkRefiled->isChecked());
    // Pages are read by offset, so the pager must know of the deletion. With 50 claims read and
    // one deleted, the next unread claim stands at offset 49, and reading on from 50 would skip
    // it. The claim is identified by column 1, its admission number.
    m_transmitted->rowRemoved(1, {QVariant(), id});
    flexMSHEntry->RemoveItem(row);
    // The grid keeps its heading and at least one row for entry.
    if (flexMSHEntry->Rows() < 2)
        flexMSHEntry->setRows(2);
    numberRows();
}

void frmTransmittalReport::cmdReprint_Click()
{
    app::WindowDispatch::open(QStringLiteral("frmTransmittalByBatch"), this);
}

void frmTransmittalReport::cmdGenerateXML_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmXML");
    r.parent = this;
    // This is the plain list index, one less than typeCode(): the second entry is sent as 1, not
    // "2".
    r.set(QStringLiteral("MedicType"), cmbType->currentIndex());
    r.set(QStringLiteral("TransDate"), db::date::toMdy(dpTransDate->date()));
    app::WindowDispatch::open(r);
}

} // namespace transmittal
