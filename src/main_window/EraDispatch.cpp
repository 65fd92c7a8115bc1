/*
 * Decides which computation or entry window suits a patient row, and with which key, but opens
 * nothing itself. The choice rests on the list number, the client's rules and the era of the
 * admission date; the answer goes back to the caller in a decision structure. Database values come
 * in through callbacks, called only on the paths that need them. A decision returned early with no
 * window set means there is nothing to open.
 */
#include "main_window/EraDispatch.h"

#include "app/ClientRules.h"

#include "platform/db/DateText.h"

namespace main_window {

// The first day that no longer belongs to the first era: an admission on 4 April 2009 is First,
// one on 5 April 2009 is not.
QDate firstGenerationEnd() { return QDate(2009, 4, 5); }

// A missing date counts as First. Each boundary day belongs to the later era, so an admission on
// caseRateDate itself is CaseRate.
Era computationEra(const std::optional<QDate> &admission, const QDate &caseRateDate)
{
    if (!admission || *admission < firstGenerationEnd())
        return Era::First;
    if (*admission < caseRateDate)
        return Era::Second;
    return Era::CaseRate;
}

std::optional<QDate> admissionDateFromText(const QString &text)
{
    return db::date::fromMdy(text.trimmed());
}

// A missing date is never on or after a boundary.
bool onOrAfter(const std::optional<QDate> &date, const QDate &boundary)
{
    return date && *date >= boundary;
}

namespace {

QString computationWindow(Era era, bool inPatient)
{
    switch (era) {
    case Era::First:
        return inPatient ? QStringLiteral("frmMedComputation")
                         : QStringLiteral("frmMedComputationOP");
    case Era::Second:
        return inPatient ? QStringLiteral("frmMedComputationNew")
                         : QStringLiteral("frmMedComputationOPNew");
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case Era::CaseRate:
        break;
    }
    return inPatient ? QStringLiteral("frmMedComputationACR")
                     : QStringLiteral("frmMedComputationOPACR");
}

} // namespace

ComputationDecision decideComputation(const ComputationRequest &request,
                                      const ComputationLookups &lookups, const QString &clientName,
                                      const QDate &caseRateDate)
{
    ComputationDecision d;
    if (request.tab < 0 || request.tab > 3)
        return d;
    // On list 3 the patient type comes with the request and may be unknown. Stopping here is what
    // allows *request.inPatient to be read below.
    if (request.tab == 3 && !request.inPatient)
        return d;
    if (request.idNum.isEmpty())
        return d;

    // Lists 0 and 2 count as in-patients, list 1 as out-patients, and list 3 follows the request.
    const bool inPatient =
        request.tab == 0 || request.tab == 2 || (request.tab == 3 && *request.inPatient);
    d.idNum = request.idNum;
    d.era =
        computationEra(admissionDateFromText(lookups.admissionDate(request.idNum)), caseRateDate);

    if (d.era == Era::First) {
        // The first-generation windows warn about used days themselves.
        d.action = ComputationDecision::Action::Open;
        d.window = computationWindow(Era::First, inPatient);
        // Differs from the later eras: a list 3 row stays even for an in-patient.
        d.removeRowOnSave = request.tab != 3;
        return d;
    }

    const bool selects = request.tab == 0 || request.tab == 1 || (request.tab == 3 && !inPatient);
    d.setsSelectedIDNum = selects;
    QString hospNum;
    // Lists 0 and 1 look the hospital number up from the admission; lists 2 and 3 take it from the
    // row's cell.
    if (request.tab == 0 || request.tab == 1)
        hospNum = lookups.hospitalNumber(request.idNum);
    else
        hospNum = request.hospitalNumberCell;

    // Two separate counts, each with its own limit and message: 44 days pass and 45 are refused.
    // The first count that reaches the limit decides, and the window name is left unset.
    if (app::clients::refusesPast45ConfinementDays(clientName)) {
        if (lookups.confinementDays(hospNum, false) >= 45) {
            d.action = ComputationDecision::Action::Refuse;
            d.message = kMaxDaysVlda;
            return d;
        }
        if (lookups.confinementDays(hospNum, true) >= 45) {
            d.action = ComputationDecision::Action::Refuse;
            d.message = kMaxDaysOwwa;
            return d;
        }
    }

    // Kept apart from inPatient because it changes only the window, not the row removal below. For
    // such a client, a list 1 patient marked "W/ ER" in the second era gets frmMedComputationNew
    // instead of frmMedComputationOPNew. The flag is looked up only when the client's rule
    // applies.
    bool inPatientWindow = inPatient;
    if (!inPatient && app::clients::erVisitsComputedAsInPatients(clientName) &&
        lookups.erFlag(request.idNum) == QLatin1String("W/ ER"))
        inPatientWindow = true;
    d.action = ComputationDecision::Action::Open;
    d.window = computationWindow(d.era, inPatientWindow);
    // Lists 0, 1 and 2 always lose the row; list 3 only for an in-patient.
    d.removeRowOnSave = request.tab != 3 || inPatient;
    return d;
}

// The later boundary is tested first, since a date past it normally passes the earlier one too.
// Unlike computationEra(), a missing date selects no window instead of the oldest one.
QString entryWindowForEra(const std::optional<QDate> &admission, const QDate &caseRateFormsDate,
                          const QDate &formsDate)
{
    if (!admission)
        return QString();
    if (*admission >= caseRateFormsDate)
        return QStringLiteral("frmEntryACR");
    if (*admission >= formsDate)
        return QStringLiteral("frmEntry");
    return QStringLiteral("frmOldEntry");
}

// Lists 3 and 4 serve every client, lists 0 and 1 only clients with that rule, and list 2 none.
bool dataEntryReadsTab(int tab, const QString &clientName)
{
    if (tab == 3 || tab == 4)
        return true;
    return (tab == 0 || tab == 1) && app::clients::dataEntryReadsFirstListsTab(clientName);
}

EntryDecision decideDataEntry(int tab, const QString &clientName, bool directFilerChosen,
                              const QString &keyCell,
                              const std::function<QString(const QString &)> &admissionDate,
                              const QDate &caseRateFormsDate, const QDate &formsDate)
{
    EntryDecision d;
    if (!dataEntryReadsTab(tab, clientName) || keyCell.isEmpty())
        return d;
    d.idNum = keyCell;
    // Comes before the admission date is read: a direct filing needs no era, so the lookup is
    // skipped.
    if (tab == 4 && directFilerChosen) {
        d.window = QStringLiteral("frmDirect");
        return d;
    }
    d.window = entryWindowForEra(admissionDateFromText(admissionDate(keyCell)), caseRateFormsDate,
                                 formsDate);
    // An empty window here can only mean that no admission date was found. The flag lets the
    // caller tell this from a list or row that offers no data entry, and the current admission is
    // then left alone.
    d.noAdmissionDate = d.window.isEmpty();
    d.setsCurrentIDNum = !d.window.isEmpty();
    return d;
}

EntryDecision decideDirectFiling(int tab, const QString &keyCell)
{
    EntryDecision d;
    d.window = QStringLiteral("frmDirect");
    // Only a row of lists 0 to 3 hands its key on. Key 123 on list 1 gives 123; on list 4, or with
    // no row chosen, the result is "NEW".
    d.idNum =
        (tab == 4 || tab < 0 || tab > 4 || keyCell.isEmpty()) ? QStringLiteral("NEW") : keyCell;
    return d;
}

EntryDecision decideMaternity(int tab, const QString &keyCell)
{
    EntryDecision d;
    // Only lists 3 and 4 offer maternity entry, as in the rule for mnuMaternityEntry, and a row
    // must be chosen.
    if ((tab != 3 && tab != 4) || keyCell.isEmpty())
        return d;
    d.window = QStringLiteral("frmMaternity");
    d.idNum = keyCell;
    return d;
}

} // namespace main_window
