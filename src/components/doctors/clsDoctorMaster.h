#pragma once

#include "platform/db/Connection.h"

#include <QString>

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

    QString DocCode;     // the code as stored
    QString DocName;     // "LASTNAME, FIRSTNAME MIDDLENAME"
    QString TinNumber;
    QString VLDANumber;

private:
    std::unique_ptr<db::Connection> m_conn;
};
