/*
 * Reads and writes the claim follow-up data over one db::Connection that the object borrows, using
 * stored procedures where they exist and direct SQL on tbMedPatient, tbMedForm1, tbMedActual and
 * tbQualityObjective for the rest. List reads hand the result set on untouched, while
 * receivedDates and returnMark unpack one row into a struct. A claim is found by its IDNum, which
 * many methods trim first. Grouped writes open a db::Transaction and commit as their last step, so
 * leaving early stores nothing. The return mark is shared state: saveDenial, setReturned and
 * clearReturned write it, and returnMark reads it.
 */
#include "followup/FollowupDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/KeyList.h"

namespace followup {

QStringList FollowupDb::memberTypes()
{
    QStringList out;
    // The sort by code lets a caller turn a list position into a code; sorting by name, or leaving
    // a row out, would shift the code of the names after it.
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT Name FROM Benevant.tbMedType ORDER BY code"), {},
                  QStringLiteral("member types"));
    for (const auto &row : rs.rows())
        out << row[0].toString();
    return out;
}

// Fetches the whole list in one go. The dates travel as month-first text, so the procedure never
// sees a QDate or a time of day.
db::ResultSet FollowupDb::claimsTransmitted(const QDate &from, const QDate &to,
                                            const QString &listCode, const QString &memberType)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
                         {db::date::toMdy(from), db::date::toMdy(to), listCode, memberType});
}

db::ResultSet FollowupDb::claimsTransmitted(const QDate &from, const QDate &to,
                                            const QString &listCode, const QString &memberType,
                                            int offset, int count)
{
    // The arguments go by position, so offset and count must stay last and in this order; the
    // first four match the unpaged call, which keeps both lists on the same filter.
    return m_c.callQuery(
        QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
        {db::date::toMdy(from), db::date::toMdy(to), listCode, memberType, offset, count});
}

ReceivedDates FollowupDb::receivedDates(const QString &idNum)
{
    ReceivedDates d;
    // Both transmitted tests are worked out in SQL, first filing in column 3 and refiling in
    // column 4, so one read is enough whichever the claim turns out to be. COALESCE makes a null
    // number count as an empty one.
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT TagRefiled, VLDAReceived, VLDARefiledReceived, "
            "CASE WHEN TransDate IS NOT NULL OR COALESCE(TransmittalNum, '') <> '' THEN 1 ELSE 0 "
            "END, "
            "CASE WHEN RefiledDate IS NOT NULL OR COALESCE(RefiledNum, '') <> '' THEN 1 ELSE 0 END "
            "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("received dates"));
    // An unknown claim comes back with hasRow false, which is how a caller tells it from a claim
    // that exists but has no dates yet.
    if (rs.isEmpty())
        return d;
    d.hasRow = true;
    // A null TagRefiled reads as 0, so the claim counts as a first filing, the same way
    // setReceived treats it.
    d.refiled = rs.at(0, 0).toInt() == 1;
    // A value that yields no date leaves the optional empty instead of storing an invalid QDate.
    if (const auto v = db::date::fromVariant(rs.at(0, 1)))
        d.received = v->date();
    if (const auto v = db::date::fromVariant(rs.at(0, 2)))
        d.refiledReceived = v->date();
    // Needs d.refiled set above. For example, a claim with TagRefiled 1, a TransmittalNum, but no
    // RefiledDate or RefiledNum has 1 in column 3 and 0 in column 4; column 4 is taken, so it is
    // not transmitted yet.
    d.transmitted = rs.at(0, d.refiled ? 4 : 3).toInt() == 1;
    return d;
}

void FollowupDb::setReceived(const QStringList &idNums, const QDateTime &received)
{
    // Two statements for a whole day's transmittals, refiled and first filings apart.
    QStringList keys;
    for (const QString &id : idNums)
        keys << id.trimmed();
    // The whole list is bound as one parameter, and the table expression for the connection's
    // dialect turns it into rows named t.k. The number of statements therefore stays at two
    // however many claims are passed.
    const QVariant list = db::keyList(keys);
    const QString table = db::keyTable(m_c.dialect());
    db::Transaction tx(m_c);
    // The time is cut to midnight here but kept in the other update: 14:30 on a given day is
    // stored as 00:00 of that day for a refiled claim and as 14:30 for a first filing.
    m_c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDARefiledReceived = ? "
                               "WHERE TagRefiled = 1 AND IDNum IN (SELECT t.k FROM %1 t)")
                    .arg(table),
                {QDateTime(received.date(), QTime(0, 0)), list},
                QStringLiteral("refiled received date"));
    // COALESCE matters: in SQL a null TagRefiled compared with 1 is neither true nor false, so
    // without it such a claim would be missed by both updates. As neither update changes
    // TagRefiled, a listed claim matches exactly one of them.
    m_c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDAReceived = ? "
                       "WHERE COALESCE(TagRefiled, 0) <> 1 AND IDNum IN (SELECT t.k FROM %1 t)")
            .arg(table),
        {received, list}, QStringLiteral("received date"));
    tx.commit();
}

