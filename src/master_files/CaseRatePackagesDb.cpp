/*
 * Reads and maintains the case-rate packages in Benevant.tbmedpackage_New and looks codes up in
 * the ICD and RVS tables. Insert and update share one helper, values(), which fixes the order of
 * the bound fields. Most methods are a single statement; insert is the exception, because it picks
 * the next package number itself and repeats the work when that number is taken.
 */
#include "master_files/CaseRatePackagesDb.h"

#include "platform/db/Connection.h"
#include "platform/db/SearchText.h"

namespace master_files {

namespace {

// A null Amount or PF counts as 0 in the difference: Amount 3000 with PF 1000 gives 2000, and with
// a null PF gives 3000. The PF column itself is still returned as null. The trailing blank is
// needed because FROM is appended directly.
const QString kColumns = QStringLiteral(
    "Code, Package AS Description, COALESCE(Amount, 0) - COALESCE(PF, 0) AS HCIAmount, PF ");

QVariant bit(bool on) { return on ? 1 : 0; }

// The values of the insert and the update, in the columns' order after Code.
QVariantList values(const CaseRatePackage &p)
{
    // Binding is by position, so this order has to match the column lists of both insert and
    // update. A new column must be added in all three places at the same position.
    return {p.name.trimmed(),
            p.pf.toVariant(),
            p.amount.toVariant(),
            bit(p.active),
            p.type,
            bit(p.allowSlashing),
            p.hciAmount,
            bit(p.allowSecondCR),
            bit(p.isACR),
            bit(p.canMultiple),
            p.pfPercentage,
            p.caseRatePercentage,
            bit(p.allowFirstCR),
            bit(p.allowBothCR),
            p.caseRateCode.trimmed()};
}

} // namespace

db::ResultSet CaseRatePackagesDb::list()
{
    return m_c.query(QStringLiteral("SELECT ") + kColumns +
                     QStringLiteral("FROM Benevant.tbmedpackage_New ORDER BY Package"));
}

db::ResultSet CaseRatePackagesDb::search(const QString &text, bool byCode)
{
    // Only the column name is put into the SQL text, chosen from two fixed names; the search text
    // is bound. The column side is upper-cased, so the pattern has to be in upper case to match.
    return m_c.query(
        QStringLiteral(
            "SELECT Code, Package, COALESCE(Amount, 0) - COALESCE(PF, 0) AS HCIAmount, PF "
            "FROM Benevant.tbmedpackage_New WHERE UPPER(%1) LIKE ? ESCAPE '\\' ORDER BY Package")
            .arg(byCode ? QStringLiteral("Code") : QStringLiteral("Package")),
        {db::search::likePrefix(text)});
}

db::ResultSet CaseRatePackagesDb::package(const QString &code)
{
    return m_c.query(
        QStringLiteral(
            "SELECT PackageID, Code, Package, Amount, PF, Status, Type, IsAllowSlashing, "
            "MedRoomBoard, isAllowSecondCR, isacr, canMultiple, PFPercentage, "
            "CaseRatePercentage, isAllowFistCR, isAllowBothCR, caseratecode AS CaseRateCode, "
            "HCIPercentage, isZBenefit FROM Benevant.tbmedpackage_New WHERE Code = ? "
            "ORDER BY PackageID"),
        {code});
}

bool CaseRatePackagesDb::codeExists(const QString &code)
{
    return !m_c.query(QStringLiteral("SELECT Code FROM Benevant.tbmedpackage_New WHERE Code = ?"),
                      {code.trimmed()})
                .isEmpty();
}

std::optional<CodeLookup> CaseRatePackagesDb::icdCode(const QString &code)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT COALESCE(Description, '') AS Description, "
                       "COALESCE(Code, '') AS Code FROM Build_File.tbIcdDiagMain WHERE Code = ?"),
        {code.trimmed()});
    // No row gives nullopt, while a row with a null description gives a CodeLookup with an empty
    // one, so callers can tell an unknown code from an undescribed one.
    if (rs.isEmpty())
        return std::nullopt;
    return CodeLookup{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description"))};
}

std::optional<CodeLookup> CaseRatePackagesDb::rvsCode(const QString &code)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT COALESCE(Description, '') AS Description, "
            "COALESCE(Node_Key, '') AS Node_Key FROM Benevant.tbMedRVS WHERE Node_Key = ?"),
        {code.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return CodeLookup{rs.text(QStringLiteral("Node_Key")), rs.text(QStringLiteral("Description"))};
}

int CaseRatePackagesDb::highestPackageId()
{
    // The cast makes MAX compare numbers; as text, "9" would rank above "10".
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT COALESCE(MAX(CAST(PackageID AS INTEGER)), 0) AS PackageID "
                                 "FROM Benevant.tbmedpackage_New"));
    return rs.integer(QStringLiteral("PackageID"));
}

std::optional<int> CaseRatePackagesDb::insert(const CaseRatePackage &p, int lastId)
{
    for (int attempt = 0;; ++attempt) {
        try {
            // tx lives inside the try block, so it is gone before the catch runs. A
            // transactionDepth still above 0 there means that a caller's own transaction is open,
            // and the clash is then thrown on to that caller instead of retried.
            db::Transaction tx(m_c);
            // The number is read afresh on each attempt. With 41 as the highest, 42 is tried; if
            // that clashes because another workstation stored 42, the next pass reads 42 and tries
            // 43.
            const int id = highestPackageId() + 1;
            // `lastId` itself may still be used: with lastId 42, number 42 is inserted, but a
            // table already at 42 gives nullopt and nothing is written.
            if (id > lastId)
                return std::nullopt;
            m_c.execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbmedpackage_New (PackageID, Code, Package, PF, Amount, "
                    "Status, Type, IsAllowSlashing, MedRoomBoard, isAllowSecondCR, isacr, "
                    "canMultiple, "
                    "PFPercentage, CaseRatePercentage, isAllowFistCR, isAllowBothCR, caseratecode) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                db::Params(QVariantList{id, p.code} + values(p)),
                QStringLiteral("case-rate package insert"));
            tx.commit();
            return id;
        } catch (const db::DbError &e) {
            // Only another workstation taking the same number between the read and the
            // insert is worth another try; any other failure is the clerk's to see at once.
            if (!e.isKeyClash() || attempt >= 4 || m_c.transactionDepth() > 0)
                throw;
        }
    }
}

void CaseRatePackagesDb::update(const QString &code, const CaseRatePackage &p)
{
    // The code is bound last because its placeholder stands in the WHERE clause, after the fifteen
    // values. p.code is not used, so an update cannot rename a package.
    m_c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbmedpackage_New SET Package = ?, PF = ?, Amount = ?, Status = ?, "
            "Type = ?, "
            "IsAllowSlashing = ?, MedRoomBoard = ?, isAllowSecondCR = ?, isacr = ?, canMultiple = "
            "?, "
            "PFPercentage = ?, CaseRatePercentage = ?, isAllowFistCR = ?, isAllowBothCR = ?, "
            "caseratecode = ? WHERE Code = ?"),
        db::Params(values(p) + QVariantList{code}), QStringLiteral("case-rate package update"));
}

} // namespace master_files
