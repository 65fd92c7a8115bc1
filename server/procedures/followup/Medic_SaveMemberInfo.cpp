#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// Stores a member and the member's employer (member number, member-type code, last, first and
// middle name, street, barangay, zip code, employer number, birth date, employer name,
// employer address, hospital number). An empty employer number leaves the employers alone.
// The hospital number is the patient's; the member record does not keep it.
BENEVANT_PROCEDURE("Benevant..Medic_SaveMemberInfo", 13)
{
    auto text = [&](int i) { return args.value(i).toString().trimmed(); };
    const QString member = text(0);
    if (member.isEmpty())
        throw db::DbError(source, QStringLiteral("The member number is empty."));
    const QString type = text(1);
    const QVariant memberType = type.isEmpty() ? QVariant() : QVariant(type.toInt());
    QVariant birth;
    if (!args.value(9).isNull() && !args.value(9).toString().trimmed().isEmpty())
        birth = db::date::requireDate(args.value(9), source, QStringLiteral("The birth date"));
    const QString employer = text(8);
    db::Transaction tx(conn);
    const db::Params values{text(2), text(3), text(4), memberType, employer,
                            text(5), text(6), text(7), birth,      member};
    const int changed = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedMember SET LastName = ?, FirstName = ?, "
                       "MiddleName = ?, MemberType = ?, EmployerNum = ?, Street = ?, "
                       "Barangay = ?, ZipCode = ?, BirthDate = ? WHERE MemberNumber = ?"),
        values, source);
    if (changed == 0)
        conn.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedMember (LastName, FirstName, MiddleName, MemberType, "
                "EmployerNum, Street, Barangay, ZipCode, BirthDate, MemberNumber) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values, source);
    if (!employer.isEmpty()) {
        const db::Params e{text(10), text(11), employer};
        if (conn.execute(
                QStringLiteral("UPDATE Benevant.tbMedEmployer SET EmployerName = ?, Address = ? "
                               "WHERE EmployerNum = ?"),
                e, source) == 0)
            conn.execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedEmployer (EmployerName, Address, EmployerNum) "
                    "VALUES (?, ?, ?)"),
                e, source);
    }
    tx.commit();
    return {};
}
