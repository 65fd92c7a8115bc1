#pragma once

#include <QString>

namespace procedures {

// The charge category ("1" room and board, "2" drugs and medicines, "3" x-ray, laboratory
// and others, "4" operating room) of a bill line, by its revenue code, as an SQL
// expression over the column `revenue`. Doctors' fees ("MD", "FD"), the insurer's own
// credit ("CF") and the hospital claim posted from the computation ("SS") fall in no
// category.
inline QString chargeCategoryExpression(const QString &revenue)
{
    return QStringLiteral("CASE WHEN %1 IN ('RB', 'RM') THEN '1' "
                          "WHEN %1 IN ('PH', 'MS', 'DR') THEN '2' "
                          "WHEN %1 = 'OR' THEN '4' "
                          "WHEN %1 IN ('MD', 'FD', 'CF', 'SS') OR %1 IS NULL THEN '' "
                          "ELSE '3' END")
        .arg(revenue);
}

// The name a clerk knows a charge category ("1" to "4") by; any other code as it stands.
inline QString chargeCategoryName(const QString &category)
{
    static const char *const kNames[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "OR"};
    const int k = category.toInt();
    return k >= 1 && k <= 4 ? QLatin1String(kNames[k - 1]) : category;
}

} // namespace procedures