db::ResultSet FollowupDb::deniedInfo(const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_DeniedInfo"), {idNum.trimmed()});
}

// Stores the record through the procedure, then the two marks, then the return details, all under
// one trimmed id and one transaction.
void FollowupDb::saveDenial(const DenialRecord &r)
{
    const QString id = r.idNum.trimmed();
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_UpdateINFODenied"),
             {id, r.dateDenied, r.reasonDenied, r.dateAppeal, r.dateApproved, r.dateDeniedMain,
              r.reasonDeniedMain});
    // istagrth is written on each save, so saving with rth false takes the return mark off.
    // RTHDate and RTHRemarks keep their old values then, but returnMark no longer reports them
    // because it filters on the mark.
    m_c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET PaymentDenied = ?, istagrth = ? WHERE IDNum = ?"),
        {r.denied ? 1 : 0, r.rth ? 1 : 0, id}, QStringLiteral("denied marks"));
    // A null QString and an empty one are different values in Qt; a missing date is sent as the
    // empty one.
    if (r.rth)
        m_c.execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedPatient SET istagrth = 1, RTHDate = ?, RTHRemarks = ? "
                "WHERE IDNum = ?"),
            {r.rthDate.isNull() ? QStringLiteral("") : r.rthDate, r.rthRemarks.trimmed(), id},
            QStringLiteral("returned mark"));
    tx.commit();
}

// The two letters have separate flags, so printing one leaves the other's mark as it was.
void FollowupDb::markLetterPrinted(const QString &idNum, bool rth)
{
    m_c.execute(rth ? QStringLiteral(
                          "UPDATE Benevant.tbMedPatient SET isLetterPrintedRTH = 1 WHERE IDNum = ?")
                    : QStringLiteral(
                          "UPDATE Benevant.tbMedPatient SET isLetterPrinted = 1 WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("letter printed"));
}

std::optional<FollowupDb::ReturnMark> FollowupDb::returnMark(const QString &idNum)
{
    // The mark is tested in the WHERE clause, so an unknown claim and an unmarked one give the
    // same empty answer.
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT RTHDate, RTHRemarks FROM Benevant.tbMedPatient "
                                 "WHERE IDNum = ? AND istagrth = 1"),
                  {idNum.trimmed()}, QStringLiteral("returned mark"));
    if (rs.isEmpty())
        return std::nullopt;
    return ReturnMark{rs.at(0, 0).toString(), rs.at(0, 1).toString()};
}

// Marking a claim that is already marked replaces its date and remarks. The date is written as
// text, and returnMark hands it back as text.
void FollowupDb::setReturned(const QString &idNum, const QDate &date, const QString &remarks)
{
    m_c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET istagrth = 1, RTHDate = ?, RTHRemarks = ? "
                       "WHERE IDNum = ?"),
        {db::date::toMdy(date), remarks.trimmed(), idNum.trimmed()},
        QStringLiteral("returned mark"));
}

void FollowupDb::clearReturned(const QString &idNum)
{
    m_c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET istagrth = 0, RTHDate = NULL, RTHRemarks = NULL "
            "WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("returned mark"));
}

db::ResultSet FollowupDb::deniedCandidates(const QString &kind, int offset, int count)
{
    return m_c.callQuery(QStringLiteral("Benevant..MedicRep_GetListofDeniedClaims"),
                         {kind, offset, count});
}

// Pass the same kind as to deniedCandidates, or the totals will belong to another list than the
// one shown.
db::ResultSet FollowupDb::deniedTotals(const QString &kind)
{
    return m_c.callQuery(QStringLiteral("Benevant..MedicRep_GetTotalOfDeniedClaims"), {kind});
}

void FollowupDb::denyClaims(const QString &kind, const QStringList &idNums, const QString &remark,
                            const QString &employee)
{
    // Kind "0" has its own procedure; "1", "2" and any other value take the second one. The id
    // list goes over as a single argument and, unlike in setReceived, its entries are not trimmed
    // here.
    const QString procedure = kind == QLatin1String("0")
                                  ? QStringLiteral("Benevant..Medic_UpdatePDWithoutBreakDown")
                                  : QStringLiteral("Benevant..Medic_UpdatePaymentDenied");
    db::Transaction tx(m_c);
    m_c.call(procedure, {idNums, 1, remark, employee});
    tx.commit();
}

