/*
 * Reads doctors from the master table by code, ignoring case and surrounding blanks. Load puts one
 * doctor into the object's public fields, while LoadMany returns a hash and leaves those fields
 * alone. Both use the connection that InitConnection stores.
 */
#include "components/doctors/clsDoctorMaster.h"

#include "components/common/ComponentConnection.h"
#include "platform/db/SearchText.h"

clsDoctorMaster::clsDoctorMaster() = default;
clsDoctorMaster::~clsDoctorMaster() = default;

bool clsDoctorMaster::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Build_File.tbcoDoctor")},
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, TIN, VLDAAccreditationNo "
                       "FROM Build_File.tbcoDoctor LIMIT 1"));
    return m_conn != nullptr;
}

bool clsDoctorMaster::Load(QString &docCode)
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("PRJDOCTORDLL"), QStringLiteral("not connected"));
    const db::ResultSet rs = m_conn->query(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, TIN, VLDAAccreditationNo "
                       "FROM Build_File.tbcoDoctor WHERE UPPER(DoctorID) = UPPER(?)"),
        {docCode.trimmed()}, QStringLiteral("doctor master"));
    if (rs.rowCount() == 0)
        return false;
    // The fields are set only once a row is found, so a miss or a failed query keeps the previous
    // doctor. The argument itself is not changed: for " d12 " the stored spelling, say "D12", is
    // in DocCode.
    DocCode = rs.text(QStringLiteral("DoctorID"));
    DocName = db::search::fullName(rs);
    TinNumber = rs.text(QStringLiteral("TIN"));
    VLDANumber = rs.text(QStringLiteral("VLDAAccreditationNo"));
    return true;
}

QHash<QString, clsDoctorMaster::Doctor> clsDoctorMaster::LoadMany(const QStringList &docCodes)
{
    // Blanks and repeats are dropped before the query is built: " d1 ", "D1" and "" give the
    // single entry "D1".
    QStringList wanted;
    for (const QString &code : docCodes)
        if (const QString t = code.trimmed().toUpper(); !t.isEmpty() && !wanted.contains(t))
            wanted << t;
    QHash<QString, Doctor> out;
    // This test comes before the connection check, so a list of blank codes gives an empty result
    // even when not connected.
    if (wanted.isEmpty())
        return out;
    if (!m_conn)
        throw db::DbError(QStringLiteral("PRJDOCTORDLL"), QStringLiteral("not connected"));
    QStringList marks;
    db::Params p;
    // One placeholder and one value are added per code in the same pass, which keeps their numbers
    // equal.
    for (const QString &t : wanted) {
        marks << QStringLiteral("?");
        p.add(t);
    }
    db::ResultSet rs = m_conn->query(
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, TIN, VLDAAccreditationNo "
                       "FROM Build_File.tbcoDoctor WHERE UPPER(DoctorID) IN (%1)")
            .arg(marks.join(QStringLiteral(", "))),
        p, QStringLiteral("doctor master"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The key has the same form as the entries of wanted, so callers must look up with a
        // trimmed, upper-cased code.
        const QString key = rs.text(QStringLiteral("DoctorID")).trimmed().toUpper();
        if (!out.contains(key)) // as Load, the first row of a code
            out.insert(key, {rs.text(QStringLiteral("DoctorID")), db::search::fullName(rs),
                             rs.text(QStringLiteral("TIN")),
                             rs.text(QStringLiteral("VLDAAccreditationNo"))});
    }
    return out;
}
