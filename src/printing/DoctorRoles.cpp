/*
 * Reads the doctors of one role on a claim through a stored procedure and keeps them as rows
 * counted from 1. A caller sets the ID number, calls load, then reads rows up to the count. A
 * failed call, a null column or a row past the fifth is raised as DoctorRoleError, with the role's
 * name as its source.
 */
#include "printing/DoctorRoles.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/ResultSet.h"

namespace printing {

namespace {
// The message counts doctors from 1, so a null in result row 0 is reported as "doctor 1". A null
// is refused, but an empty text that is not null passes.
QString required(const db::ResultSet &rs, int row, const QString &column, const QString &source)
{
    const int col = rs.columnIndex(column);
    if (col < 0)
        throw DoctorRoleError(source, QStringLiteral("no column %1").arg(column));
    const QVariant &v = rs.at(row, col);
    if (v.isNull())
        throw DoctorRoleError(source,
                              QStringLiteral("%1 of doctor %2 is empty").arg(column).arg(row + 1));
    return v.toString();
}
} // namespace

bool DoctorRole::load(db::Connection &c)
{
    db::ResultSet rs;
    try {
        rs = c.callQuery(QStringLiteral("Benevant..Medic_DoctorInfo"), {m_idNum, m_role});
    } catch (const DoctorRoleError &) {
        // DoctorRoleError is itself a DbError, so without this clause the next one would catch it
        // and wrap it again.
        throw;
    } catch (const db::DbError &e) {
        throw DoctorRoleError(m_source, e.message());
    }
    if (rs.isEmpty()) {
        // The rows and m_count stay as they were; m_loaded alone makes counts() refuse them.
        m_loaded = false;
        return false;
    }
    m_count = qint16(rs.rowCount());
    m_loaded = true;
    for (int i = 0; i < rs.rowCount(); ++i) {
        // Checked before the write: at i = 5 the row would go to index 6, past the end of the
        // array.
        if (i + 1 > MaxRows)
            throw DoctorRoleError(
                m_source,
                QStringLiteral("more than %1 doctors of one role on a claim").arg(MaxRows));
        Row r;
        r.DocCode = required(rs, i, QStringLiteral("DocCode"), m_source);
        r.DocName = required(rs, i, QStringLiteral("DoctorName"), m_source);
        r.ServicePerformed = required(rs, i, QStringLiteral("ServicePerformed"), m_source);
        const auto d = db::date::fromVariant(
            QVariant(required(rs, i, QStringLiteral("DatePerformed"), m_source)));
        if (!d)
            throw DoctorRoleError(
                m_source, QStringLiteral("the date performed of doctor %1 is empty").arg(i + 1));
        r.DatePeformed = d->date();
        r.ActualPF = db::Money::fromVariant(required(rs, i, QStringLiteral("ActualPF"), m_source));
        r.BenevantPF =
            db::Money::fromVariant(required(rs, i, QStringLiteral("BenevantPF"), m_source));
        r.PatientPF =
            db::Money::fromVariant(required(rs, i, QStringLiteral("PatientPF"), m_source));
        r.TinNumber = required(rs, i, QStringLiteral("TinNumber"), m_source);
        r.VLDANumber = required(rs, i, QStringLiteral("VLDANumber"), m_source);
        m_rows[size_t(i + 1)] = r;
    }
    return true;
}

const DoctorRole::Row &DoctorRole::row(int i) const
{
    if (i < 0 || i > MaxRows)
        throw DoctorRoleError(m_source, QStringLiteral("no doctor line %1").arg(i));
    return m_rows[size_t(i)];
}

DoctorRole &clsPhysician()
{
    // Built on the first call and shared from then on, so one caller's setIDNum and load change
    // what other callers read.
    static DoctorRole r(QStringLiteral("P"), QStringLiteral("Physician"));
    return r;
}

DoctorRole &clsAnesthesiologist()
{
    static DoctorRole r(QStringLiteral("A"), QStringLiteral("Anesthesiologist"));
    return r;
}

DoctorRole &clsCardiologist()
{
    static DoctorRole r(QStringLiteral("C"), QStringLiteral("Cardiologist"));
    return r;
}

} // namespace printing
