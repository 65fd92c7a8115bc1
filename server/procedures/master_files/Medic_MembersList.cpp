#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The member and employer lists, as the deletion window and the pickers read them a page at a
// time: (the typed text, the member type, the rows to skip, the rows to read) for members,
// (the typed text, the rows to skip, the rows to read) for employers. The text, trimmed and in
// capitals, matches the beginning of the number or of a name (a member's last or first name,
// an employer's name); an empty text lists nobody. A member type that is a number lists that
// type only, any other text every type. The rows found by number come first, by number, then
// those found by last name (last and first name, number), then by first name (first name,
// number); employers by number, then by name (name, number). Each match is a range on an
// index that ends in the number (db::search::prefixPage), so a page reads only the rows up to
// its own however many match. Columns: number, name.

namespace {

qint64 whole(const QVariant &v) { return qMax<qint64>(0, v.toString().trimmed().toLongLong()); }

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_MembersList", 4)
{
    db::search::PrefixList list;
    list.columns = QStringLiteral(
        "MemberNumber AS \"Member #\", TRIM(COALESCE(LastName, '') || ', ' || "
        "COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, '')) AS \"Name of Member\"");
    list.table = QStringLiteral("Benevant.tbMedMember");
    list.matches = {
        {QStringLiteral("MemberNumber"), QStringLiteral("MemberNumber")},
        {QStringLiteral("LastName"), QStringLiteral("LastName, FirstName, MemberNumber")},
        {QStringLiteral("FirstName"), QStringLiteral("FirstName, MemberNumber")},
    };
    bool numeric = false;
    const int type = args.value(1).toString().trimmed().toInt(&numeric);
    if (numeric) {
        list.where = QStringLiteral("MemberType = ?");
        list.whereParams = {type};
    }
    db::ProcResult r;
    r.rows = db::search::prefixPage(conn, list, args.value(0).toString(), whole(args.value(2)),
                                    whole(args.value(3)), source);
    return r;
}

BENEVANT_PROCEDURE("Benevant..Medic_EmployersList", 3)
{
    db::search::PrefixList list;
    list.columns =
        QStringLiteral("EmployerNum AS \"Employer #\", EmployerName AS \"Name of Employer\"");
    list.table = QStringLiteral("Benevant.tbMedEmployer");
    list.matches = {
        {QStringLiteral("EmployerNum"), QStringLiteral("EmployerNum")},
        {QStringLiteral("EmployerName"), QStringLiteral("EmployerName, EmployerNum")},
    };
    db::ProcResult r;
    r.rows = db::search::prefixPage(conn, list, args.value(0).toString(), whole(args.value(1)),
                                    whole(args.value(2)), source);
    return r;
}
