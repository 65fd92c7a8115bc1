#include "platform/db/Procedures.h"

#include <QStringList>

// Details of diagnosis lines 1 to 20 of a claim: the admission number, then the texts,
// ICD-10 codes, RVS codes, related procedures, dates of operation and lateralities of the
// twenty lines, field by field. Line n is kept under DiagID n. Two statements whatever the
// lines hold: the lines that are there get their details, the missing ones are inserted
// unless they hold neither a text nor a code (a blank grid row is no diagnosis). A line
// given with nothing at all leaves its stored row as it is: a window that did not show a
// stored line passes it blank, and the claim save before this one has already removed the
// lines the clerk emptied among those shown.
BENEVANT_PROCEDURE("Benevant..Medic_SaveDiagnosis_New", 121)
{
    const QString idNum = args.value(0).toString().trimmed();
    auto field = [&](int f, int n) { return args.value(1 + 20 * f + (n - 1)).toString(); };
    QStringList tuples;
    db::Params lines;
    for (int n = 1; n <= 20; ++n) {
        tuples << QStringLiteral("(CAST(? AS INTEGER), ?, ?, ?, ?, ?, ?)");
        lines.add(n);
        for (int f = 0; f < 6; ++f)
            lines.add(field(f, n));
    }
    const QString values = tuples.join(QStringLiteral(", "));
    db::Params update = lines;
    update.add(idNum);
    conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedDiagnosis AS d SET RVSCode = v.column4, "
                       "RelatedOperation = v.column5, "
                       "DateOfOperation = v.column6, Laterality = v.column7 FROM (VALUES %1) AS v "
                       "WHERE d.IDNum = ? AND d.DiagID = v.column1 AND (TRIM(v.column2) <> '' OR "
                       "TRIM(v.column3) <> '' OR TRIM(v.column4) <> '' OR TRIM(v.column5) <> '' "
                       "OR TRIM(v.column6) <> '' OR TRIM(v.column7) <> '')")
            .arg(values),
        update, source);
    db::Params insert;
    insert.add(idNum);
    for (const QVariant &v : lines.positional())
        insert.add(v);
    insert.add(idNum);
    conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, "
            "RelatedOperation, DateOfOperation, Laterality) "
            "SELECT ?, v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7 "
            "FROM (VALUES %1) AS v WHERE (TRIM(v.column2) <> '' OR TRIM(v.column3) <> '') "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedDiagnosis d "
            "WHERE d.IDNum = ? AND d.DiagID = v.column1)")
            .arg(values),
        insert, source);
    return {};
}
