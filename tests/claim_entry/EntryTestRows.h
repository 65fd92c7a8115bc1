#pragma once

// The rows the entry windows' tests give an admission before a window opens on it: what a
// claim leaves gone, a computation without a claim, the medical records' diagnoses.

#include "platform/db/Connection.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace entryrows {

// The admission's rows of the named Benevant tables are gone (its claim header by default).
inline void forget(db::Connection &c, const QString &id,
                   std::initializer_list<const char *> tables = {"tbMedPatient"})
{
    for (const char *table : tables)
        c.execute(
            QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(QLatin1String(table)),
            {id});
}

// No claim, only a computation with its PTB answer ("" stores none) and case type.
inline void computedWithoutClaim(db::Connection &c, const QString &id, const char *isPtb,
                                 const char *caseType = "C")
{
    forget(c, id, {"tbMedPatient", "tbMedActual"});
    c.execute(QStringLiteral(
                  "INSERT INTO Benevant.tbMedActual (IDNum, isPTB, CaseType) VALUES (?, ?, ?)"),
              {id, *isPtb ? QVariant(QString::fromLatin1(isPtb)) : QVariant(),
               QString::fromLatin1(caseType)});
}

// The medical records' written final diagnosis of the admission (and written procedure, none
// when null) and its ICD-10 codes in order.
inline void recordsDiagnoses(db::Connection &c, const QString &id, const QString &finalDiagnosis,
                             const QStringList &codes,
                             const QVariant &writtenProcedure = QVariant())
{
    c.execute(QStringLiteral("DELETE FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"), {id});
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, "
                             "FinalDiagnosis, WrittenProcedure) VALUES (?, 'FEVER', ?, ?)"),
              {id, finalDiagnosis, writtenProcedure});
    c.execute(QStringLiteral("DELETE FROM Patient_Data.tbPatientICDDiagnosis WHERE IDNum = ?"),
              {id});
    for (int i = 0; i < codes.size(); ++i)
        c.execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientICDDiagnosis (IDNum, Seq, "
                                 "ICDCode) VALUES (?, ?, ?)"),
                  {id, i + 1, codes[i]});
}

// The claim's rows of one table, one text a row ("Column=value; ..."), ordered by `order`,
// without the columns a save stamps anew.
inline QStringList rowsOf(db::Connection &c, const char *table, const QString &id,
                          const QString &order, const QString &where = QStringLiteral("1 = 1"))
{
    static const QSet<QString> stamped = {
        QStringLiteral("dateencoded"), QStringLiteral("rowversion"), QStringLiteral("encoderid")};
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT * FROM %1 WHERE IDNum = ? AND %3 ORDER BY %2")
                    .arg(QLatin1String(table), order, where),
                {id});
    QStringList out;
    for (const auto &row : rs.rows()) {
        QStringList cells;
        for (int i = 0; i < rs.columns().size(); ++i)
            if (!stamped.contains(rs.columns()[i].toLower()))
                cells << rs.columns()[i] + QLatin1Char('=') +
                             (row[i].isNull() ? QStringLiteral("<null>") : row[i].toString());
        out << cells.join(QStringLiteral("; "));
    }
    return out;
}

} // namespace entryrows
