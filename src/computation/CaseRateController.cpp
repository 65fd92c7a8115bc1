/*
 * Carries a claim's case-rate computation between the window, the lookups and ComputationDb. The
 * multipliers are the state that links the steps: loading a stored computation or the setters fill
 * them, and the share calculations then read them. The bill, limit and rate checks are static and
 * depend only on their arguments and the lookups.
 */
#include "computation/CaseRateController.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/classes/clsNewRates.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/db/DateText.h"

namespace computation {

CaseRateController::CaseRateController(db::Connection &c, const QString &patientType)
    : m_db(c)
    , m_patientType(patientType)
{}

std::array<QString, 2> CaseRateController::loadSavedCodes(const QString &idNum)
{
    const SavedComputation saved = m_db.saved(idNum);
    // Returns before touching the multipliers, so values set earlier survive for a claim with
    // nothing stored.
    if (!saved.exists)
        return {QStringLiteral("1"), QStringLiteral("1")};
    m_firstMultiplier = storedMultiplier(saved.firstMultiplier);
    m_secondMultiplier = storedMultiplier(saved.secondMultiplier);
    return {saved.firstCode, saved.secondCode};
}

std::optional<ClaimCaseRate> CaseRateController::claimCaseRate(int slot, const QString &idNum)
{
    // Any slot other than 0 is treated as the second. The multipliers start at 0, which would make
    // both shares 0, so they must be loaded or set before this call.
    const QString code =
        slot == 0 ? app::lookups::GetFirstCaseRate(idNum) : app::lookups::GetSecondCaseRate(idNum);
    const auto p = m_db.caseRateByCode(code.trimmed());
    if (!p)
        return std::nullopt;
    return ClaimCaseRate{*p, slot == 0 ? firstCaseRateShares(*p, m_firstMultiplier)
                                       : secondCaseRateShares(*p, m_secondMultiplier)};
}

Money CaseRateController::pickedAmount(int index, const QString &firstCode,
                                       const QString &secondCode)
{
    return m_db.caseRateAmount(index, firstCode, secondCode, m_firstMultiplier, m_secondMultiplier);
}

QStringList CaseRateController::reachedYearlyLimits(const QString &hospNum)
{
    const std::pair<bool, const char *> limits[] = {
        {true, "Warning:Patient already consumed the maximum of 45 days in a year for OWWA."},
        {false, "Warning:Patient already consumed the maximum of 45 days in a year for Valdunia."}};
    QStringList reached;
    // The limit counts as reached on day 45 itself: 44 days give no warning, 45 do.
    for (const auto &[owwa, text] : limits)
        if (app::lookups::GetConfinementCount(hospNum, QString(), owwa) >= 45)
            reached << QLatin1String(text);
    return reached;
}

BillState CaseRateController::billState(const std::optional<BillingDates> &dates, bool byDay,
                                        QDateTime *closed)
{
    if (!dates)
        return BillState::Unknown;
    if (dates->billingDate.isNull() || dates->billingDate.toString().trimmed().isEmpty())
        return BillState::Open;
    // A billing date that cannot be read as a date counts as open, like an empty one.
    const auto billed = db::date::fromVariant(dates->billingDate);
    if (!billed)
        return BillState::Open;
    // Billed at 09:00 and checked at 15:00 the same day, the bill is still open by day but closed
    // earlier by moment. At exactly the same moment it is open either way.
    const bool open =
        byDay ? billed->date() >= dates->serverDate.date() : !(dates->serverDate > *billed);
    if (open)
        return BillState::Open;
    // Written only for ClosedEarlier; in the other states the caller's variable keeps its value.
    if (closed)
        *closed = *billed;
    return BillState::ClosedEarlier;
}

bool CaseRateController::loadRates(const QString &letter, const QString &idNum,
                                   const QString &reference)
{
    const QString memberType = QString::number(app::lookups::GetAdmissionMemberType(idNum));
    // The rates go into the program-wide clsNewRates instance, not into this controller, so a
    // later load for another claim goes through the same object.
    return app::clsNewRates::instance().LoadNewRates(letter, memberType,
                                                     app::lookups::GetRatesAppliedDate(reference));
}

QString CaseRateController::wholeRuvText(const Money &ruv)
{
    // Rounded before the zero test, so 0.4 shows as empty rather than "0", and the division by the
    // scale below leaves no remainder.
    const Money whole = ruv.rounded(0);
    return whole.isZero() ? QString() : QString::number(whole.units() / Money::Scale);
}

void CaseRateController::saveTentative(const InPatientSave &s)
{
    m_db.saveTentativeDump(s, app::clients::allocatesInsurerShareByHand());
}

ComputationDb::ReportTotals CaseRateController::reportTotals(int whatReport, const QString &idNum,
                                                             ComputationDb::ReportTotals totals)
{
    // Only report 44 reads the dump, which is looked up by claim and current employee, so
    // saveTentative has to run first. Other reports get the caller's totals back unchanged.
    if (whatReport == 44)
        m_db.dumpTotals(idNum, app::EmployeeCode(), totals);
    return totals;
}

} // namespace computation
