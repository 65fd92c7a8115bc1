#include "platform/db/Procedures.h"

#include <QStringList>

// Diagnosis lines 6 to 20 of a claim, beside lines 1 to 5 the claim object stores: the
// admission number, the texts of lines 6 to 15, their codes, the texts of lines 16 to 20,
// their codes. Line n is kept under DiagID n, where the claim object reads it back.
//
// A blank line leaves its stored row as it is: a window showing fewer lines passes the
// lines it does not show as blanks, and the claim save before this one has already removed
// the lines the clerk emptied among those shown. Two statements whatever the lines hold.
BENEVANT_PROCEDURE("Benevant..Medic_SaveDiagnosis", 31)
{
    const QString idNum = args.value(0).toString().trimmed();
    auto text = [&](int line) {
        return args.value(line <= 15 ? line - 5 : 21 + (line - 16)).toString();
    };
    auto code = [&](int line) {
        return args.value(line <= 15 ? 11 + (line - 6) : 26 + (line - 16)).toString();
    };
    QStringList tuples;
    db::Params lines;
    for (int line = 6; line <= 20; ++line) {
        if (text(line).trimmed().isEmpty() && code(line).trimmed().isEmpty())
            continue;
        tuples << QStringLiteral("(CAST(? AS INTEGER), ?, ?)");
        lines.add(line);
        lines.add(text(line));
        lines.add(code(line));
    }
    if (tuples.isEmpty())
        return {};
    const QString values = tuples.join(QStringLiteral(", "));
    db::Params update = lines;
    update.add(idNum);
    conn.execute(QStringLiteral("UPDATE Benevant.tbMedDiagnosis AS d SET Diagnosis = v.column2, "
                                "ICDCode = v.column3 FROM (VALUES %1) AS v "
                                "WHERE d.IDNum = ? AND d.DiagID = v.column1")
                     .arg(values),
                 update, source);
    db::Params insert;
    insert.add(idNum);
    for (const QVariant &v : lines.positional())
        insert.add(v);
    insert.add(idNum);
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, "
                                "ICDCode) SELECT ?, v.column1, v.column2, v.column3 "
                                "FROM (VALUES %1) AS v WHERE NOT EXISTS (SELECT 1 FROM "
                                "Benevant.tbMedDiagnosis d WHERE d.IDNum = ? AND "
                                "d.DiagID = v.column1)")
                     .arg(values),
                 insert, source);
    return {};
}
