#pragma once

#include "computation/CaseRateMath.h"
#include "computation/DoctorFeeRule.h"

#include "platform/db/ResultSet.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

// The case-rate computation's reads and writes: the windows ask this class and the stored
// procedures, never the tables. Every value is bound.
namespace computation {

// The admission the window computes (an in-patient admission, or an ER visit of client ZVEO).
struct AdmissionHeader
{
    bool found = false;
    QString idNum, hospNum, patientName, account;
    QDateTime admitted, discharged; // discharged invalid while confined
};

// What the claim's computation row holds for the window.
struct SavedComputation
{
    bool exists = false;
    QString firstCode = QStringLiteral("1"), secondCode = QStringLiteral("1");
    QVariant firstMultiplier, secondMultiplier;
    QString isPTB; // "" without a row, "Y" for a null
    bool isMaximize = false, isCataract = false;
    QString userID;
    std::array<Money, 4> claim, actual;
    Money ruv;
    QString rvsCode;
};

struct MemberCaseType
{
    QString caseType, cmNumber;
    QString operationType; // "1" minor, "2" medium, "3" major, "" none
};

struct AutomaticRuv
{
    QString code, unit; // texts; empty for nulls
};

struct BillingDates
{
    QVariant billingDate; // as returned: null, empty or a date
    QDateTime serverDate;
};

// The picker's row: the seven grid columns.
struct CaseRateRow
{
    QString packageId, code, name, description, hospital, pf;
    bool canMultiple = false;
};

enum class SearchType { Description = 0, IcdCode = 1, RvsCode = 2 };

// What every case-rate save reads alike from the screen: the claim, the clerk, the answers,
// both case-rate slots with their totals, the case and member type, the credit memo and the
// doctors.
struct CaseRateSave
{
    QString idNum, hospNum, employeeCode, remark;
    int hospitalClaim = 1;
    Money ruv;
    QString rvsCode;
    bool ptbYes = true, cataract = false, maximize = false, storeMaximize = false;
    QString packageId = QStringLiteral("1"), packageIdSecondary = QStringLiteral("1");
    int firstMultiplier = 1, secondMultiplier = 1;
    QString firstCode, secondCode; // txtIcdCode1, txtIcdCode2
    Money firstAmount, secondAmount;
    QString caseCode;   // "O", "I", "C", "D" or ""
    QString memberType; // list index + 1
    bool late = false;
    bool creditMemo = false;
    std::array<Money, 4> creditMemoAmounts{}; // room and board, drugs, others, O.R.
    QString cmNumber;
    // isAllowSlashing; in-patient only for a claim of the insurer with Hosp Claim No.
    bool slashing = false;
    bool slashingForm3 = false;
    QVector<DoctorLine> doctors;
};

// The save of the in-patient window, as the screen shows it.
struct InPatientSave : CaseRateSave
{
    std::array<Money, 4> actualHB, claim, patient; // room and board, drugs, others, O.R.
};

// A save refused for an endorsed account or an unpaid bill leaves its log row; one for a
// claim whose record is not found stores nothing.
enum class SaveOutcome { Saved, Endorsed, UnpaidBill, NotFound };

// The account table of a claim: in-patients have a numeric IDNum, out-patients not.
QString patientAccountTable(const QString &idNum);
// True when billing endorsed the claim's account: it has an invoice and is not opened for
// adjusting. Every computation write is refused then.
bool isEndorsed(db::Connection &c, const QString &idNum);

class ComputationDb
{
public:
    explicit ComputationDb(db::Connection &c)
        : m_c(c)
    {}

    AdmissionHeader admission(const QString &idNum);
    // Prepares the user's actual charges per category when none are prepared yet.
    void prepareActualCharges(const QString &idNum, const QString &employeeCode);
    SavedComputation saved(const QString &idNum);
    std::optional<MemberCaseType> memberCaseType(const QString &idNum);
    QString caseTypeLetter(const QString &idNum);
    QVector<DoctorLine> doctorLines(const QString &idNum);
    std::optional<AutomaticRuv> automaticRuv(const QString &idNum);
    // The money amount of an RUV text; 0 when the procedure gives none.
    Money ruvAmount(const QString &ruvText);
    // The amount shown beside the RUV label, of its caption as shown (bound, never spliced);
    // 0 when the procedure gives none.
    Money shownRuvAmount(const QString &caption);
    std::optional<BillingDates> billingDates(const QString &idNum);
    bool checkCompensable(const QString &idNum, const QString &employeeCode);
    // Same-year or 90-day confinements with a benefit, the current one included.
    int otherConfinementCount(const QString &hospNum, const QString &idNum, const QDate &admitted);
    // computation::daysDiffer of the in-patient procedure.
    std::optional<int> daysDiffer(const QString &hospNum, const QString &idNum);
    db::ResultSet benefitsList(const QString &hospNum, const QString &idNum);

    // Active case rates of the master in package order (the second list: those allowed as a
    // second case rate); `limit` 0 for all.
    QVector<CaseRatePackage> activeCaseRates(bool secondList, int limit = 0);
    // The active case rate a code names: its own code, else an ICD or RVS code it covers.
    std::optional<CaseRatePackage> caseRateByCode(const QString &code);
    // The hospital share the server computes for case rate `index` (0 first, 1 second).
    Money caseRateAmount(int index, const QString &firstCode, const QString &secondCode,
                         int firstMultiplier, int secondMultiplier);
    // The picker's full list (at most 200) and its searches.
    QVector<CaseRateRow> caseRateList(bool second);
    QVector<CaseRateRow> searchCaseRates(const QString &text, SearchType type, bool second,
                                         bool newSearching);

