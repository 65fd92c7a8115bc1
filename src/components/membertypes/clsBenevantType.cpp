/*
 * Reads the member types once on connecting and loads the details of one of them on request.
 * InitConnection numbers the list by position, and Load turns such a number back into a row by
 * repeating the same ordering by code. Both queries must therefore keep ORDER BY code, or a number
 * would load another type than the list shows.
 */
#include "components/membertypes/clsBenevantType.h"

#include "components/common/ComponentConnection.h"

clsBenevantType::clsBenevantType() = default;
clsBenevantType::~clsBenevantType() = default;

bool clsBenevantType::InitConnection(QString &connectionString)
{
    // Cleared before connecting, so a failed attempt leaves an empty list and not the types of an
    // earlier connection.
    m_types.clear();
    m_conn = components::connectShared(
        connectionString,
        {QStringLiteral("Benevant.tbMedType"), QStringLiteral("Benevant.tbMedTypeRates")},
        QStringLiteral("SELECT MemberType, CaseType, RoomBoardPerDay, DrugsCeiling, "
                       "XrayLabOthersCeiling, ORAmount FROM Benevant.tbMedTypeRates LIMIT 1"));
    if (!m_conn)
        return false;
    db::ResultSet rs =
        m_conn->query(QStringLiteral("SELECT code, Name FROM Benevant.tbMedType ORDER BY code"), {},
                      QStringLiteral("member types"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        // The code is the list position plus one, whatever the table holds.
        m_types.append({i + 1, rs.text(QStringLiteral("Name")).trimmed()});
    }
    return true;
}

bool clsBenevantType::Load(const QString &code)
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("BenevantType"), QStringLiteral("not connected"));
    bool ok = false;
    const int position = code.trimmed().toInt(&ok);
    // The bounds come from the list read at connection time. "3" passes when there are at least
    // three types and becomes OFFSET 2 below.
    if (!ok || position < 1 || position > m_types.Count())
        return false;
    // The list was read in code order, so position n is the n-th row by code.
    db::ResultSet type = m_conn->query(
        QStringLiteral("SELECT code, Name, Address1, Address2 FROM Benevant.tbMedType "
                       "ORDER BY code LIMIT 1 OFFSET ?"),
        {position - 1}, QStringLiteral("member type"));
    // The table may have lost rows since the list was read.
    if (type.rowCount() == 0)
        return false;
    // The rates are looked up by the stored code, not the position. With stored codes 1, 2 and 5,
    // Load("3") finds the third row and asks for the rates of 5.
    db::ResultSet rates = m_conn->query(
        QStringLiteral(
            "SELECT CaseType, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, ORAmount "
            "FROM Benevant.tbMedTypeRates WHERE MemberType = ?"),
        {type.integer(QStringLiteral("code"))}, QStringLiteral("member-type rates"));

    Description = type.text(QStringLiteral("Name")).trimmed();
    Address1 = type.text(QStringLiteral("Address1"));
    Address2 = type.text(QStringLiteral("Address2"));
    // Both queries have run by now, so one that fails leaves the previous type's values intact. A
    // case type without a row keeps default rates.
    OrdinaryRates = IntensiveRates = CatastrophicRates = clsCaseRates();
    ORRates.clear();
    db::Money orAmount[4];
    bool anyOR = false;
    for (rates.moveFirst(); !rates.eof(); rates.moveNext()) {
        const QString caseType = rates.text(QStringLiteral("CaseType")).trimmed().toUpper();
        clsCaseRates r;
        r.RoomBoardPerDay = rates.money(QStringLiteral("RoomBoardPerDay"));
        r.DrugsCeiling = rates.money(QStringLiteral("DrugsCeiling"));
        r.XrayLabOthersCeiling = rates.money(QStringLiteral("XrayLabOthersCeiling"));
        if (caseType == QLatin1String("A"))
            OrdinaryRates = r;
        else if (caseType == QLatin1String("B"))
            IntensiveRates = r;
        else if (caseType == QLatin1String("C"))
            CatastrophicRates = r;
        const int slot = QStringLiteral("ABCD").indexOf(caseType);
        // indexOf also matches an empty text at 0 and "BC" at 1; the length test rejects both. "B"
        // gives slot 1.
        if (slot >= 0 && caseType.size() == 1 && !rates.isNull(QStringLiteral("ORAmount"))) {
            orAmount[slot] = rates.money(QStringLiteral("ORAmount"));
            anyOR = true;
        }
    }
    if (anyOR) {
        // All four are appended even if one alone had an amount, so that position 2 stays case
        // type B. The others hold a default Money.
        for (db::Money a : orAmount)
            ORRates.append({a});
    }
    return true;
}
