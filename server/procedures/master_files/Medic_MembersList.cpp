#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The lists of the member and employer deletion window: (the typed text). The text, trimmed
// and in capitals, matches the beginning of the number or of a name (a member's last or first
// name, an employer's name); an empty text lists nobody. Each match is a range on an indexed
// column and at most db::search::kRowLimit rows come back, so a keystroke stays quick on a
// large master. Columns: number, name.
BENEVANT_PROCEDURE("Benevant..Medic_MembersList", 1)
{
    db::ProcResult r;
    r.rows = db::search::prefixRows(
        conn,
        QStringLiteral("SELECT MemberNumber AS \"Member #\", "
                       "TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                       "COALESCE(MiddleName, '')) AS \"Name of Member\" FROM Benevant.tbMedMember"),
        {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
        QStringLiteral("2, 1"), args.value(0).toString(), source);
    return r;
}

BENEVANT_PROCEDURE("Benevant..Medic_EmployersList", 1)
{
    db::ProcResult r;
    r.rows = db::search::prefixRows(
        conn,
        QStringLiteral("SELECT EmployerNum AS \"Employer #\", EmployerName AS \"Name of Employer\" "
                       "FROM Benevant.tbMedEmployer"),
        {QStringLiteral("EmployerNum"), QStringLiteral("EmployerName")}, QStringLiteral("2, 1"),
        args.value(0).toString(), source);
    return r;
}
