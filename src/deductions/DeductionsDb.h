#pragma once

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// What the slashing windows of the charge dump (frmSlashingNew, frmSlashing), the pharmacy
// entry and the allowed-quantity windows read and write. Each command's writes go through
// one method here and run in one transaction: a failure leaves nothing half-written.
namespace deductions {

enum class Department { Billing, Pharmacy };
// "PHARMA" is the pharmacy; anything else the billing.
Department departmentOf(const QString &text);

// The pharmacy's location code.
inline QString pharmacyLocation() { return QStringLiteral("20"); }

// One item row of a slashing grid, as the inserts take it.
struct SlashItem
{
    QString code, description, revenueId, position, passThrough8, locationId, refNum, lineUser;
    db::Money quantity, amount;
};

class DeductionsDb
{
public:
    explicit DeductionsDb(db::Connection &c)
        : m_c(c)
    {}
    db::Connection &connection() { return m_c; }

    // UserID of the claim's saved computation (its tbMedActual row); nothing without one.
    std::optional<QString> poster(const QString &idNum);
    // Work rows of the claim held by the user.
    bool hasUserRows(const QString &idNum, const QString &user);
    // Work rows of the claim at all.
    bool hasAnyRows(const QString &idNum);
    // Charge-dump rows of the claim for the user.
    bool hasDumpCharges(const QString &idNum, const QString &user);

    // The claim's work rows: all of them, or one department's (the pharmacy's location "20",
    // the billing's every other location).
    void deleteDump(const QString &idNum);
    void deleteDumpOfDepartment(const QString &idNum, Department department);

    // The lists of the slashing window with the charge dump: the mark column, then the 13
    // item columns (Medic_GetNewCompensable, Medic_GetCompensableNew, Medic_GetLoadCompensable,
    // Medic_GetSearchCompensable).
    db::ResultSet newItems(const QString &idNum, Department department);
    db::ResultSet currentItems(const QString &idNum);
    db::ResultSet loadedItems(const QString &idNum);
    db::ResultSet searchItems(const QString &idNum, const QString &user, const QString &category);
    // The lists of the third slashing window (mark column, 12 item columns).
    db::ResultSet userItems(const QString &idNum, const QString &user); // Medic_GetCompensable
    db::ResultSet loadedUserItems(const QString &idNum,
                                  const QString &user); // Medic_GetLoadCompensable

    // Activation of the slashing window with the charge dump: the items become work rows
    // (drugs lines under their own user when they carry one, the rest under `employee`),
    // then the charge dump is rebuilt. `progress` hears the items stored so far. One
    // transaction. Returns the posted sums per position read from the dump before the
    // rebuild when `readPostingBefore` (the first activation's automatic posting).
    struct PostedSums
    {
        db::Money drugs, others;
    };
    std::optional<PostedSums> activateWithDump(const QString &idNum, const QString &caseType,
                                               const QString &medType, const QString &employee,
                                               const std::vector<SlashItem> &items,
                                               bool readPostingBefore,
                                               const std::function<void(int)> &progress);
    // Activation of the third slashing window: every item under `employee`, then the
    // compensable table is rebuilt from the employee's tags. One transaction.
    void activateThird(const QString &idNum, const QString &caseType, const QString &medType,
                       const QString &employee, const std::vector<SlashItem> &items,
                       const std::function<void(int)> &progress);

    // A tag of the slashing window with the charge dump: the line's rows of every user are
    // tagged (allowances 0 and 0) or untagged (allowances back to quantity and amount), then
    // the dump is rebuilt. One transaction.
    void tagLine(const QString &idNum, const QString &code, const QString &revenueId,
                 const QString &refNum, bool tagged, const db::Money &quantity,
                 const db::Money &amount);
    // A tag of the third slashing window: the user's rows of the line only, then the
    // compensable table again from the user's tags. One transaction.
    void tagUserLine(const QString &idNum, const QString &user, const QString &code,
                     const QString &revenueId, const QString &refNum, bool tagged);
    // The compensable table again from `user`'s tags (the third window after its updates).
    void recomputeCompensable(const QString &idNum, const QString &user);
    // The charge dump again from the tags (after the allowed quantities changed).
    void rebuildChargeDump(const QString &idNum);
    // Sum of the insurer amount posted into the computation window for a position, over
    // every user's dump rows of the claim; 0 without rows.
    db::Money postedSum(const QString &idNum, const QString &position);

    // The admission's account (in-patient) or the visit's account company (out-patient).
    QString account(const QString &idNum);

    // The case type letter the admission's slashing stored; nothing when none.
    std::optional<QString> patientCaseType(const QString &idNum);
    // The pharmacy's SLASHING: stores the case type, then (refresh) clears the pharmacy's
    // work rows of the admission. One transaction.
    void startPharmacySlashing(const QString &idNum, const QString &letter,
                               const QString &shownIdNum, bool refresh);

    // The allowed-quantity lists (Medic_LoadCompensable): one user's rows of a category ("0"
    // all), or every user's rows.
    db::ResultSet allowanceItems(const QString &idNum, const QString &user,
                                 const QString &category);
    db::ResultSet allowanceItems(const QString &idNum);
    struct Allowance
    {
        QString code, revenueId, locationId;
        db::Money quantity, amount;
        bool hmo = false;
    };
    // Writes the allowances of the rows (keyed by Code, RevenueID, the user and the claim),
    // all in one transaction.
    void writeUserAllowances(const QString &idNum, const QString &user,
                             const std::vector<Allowance> &rows);
    // The same for every user's rows, keyed by Code, RevenueID, LocationID and the claim,
    // with the HMO flag.
    void writeAllowances(const QString &idNum, const std::vector<Allowance> &rows);

private:
    void insertItems(const QString &procedure, const QString &idNum, const QString &caseType,
                     const QString &medType, const QString &employee, bool drugsUnderLineUser,
                     const std::vector<SlashItem> &items, const std::function<void(int)> &progress);

    db::Connection &m_c;
};

// The grid rows of a list as items.
std::vector<SlashItem> itemsOf(const db::ResultSet &rows, bool withLineUser);

} // namespace deductions