db::ResultSet FollowupDb::nearlyElapsed(const QString &memberType)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"), {memberType});
}

db::ResultSet FollowupDb::nearlyElapsed(const QString &memberType, int offset, int count)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"),
                         {memberType, offset, count});
}

void FollowupDb::prepareParts34(const QString &idNum, const QString &userId)
{
    // The id is used exactly as given. "123456" counts as all digits, while "123456A", "123456 "
    // with a trailing space and an empty id do not and go to the OP procedure.
    bool digits = !idNum.isEmpty();
    for (const QChar ch : idNum)
        digits = digits && ch.isDigit();
    // The work tables are made before the charges are computed, and the print marker comes last,
    // so an exception from either procedure leaves CountPrinting untouched.
    m_c.call(QStringLiteral("Benevant..Medic_CreateTempTable"), {idNum, userId});
    m_c.call(digits ? QStringLiteral("Benevant..Medic_AutoComputeCharges")
                    : QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
             {idNum, userId});
    m_c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"),
                {idNum}, QStringLiteral("parts 3 and 4 printed"));
}

db::ResultSet FollowupDb::claimStatus(const QString &startDate, const QString &endDate)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_ClaimStatus"), {startDate, endDate});
}

db::ResultSet FollowupDb::form1List(const QString &search, int offset, int count)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_SearchListWithVLDA"),
                         {search, offset, count});
}

void FollowupDb::noteQualityObjective(const QString &idNum, const QString &remarks,
                                      const QString &flag)
{
    // Updates first and inserts only when no row was changed, which keeps repeated notes on one
    // row per claim. Both statements bind their values in the same order. No transaction is opened
    // here; cancelForm1 and restoreForm1 call this inside theirs.
    if (m_c.execute(QStringLiteral("UPDATE Benevant.tbQualityObjective SET Remarks = ?, "
                                   "CancelForm1 = ? WHERE IDNum = ?"),
                    {remarks, flag, idNum}, QStringLiteral("quality objective")) == 0)
        m_c.execute(
            QStringLiteral("INSERT INTO Benevant.tbQualityObjective (Remarks, CancelForm1, IDNum) "
                           "VALUES (?, ?, ?)"),
            {remarks, flag, idNum}, QStringLiteral("quality objective"));
}

void FollowupDb::cancelForm1(const QString &idNum, const QString &remarks, const QString &employee,
                             bool qualityObjective)
{
    const QString id = idNum.trimmed();
    db::Transaction tx(m_c);
    if (qualityObjective)
        noteQualityObjective(id, remarks, QStringLiteral("1"));
    // The server's clock stamps the change, so workstations with different clocks still give
    // comparable dates.
    m_c.execute(QStringLiteral("UPDATE Benevant.tbMedForm1 SET Cancelled = '1', CancelledRemarks = "
                               "?, CancelledBy = ?, "
                               "CancelledDate = ? WHERE IDNum = ?"),
                {remarks, employee, m_c.serverNow(), id}, QStringLiteral("claim form 1 cancelled"));
    tx.commit();
}

void FollowupDb::restoreForm1(const QString &idNum, const QString &employee, bool qualityObjective)
{
    const QString id = idNum.trimmed();
    db::Transaction tx(m_c);
    if (qualityObjective)
        noteQualityObjective(id, QStringLiteral(""), QStringLiteral("0"));
    // Only the remarks are emptied. CancelledBy and CancelledDate stay, so the last cancellation
    // can still be traced next to who restored the form and when.
    m_c.execute(
        QStringLiteral("UPDATE Benevant.tbMedForm1 SET Cancelled = '0', CancelledRemarks = '', "
                       "UncancelledBy = ?, UncancelledDate = ? WHERE IDNum = ?"),
        {employee, m_c.serverNow(), id}, QStringLiteral("claim form 1 restored"));
    tx.commit();
}

db::ResultSet FollowupDb::accountSearch(bool members, const QString &text, const QString &mode,
                                        int offset, int count)
{
    // The two procedures take the same arguments, so only the name depends on the flag.
    return m_c.callQuery(members ? QStringLiteral("Benevant..Medic_SearchMemberAccount")
                                 : QStringLiteral("Benevant..Medic_SearchPatientAccount"),
                         {text, mode, offset, count});
}

// The flag must match the one given to accountSearch, because it decides whether person is taken
// as a member number or a hospital number.
db::ResultSet FollowupDb::account(bool member, const QString &person, const QDate &start)
{
    return m_c.callQuery(member ? QStringLiteral("Benevant..Medic_GetMemberAccount")
                                : QStringLiteral("Benevant..Medic_GetPatientAccount"),
                         {person, db::date::toMdy(start)});
}

} // namespace followup