    // True when the claim's non-compensable items were distributed (the first of drugs,
    // others and the operating room, in position and item order).
    bool isDistributed(const QString &idNum);

    // The tentative dump with the grid's doctor fees, and for client QRV its member type and
    // maximize flag, as one write.
    void saveTentativeDump(const InPatientSave &s, bool qrvExtras);
    // The log row, then the endorsed check; a claim not endorsed has every write of its save
    // in one transaction, so a failure leaves the earlier computation as it was.
    SaveOutcome save(const InPatientSave &s);
    // The log remark of a save: "Computed!" for the first, else a recompute by this user (with
    // or without refreshing the slashed items) or from another user's computation.
    QString saveRemark(const QString &idNum, const QString &employeeCode, bool refreshed);

    // The relative value scale picker: the tree rows (1 classifications, 2 procedures), a
    // code's units (NewUnit where set, else Unit; nothing for no row or null) and a search.
    db::ResultSet rvsTree(int kind);
    std::optional<Money> rvsUnits(const QString &code);
    db::ResultSet rvsSearch(const QString &text);

    // Totals for the report (empty texts for 0 or no row) and the patient's hospital number
    // and room.
    struct ReportTotals
    {
        QString totalDeduction, totalPF, hospNum, roomID;
    };
    ReportTotals reportTotals(const QString &idNum);
    // The totals of the tentative form: those of the user's dump, as the screen had them (the
    // insurer's charges and the doctors' fees), each empty when 0.
    void dumpTotals(const QString &idNum, const QString &employeeCode, ReportTotals &t);

private:
    db::Connection &m_c;
};

// An amount as a statement argument: the Money value itself, bound as kept.
QVariant money(const Money &m);

// The day difference `procedure` (the in-patient or the out-patient one) gives between the
// admission and the patient's previous confinement with a benefit: 0 without a row (no
// earlier confinement to compare with counts as within 90 days), nothing for a null.
std::optional<int> daysDiffer(db::Connection &c, const QString &procedure, const QString &hospNum,
                              const QString &idNum);

// The deduction work rows of an admission without a stored computation: the slashing rows,
// and with `compensableToo` the compensable items; `source` names the statements in errors.
void clearDeductionWork(db::Connection &c, const QString &idNum, bool compensableToo,
                        const QString &source);

// The steps both case-rate saves take alike, on the save's connection and in its order;
// `source` names the statements in errors.
namespace savesteps {

// The save's log row; true when billing endorsed the claim, which refuses every write.
bool loggedButEndorsed(db::Connection &c, const QString &id, const QString &user,
                       const QString &remark);
// Maximize (where stored), the case and member type, and the credit memo with `cmNumber` as
// stored, or its removal.
void writeAnswers(db::Connection &c, const QString &id, const CaseRateSave &s,
                  const QString &cmNumber, const QString &source);
// The late-submission flag; the doctors' stored lines make way for the save's.
void writeLateAndClearDoctors(db::Connection &c, const QString &id, bool late,
                              const QString &source);
// True when the patient's own account has an unpaid bill, which stops a claim that is not
// the hospital's; never for a `package` claim. The own account: for the clients whose rule
// checks the company list one that is no listed company's, else a numeric one.
bool unpaidBill(db::Connection &c, const QString &id, bool package);
// Without a statement of account the hospital claim is posted alone.
void postHospitalClaim(db::Connection &c, const QString &id, const QString &user);
// The claim's account is no longer open for adjusting.
void closeAdjusting(db::Connection &c, const QString &id, const QString &source);
// The claim's fee totals each doctor's package line carries: the doctors' insurer fees and
// the first and second case rates' fees.
struct PackageFees
{
    Money total, first, second;
};
// Each filled doctor line's fee and actual fee, after the claim's stored lines, and with
// `package` each doctor's package line in place of the one stored; the same statements for
// any number of lines.
void writeDoctors(db::Connection &c, const QString &id, const QString &user,
                  const QVector<DoctorLine> &doctors,
                  const std::optional<PackageFees> &package = std::nullopt);
// Each filled doctor line in grid order through the doctor-line procedures: its fee, role and
// actual fee (Medic_SaveDoctorPF), then its actual fee again (Medic_SaveActualDoctorPF).
void writeDoctorsLineByLine(db::Connection &c, const QString &id, const QString &user,
                            const QVector<DoctorLine> &doctors);

} // namespace savesteps

// True when the claim's non-compensable items were distributed (the first of drugs, others
// and the operating room, in position and item order); a null flag counts as
// `nullDistributed`.
bool distributedFlag(db::Connection &c, const QString &idNum, bool nullDistributed,
                     const QString &source);
// The report's insurer total and doctors' total of the claim, each empty when 0.
void claimTotals(db::Connection &c, const QString &id, ComputationDb::ReportTotals &t);

inline const QString kEndorsedMessage =
    QStringLiteral("You cannot make any adjustments in this account because its already been "
                   "endorsed. Kindly asked permission "
                   "from TOLV to Adjust the Account.");

} // namespace computation
