#pragma once

#include "computation/ComputationDb.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace db {
class Connection;
}

// The out-patient case-rate computation's own reads and writes; what it shares with the
// in-patient twin (saved computation, case rates, doctors, log remark, tentative dump) stays
// in ComputationDb. Every value is bound.
namespace computation {

struct OutPatientVisit
{
    bool found = false;
    QString idNum, hospNum, lastName, firstName, middleName, company;
    QDateTime admitted;
};

// The save of the out-patient window, as the screen shows it. Amounts are drugs,
// x-ray/laboratory/others and the operating room; room and board is always 0 here.
struct OutPatientSave : CaseRateSave
{
    std::array<Money, 3> actualHB, claim, patient;
    QString packageFirstCode, packageSecondCode; // the per-package row's codes
    Money firstPF, secondPF;
    bool splitCaseRate = false;
    QString client;
};

class OpComputationDb
{
public:
    explicit OpComputationDb(db::Connection &c)
        : m_c(c)
    {}

    OutPatientVisit visit(const QString &idNum);
    // computation::clearDeductionWork of the visit.
    void clearDeductionWork(const QString &idNum, bool compensableToo);
    // The slashing rows of the visit: this user's, or (`exceptPharmacy`) all but location 20.
    bool hasSlashingRows(const QString &idNum, const QString &employeeCode);
    void deleteSlashingRows(const QString &idNum, bool keepPharmacy);
    // True when the first compensable drugs, others or O.R. item was distributed; a null flag
    // counts as distributed.
    bool isDistributed(const QString &idNum);
    std::optional<BillingDates> billingDates(const QString &idNum);
    // Benefit-bearing visits of the patient in the visit's year or within 90 days before it,
    // the visit itself included.
    int otherVisitCount(const QString &hospNum, const QDate &admitted);
    // computation::daysDiffer of the out-patient procedure.
    std::optional<int> daysDiffer(const QString &hospNum, const QString &idNum);
    db::ResultSet benefitsList(const QString &hospNum, const QString &idNum);

    // The hospital share the case rates give to spread over the charge rows: the first case
    // rate alone when `firstOnly`, else both; for `withPF` (client QX) the fee too. Nothing
    // when the procedure gives no row.
    std::optional<Money> caseRateShare(const QString &firstCode, const QString &secondCode,
                                       int firstMultiplier, int secondMultiplier, bool firstOnly,
                                       bool withPF);
    // The insurer amounts of the saved computation (drugs, others, O.R.); nothing without one.
    std::optional<std::array<Money, 3>> savedInsurerAmounts(const QString &idNum);
    // The sum of the visit's slashing amounts, to the cent.
    Money compensableTotal(const QString &idNum);

    // The log row, then the endorsed check; a visit not endorsed has every write of its save
    // in one transaction, so a failure leaves the earlier computation as it was.
    SaveOutcome save(const OutPatientSave &s);

    // The visit's hospital number and "OPD" (empty without a visit row) and the claim totals.
    ComputationDb::ReportTotals reportTotals(const QString &idNum);
    // The statement of charges the report of the visit prints, gathered for the user.
    void prepareChargesReport(const QString &idNum, const QString &employeeCode);

private:
    db::Connection &m_c;
};

} // namespace computation
