/*
 * Reads and writes the admission data behind the entry dialogs, through stored procedures and
 * direct statements on the connection the caller passes in. The functions keep no state between
 * calls, and admission numbers are trimmed before they are bound. Readers turn rows into plain
 * structs, lists or a result set, with empty values where nothing is stored. The doctors' order is
 * the one write made of several steps: roleForOrder turns each order text into a role, and the
 * updates share one transaction.
 */
#include "claim_entry/EntryDialogsDb.h"

#include "app/lookups/AdmissionLookups.h"

#include "platform/db/Connection.h"

#include <QDateTime>

namespace entry_dialogs {

namespace {

// Midnight of the day. Saving and removing both build their value here, so the equality test in
// removeServiceDate gets the same form of value that was sent when saving.
QDateTime dayStart(const QDate &day) { return QDateTime(day, QTime(0, 0)); }

} // namespace

MedicalRecordsDiagnoses medicalRecordsDiagnoses(db::Connection &c, const QString &idNum)
{
    // Trimmed once, so the three reads below look for the same admission.
    const QString id = idNum.trimmed();
    MedicalRecordsDiagnoses d;
    d.admittingDiagnosis = app::lookups::GetAdmittingDiagnosis(c, id);
    const db::ResultSet history =
        c.query(QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory "
                               "WHERE IDNum = ?"),
                {id}, QStringLiteral("frmDiagnosis"));
    // An admission without a history row is no error; the final diagnosis stays empty and the
    // codes are still read.
    if (!history.isEmpty())
        d.finalDiagnosis = history.text(QStringLiteral("FinalDiagnosis")).trimmed();
    db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_GetDiagnosisNew"), {id});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        d.codes.push_back({rs.text(QStringLiteral("ICDCode")).trimmed(),
                           rs.text(QStringLiteral("Description")).trimmed()});
    return d;
}

MedicalRecordsProcedures medicalRecordsProcedures(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    MedicalRecordsProcedures p;
    const db::ResultSet written =
        c.callQuery(QStringLiteral("Benevant..Medic_GetWrittenProcedure"), {id});
    // The written text and the coded list are independent: either can be empty while the other is
    // filled.
    if (!written.isEmpty())
        p.written = written.text(QStringLiteral("Procedures")).trimmed();
    db::ResultSet coded = c.callQuery(QStringLiteral("Benevant..Medic_GetICDProcedure"), {id});
    for (coded.moveFirst(); !coded.eof(); coded.moveNext())
        p.coded << coded.text(QStringLiteral("Description")).trimmed();
    return p;
}

db::ResultSet memberTypes(db::Connection &c, const QString &search)
{
    // The typed text is a bound LIKE pattern: a wildcard typed in it keeps its meaning.
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(VLDACode, '') AS CODE, COALESCE(VLDADescription, '') AS DESCRIPTION "
            "FROM Benevant.tbAdmVLDATable WHERE ? = '' OR UPPER(VLDADescription) LIKE UPPER(?) "
            "ORDER BY Sequence, VLDACode"),
        {search, search + QLatin1Char('%')}, QStringLiteral("LoadBenevantType"));
}

db::ResultSet doctorTypes(db::Connection &c, const QString &idNum)
{
    return c.callQuery(QStringLiteral("Benevant..Medic_GetDoctorType"), {idNum.trimmed()});
}

std::optional<QString> roleForOrder(const QString &order)
{
    // The position in this list is the meaning: order "5" matches at i = 4 and gives S2.
    // Reordering or inserting entries would change the role of existing order numbers. "0", "05"
    // and "13" match nothing.
    static const QStringList roles = {
        QStringLiteral("P"),  QStringLiteral("S"),  QStringLiteral("A"),  QStringLiteral("P2"),
        QStringLiteral("S2"), QStringLiteral("A2"), QStringLiteral("P3"), QStringLiteral("S3"),
        QStringLiteral("A3"), QStringLiteral("P4"), QStringLiteral("S4"), QStringLiteral("A4")};
    for (int i = 0; i < roles.size(); ++i)
        if (order == QString::number(i + 1))
            return roles[i];
    return std::nullopt;
}

void updateDoctorType(db::Connection &c, const QString &idNum, const QString &docCode,
                      const QString &role, const QString &order)
{
    c.call(QStringLiteral("Benevant..Medic_UpdateDoctorType"),
           {idNum.trimmed(), docCode.trimmed(), role, order.trimmed()});
}

void updateDoctorTypes(db::Connection &c, const QString &idNum,
                       const QVector<QPair<QString, QString>> &orders)
{
    // commit comes after the last update, so an exception from any of them leaves the block
    // without committing.
    db::Transaction tx(c);
    for (const auto &[code, order] : orders) {
        const std::optional<QString> role = roleForOrder(order);
        // Such a row is passed over without stopping the rest: of ("D1", "2"), ("", "3") and
        // ("D2", "x") only D1 is updated, with role S.
        if (code.trimmed().isEmpty() || !role)
            continue;
        updateDoctorType(c, idNum, code, *role, order);
    }
    tx.commit();
}

QVector<QDate> serviceDates(db::Connection &c, const QString &idNum, const QString &docCode)
{
    db::ResultSet rs =
        c.query(QStringLiteral("SELECT DateDischarges FROM Benevant.tbMedicOutDischarges "
                               "WHERE IDNum = ? AND DocCode = ? ORDER BY DateDischarges"),
                {idNum.trimmed(), docCode.trimmed()}, QStringLiteral("frmDoctorServices"));
    QVector<QDate> days;
    // The time of day is dropped and equal days are not merged, so two rows on one day give that
    // date twice.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        days.push_back(rs.dateTime(QStringLiteral("DateDischarges")).date());
    return days;
}

void saveServiceDate(db::Connection &c, const QString &idNum, const QString &docCode,
                     const QDate &day)
{
    c.call(QStringLiteral("Benevant..Medic_SaveOPServices"),
           {idNum.trimmed(), docCode.trimmed(), dayStart(day)});
}

void removeServiceDate(db::Connection &c, const QString &idNum, const QString &docCode,
                       const QDate &day)
{
    // The number of deleted rows is not passed on, so removing a date that is not stored goes
    // unnoticed.
    c.execute(
        QStringLiteral("DELETE FROM Benevant.tbMedicOutDischarges WHERE IDNum = ? AND DocCode = ? "
                       "AND DateDischarges = ?"),
        {idNum.trimmed(), docCode.trimmed(), dayStart(day)}, QStringLiteral("frmDoctorServices"));
}

QString icdDescription(db::Connection &c, const QString &code)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_GetICDDescription"), {code.trimmed()});
    // The title is returned untrimmed. An empty result can also mean a stored title that is itself
    // empty.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Description"));
}

bool storeTrackingNumber(db::Connection &c, const QString &idNum, const QString &trackingNumber)
{
    // execute gives the number of rows changed, and 0 means no row has this admission number. The
    // tracking number is stored exactly as given; only the admission number is trimmed.
    return c.execute(QStringLiteral(
                         "UPDATE Benevant.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"),
                     {trackingNumber, idNum.trimmed()}, QStringLiteral("Online member check")) > 0;
}

} // namespace entry_dialogs
