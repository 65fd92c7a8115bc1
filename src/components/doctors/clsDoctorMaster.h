#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// The doctor master of the hospital system: one doctor's code, name, tax number and
// insurer accreditation number. One program-wide instance, connected at start-up.
class clsDoctorMaster
{
public:
    clsDoctorMaster();
    ~clsDoctorMaster();
    clsDoctorMaster(const clsDoctorMaster &) = delete;
    clsDoctorMaster &operator=(const clsDoctorMaster &) = delete;

    // False when the databases cannot be reached or the doctor file is missing; throws
    // db::DbError on a text that is no connection string or a doctor file it cannot read.
    bool InitConnection(QString &connectionString);
    db::Connection *Connection() const { return m_conn.get(); }

    // True when the doctor exists; the fields below then describe that doctor until the
    // next load. False leaves them as they were.
    bool Load(QString &docCode);

    // Several doctors in one read: by code as asked (trimmed, upper-cased), the doctors of
    // the master; blank codes and codes not in the master are absent. Nothing is sent when
    // every code is blank. The fields above stay as they were.
    struct Doctor
    {
        QString DocCode, DocName, TinNumber, VLDANumber;
    };
    QHash<QString, Doctor> LoadMany(const QStringList &docCodes);

    QString DocCode; // the code as stored
    QString DocName; // "LASTNAME, FIRSTNAME MIDDLENAME"
    QString TinNumber;
    QString VLDANumber;

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
