#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QString>

#include <array>

namespace db {
class Connection;
}

// The doctors of one role on one admission as Medic_DoctorInfo gives them: a program-wide
// instance per role, loaded again for each admission. A load that finds no row keeps what
// the last one held; readers take rows 1 to count() of a load that returned true.
namespace printing {

// A load that failed (the call, a null or unreadable column, a sixth doctor): the database's
// message, with the role as its source.
class DoctorRoleError : public db::DbError
{
public:
    DoctorRoleError(const QString &source, const QString &message)
        : db::DbError(source, message)
    {}
};

class DoctorRole
{
public:
    struct Row
    {
        QString DocCode, DocName, ServicePerformed, VLDANumber, TinNumber;
        QDate DatePeformed;
        db::Money ActualPF, BenevantPF, PatientPF;
    };
    static constexpr int MaxRows = 5;

    DoctorRole(QString roleLetter, QString source)
        : m_role(std::move(roleLetter))
        , m_source(std::move(source))
    {}

    void setIDNum(const QString &idNum) { m_idNum = idNum; }
    // True when rows were loaded. Throws DoctorRoleError.
    bool load(db::Connection &c);
    qint16 count() const { return m_count; }
    // Rows 0..5 (0 is never filled); any other number throws DoctorRoleError.
    const Row &row(int i) const;
    // Row i of the last load counts: the load found rows and i is 1..count().
    bool counts(int i) const { return m_loaded && i >= 1 && i <= m_count && i <= MaxRows; }

    QString DocName(int i) const { return row(i).DocName; }
    QString DocCode(int i) const { return row(i).DocCode; }
    QString ServicePerformed(int i) const { return row(i).ServicePerformed; }
    QDate DatePeformed(int i) const { return row(i).DatePeformed; }
    db::Money ActualPF(int i) const { return row(i).ActualPF; }
    db::Money BenevantPF(int i) const { return row(i).BenevantPF; }
    db::Money PatientPF(int i) const { return row(i).PatientPF; }
    QString VLDANumber(int i) const { return row(i).VLDANumber; }

private:
    QString m_role, m_source, m_idNum;
    qint16 m_count = 0;
    bool m_loaded = false;
    std::array<Row, MaxRows + 1> m_rows;
};

// The three instances: role letters "P", "A", "C".
DoctorRole &clsPhysician();
DoctorRole &clsAnesthesiologist();
DoctorRole &clsCardiologist();

} // namespace printing
