#pragma once

#include "eclaims/ClaimsDocument.h"

#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Connection;
}

// The export window's data: the transmittals of a day, the claims of one, the clerk's
// staged set and its file number, and the claims of the staged set for the document. The
// window holds no SQL.
namespace eclaims {

class EClaimsDb
{
public:
    explicit EClaimsDb(db::Connection &c)
        : m_c(c)
    {}

    // The day's transmittal numbers of one member type (code "1", "2", ...), each row an
    // empty tick column and TransNum; claims without a number are left out.
    db::ResultSet transmittalsOfType(const QDate &day, const QString &memberType);
    // Every number of the day, a claim without one giving an empty number.
    db::ResultSet transmittalsOfDay(const QDate &day);
    // The claims of a transmittal: IDNum and the patient's name ("Last, First M", empty when
    // a part is missing). An empty number lists nothing.
    db::ResultSet claimsOf(const QString &number);

    // The staged set of an employee code.
    void stage(const QString &number, const QString &employee);
    void unstage(const QString &number, const QString &employee);
    void clearStaged(const QString &employee);
    // Every transmittal of the day (memberType "" and mode 1) or of the day and member type
    // (mode 2), through Medic_InsertXMLTransmittal.
    void stageAll(const QString &transDate, const QString &employee, const QString &memberType,
                  int mode);
    QStringList staged(const QString &employee);

    // The file number of the staged set for the transmittal date ("mm/dd/yyyy").
    QString xmlNumber(const QString &employee, const QString &transDate);

    // The claims of the staged set with every detail kind, each read once for all claims.
    std::unique_ptr<HeldClaims> stagedClaims(const QString &employee);

private:
    db::Connection &m_c;
};

} // namespace eclaims
