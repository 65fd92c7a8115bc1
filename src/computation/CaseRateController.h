#pragma once

#include "computation/CaseRateMath.h"
#include "computation/ComputationDb.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace db {
class Connection;
}

// The steps every case-rate computation window runs alike, without its widgets: it holds the
// loaded claim's state (the multipliers, the credit memo, the save's result), reads the case
// rates, doctors and limits of the claim, saves and prepares the reports through
// ComputationDb. A window shows what it returns; its own differences are the arguments and
// the write it hands to save().
namespace computation {

// The case rate a claim's slot holds, with its shares at the slot's multiplier.
struct ClaimCaseRate
{
    CaseRatePackage package;
    CaseRateShares shares;
};

// Whether the claim's bill allows a computation without late submission.
enum class BillState {
    Unknown,       // no billing row
    Open,          // not closed, or closed today or later
    ClosedEarlier, // closed before the server's date: late submission is due
};

class CaseRateController
{
public:
    CaseRateController(db::Connection &c, const QString &patientType);

    ComputationDb &db() { return m_db; }
    const QString &patientType() const { return m_patientType; }

    std::int16_t firstMultiplier() const { return m_firstMultiplier; }
    std::int16_t secondMultiplier() const { return m_secondMultiplier; }
    void setFirstMultiplier(std::int16_t value) { m_firstMultiplier = value; }
    void setSecondMultiplier(std::int16_t value) { m_secondMultiplier = value; }

    // ---- Loading ------------------------------------------------------------------------

    // The codes of the claim's stored case rates ("1" for none); a stored computation also
    // gives the multipliers (1 for a null, 0 or a count out of range), a claim without one
    // keeps the fresh ones.
    std::array<QString, 2> loadSavedCodes(const QString &idNum);
    // The active case rates slot `slot` offers (the second: those allowed second).
    QVector<CaseRatePackage> packages(int slot) { return m_db.activeCaseRates(slot == 1); }
    // The case rate the claim names for slot `slot`; nothing when it names none.
    std::optional<ClaimCaseRate> claimCaseRate(int slot, const QString &idNum);
    // The hospital share of case rate `index` just picked, at the multipliers.
    Money pickedAmount(int index, const QString &firstCode, const QString &secondCode);
    QVector<DoctorLine> doctorLines(const QString &idNum) { return m_db.doctorLines(idNum); }
    std::optional<AutomaticRuv> automaticRuv(const QString &idNum)
    {
        return m_db.automaticRuv(idNum);
    }
    // The warnings of the yearly 45-day limits the patient reached, OWWA first.
    static QStringList reachedYearlyLimits(const QString &hospNum);
    // The bill's state by its billing dates: closed earlier by calendar day (`byDay`), else
    // by the moment; `closed` receives the closing date.
    static BillState billState(const std::optional<BillingDates> &dates, bool byDay,
                               QDateTime *closed = nullptr);
    // The rates of case `letter` for the claim's member type on the date `reference` applies.
    static bool loadRates(const QString &letter, const QString &idNum, const QString &reference);
    // A stored RUV as the label shows it: whole units, empty for 0.
    static QString wholeRuvText(const Money &ruv);

    // ---- Credit memo --------------------------------------------------------------------

    // The kept amounts: room and board, drugs, others, O.R.
    const std::array<Money, 4> &creditMemo() const { return m_creditMemo; }
    void keepCreditMemo(const std::array<Money, 4> &amounts) { m_creditMemo = amounts; }
    void dropCreditMemo() { m_creditMemo = {}; }

    // ---- Saving and the reports ---------------------------------------------------------

    // The first-save or recompute remark, then `write`; a save not refused is remembered with
    // its case type.
    template <typename Save, typename Write> SaveOutcome save(Save &s, Write write)
    {
        s.remark = m_db.saveRemark(s.idNum, s.employeeCode, m_recomputeRequested);
        const SaveOutcome outcome = write(s);
        if (outcome == SaveOutcome::Saved) {
            m_saved = true;
            m_savedCaseType = s.caseCode;
        }
        return outcome;
    }
    // The tentative form's dump of the screen (client QRV adds its member type and maximize).
    void saveTentative(const InPatientSave &s);
    // The report's totals from `totals`; the tentative form (44) takes those of the screen it
    // just dumped, as its lines are.
    ComputationDb::ReportTotals reportTotals(int whatReport, const QString &idNum,
                                             ComputationDb::ReportTotals totals);

    bool saved() const { return m_saved; }
    void clearSaved() { m_saved = false; }
    // A save made outside save() stored the computation.
    void markSaved() { m_saved = true; }
    const QString &savedCaseType() const { return m_savedCaseType; }
    void setSavedCaseType(const QString &letter) { m_savedCaseType = letter; }
    void requestRecompute() { m_recomputeRequested = true; }
    void clearRecomputeRequest() { m_recomputeRequested = false; }

private:
    ComputationDb m_db;
    const QString m_patientType;
    std::int16_t m_firstMultiplier = 0;
    std::int16_t m_secondMultiplier = 0;
    std::array<Money, 4> m_creditMemo{};
    bool m_saved = false;
    bool m_recomputeRequested = false;
    QString m_savedCaseType;
};

} // namespace computation
