/*
 * Runs the SQL and stored procedures behind the claims export and hands the rows back as result
 * sets. The listing methods read tbMedPatient for a day or a transmittal, while the staging
 * methods change rows of tbmed_dumpXMLTransmittal that belong to an employee code. That staged set
 * lives on the server and not in this class. xmlNumber and stagedClaims pass the employee code and
 * no list of transmittals, so the staging has to be done before they are called.
 */
#include "eclaims/EClaimsDb.h"

#include "platform/db/Connection.h"

namespace eclaims {

namespace {

// Gives the two bounds of a half-open range, in the order of the two TransDate placeholders. For 5
// March they are 5 March 00:00 and 6 March 00:00, so a claim stamped 23:59 on the 5th counts and
// one stamped at the next midnight does not.
db::Params dayRange(const QDate &day)
{
    db::Params p;
    p.add(QDateTime(day, QTime(0, 0))).add(QDateTime(day.addDays(1), QTime(0, 0)));
    return p;
}

// A value never bound as NULL: an empty text would match nothing.
QString key(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

db::ResultSet EClaimsDb::transmittalsOfType(const QDate &day, const QString &memberType)
{
    db::Params p = dayRange(day);
    // Bound third, after the two dates, to match the placeholders. A code that is no number
    // becomes 0. In the query a claim with a null MemberType counts as type 1.
    p.add(memberType.toInt());
    return m_c.query(QStringLiteral("SELECT DISTINCT '' AS Tick, TransmittalNum AS TransNum FROM "
                                    "Benevant.tbMedPatient WHERE TransDate >= ? AND TransDate < ? "
                                    "AND COALESCE(MemberType, 1) = ? AND TransmittalNum IS NOT "
                                    "NULL AND TransmittalNum <> '' ORDER BY TransNum"),
                     p, QStringLiteral("transmittals of the day and member type"));
}

db::ResultSet EClaimsDb::transmittalsOfDay(const QDate &day)
{
    // COALESCE works before DISTINCT, so null and empty numbers of the day fold into a single row
    // with an empty TransNum.
    return m_c.query(QStringLiteral("SELECT DISTINCT '' AS Tick, COALESCE(TransmittalNum, '') AS "
                                    "TransNum FROM Benevant.tbMedPatient WHERE TransDate >= ? AND "
                                    "TransDate < ? ORDER BY TransNum"),
                     dayRange(day), QStringLiteral("transmittals of the day"));
}

db::ResultSet EClaimsDb::claimsOf(const QString &number)
{
    // The query has no date condition, so an empty number would match the claims of every day
    // whose TransmittalNum is the empty text.
    if (number.isEmpty())
        return {};
    // The left join keeps a claim whose HospNum has no row in tbMaster; its patient name is then
    // null.
    return m_c.query(
        QStringLiteral("SELECT p.IDNum, m.LastName || ', ' || m.FirstName || ' ' || "
                       "SUBSTR(m.MiddleName, 1, 1) AS Patient FROM Benevant.tbMedPatient p "
                       "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.TransmittalNum = ? ORDER BY p.IDNum"),
        {number}, QStringLiteral("claims of the transmittal"));
}

void EClaimsDb::stage(const QString &number, const QString &employee)
{
    // A pair that a unique key of the table already holds is passed over instead of raising an
    // error, so staging the same transmittal twice does no harm.
    m_c.execute(QStringLiteral("INSERT INTO Benevant.tbmed_dumpXMLTransmittal (TransmittalNum, "
                               "UserID) VALUES (?, ?) ON CONFLICT DO NOTHING"),
                {key(number), key(employee)}, QStringLiteral("stage a transmittal"));
}

void EClaimsDb::unstage(const QString &number, const QString &employee)
{
    // Both columns must match, so the same transmittal staged by another employee stays staged.
    m_c.execute(QStringLiteral("DELETE FROM Benevant.tbmed_dumpXMLTransmittal WHERE "
                               "TransmittalNum = ? AND UserID = ?"),
                {key(number), key(employee)}, QStringLiteral("unstage a transmittal"));
}

void EClaimsDb::clearStaged(const QString &employee)
{
    m_c.execute(QStringLiteral("DELETE FROM Benevant.tbmed_dumpXMLTransmittal WHERE UserID = ?"),
                {key(employee)}, QStringLiteral("clear the staged transmittals"));
}

void EClaimsDb::stageAll(const QString &transDate, const QString &employee,
                         const QString &memberType, int mode)
{
    // The date goes to the procedure as the text the window was given, not as a day range. A null
    // member type, which the window passes for all types, is sent as empty text.
    m_c.call(QStringLiteral("Benevant..Medic_InsertXMLTransmittal"),
             {transDate, employee, key(memberType), mode});
}

QStringList EClaimsDb::staged(const QString &employee)
{
    QStringList out;
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT TransmittalNum FROM Benevant.tbmed_dumpXMLTransmittal WHERE "
                       "UserID = ? ORDER BY TransmittalNum"),
        {key(employee)}, QStringLiteral("staged transmittals"));
    for (const auto &row : rs.rows())
        out << row[0].toString();
    return out;
}

QString EClaimsDb::xmlNumber(const QString &employee, const QString &transDate)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetXMLNum"), {employee, transDate});
    // Without a row from the procedure the number is "1", the same one the window uses when its
    // date is not valid.
    return rs.isEmpty() ? QStringLiteral("1") : rs.at(0, 0).toString();
}

std::unique_ptr<HeldClaims> EClaimsDb::stagedClaims(const QString &employee)
{
    db::ResultSet claims =
        m_c.callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_NEW"), {employee});
    QHash<int, db::ResultSet> details;
    // An empty staged set costs one call; otherwise five more follow, one for each detail kind,
    // keyed by the kind so that HeldClaims can find them.
    if (!claims.isEmpty())
        for (int kind : {Diagnoses, Procedures, Professionals, CaseRates, Drugs})
            details.insert(
                kind, m_c.callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_MultipleStaged"),
                                    {employee, QString::number(kind)}));
    // The caller owns the result and can read it repeatedly without another query.
    return std::make_unique<HeldClaims>(std::move(claims), std::move(details));
}

} // namespace eclaims
