#pragma once

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
}

// The case-rate packages (Benevant.tbmedpackage_New), which only the package maintenance
// writes: the list and its searches, one package, the code look-ups in the ICD master and
// the relative value scale, and the insert and update.
namespace master_files {

struct CaseRatePackage
{
    QString code; // as typed; never changed after the insert
    QString name;
    db::Money amount; // the whole amount
    db::Money pf;
    bool active = true;
    QString type; // "S" surgical, "M" medical
    bool allowSlashing = false;
    QVariant hciAmount; // MedRoomBoard; null when not entered
    bool allowSecondCR = false, isACR = false, canMultiple = false;
    QVariant pfPercentage, caseRatePercentage; // null when not entered
    bool allowFirstCR = false, allowBothCR = false;
    QString caseRateCode;
};

struct CodeLookup
{
    QString code, description;
};

class CaseRatePackagesDb
{
public:
    explicit CaseRatePackagesDb(db::Connection &c)
        : m_c(c)
    {}

    // Code, Description, HCIAmount (Amount - PF) and PF of every package, by name.
    db::ResultSet list();
    // The same, of the packages whose code (byCode) or name begins with the text.
    db::ResultSet search(const QString &text, bool byCode);
    // Every column of the first package with the code.
    db::ResultSet package(const QString &code);
    bool codeExists(const QString &code);
    std::optional<CodeLookup> icdCode(const QString &code);
    std::optional<CodeLookup> rvsCode(const QString &code);

    // The highest package number taken so far; 0 for an empty table.
    int highestPackageId();
    // Inserts the package under the next number, taken at the insert so that two
    // workstations never share one; nothing when the numbers are used up to `lastId`. A
    // number taken meanwhile by another workstation is tried again with the next (five tries
    // in all); any other failure throws at once.
    std::optional<int> insert(const CaseRatePackage &p, int lastId);
    // Updates the package of that code (every row of it).
    void update(const QString &code, const CaseRatePackage &p);

private:
    db::Connection &m_c;
};

} // namespace master_files
