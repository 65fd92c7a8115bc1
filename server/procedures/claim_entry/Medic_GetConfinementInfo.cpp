#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

#include <QStringList>

namespace {
// A package date as "mm/dd/yyyy"; the entry window's pickers store 01/01/1900 (or earlier)
// for a dose or check-up that was not given, which is no date.
QString packageDate(const QVariant &v)
{
    const auto d = db::date::fromVariant(v);
    if (!d || d->date() <= db::date::sentinel1900())
        return QString();
    return db::text::mdyOf(v);
}
} // namespace

// The claim form 2 confinement details of an admission; no row when none were stored.
// Every column comes with a value: flags 0 or 1, texts "" when empty, the package dates
// "mm/dd/yyyy" or "" (none given).
BENEVANT_PROCEDURE("Benevant..Medic_GetConfinementInfo", 1)
{
    // clang-format off
    static const QStringList flags = {
        QStringLiteral("isPatientReferred"),  QStringLiteral("isHemoProcedure"),
        QStringLiteral("isPDProcedure"),      QStringLiteral("isRLINACProcedure"),
        QStringLiteral("isRCOBALTProcedure"), QStringLiteral("isBTProcedure"),
        QStringLiteral("isBrachyProcedure"),  QStringLiteral("isChemoProcedure"),
        QStringLiteral("isSDProcedure")};
    // clang-format on
    // clang-format off
    static const QStringList dates = {
        QStringLiteral("ABPackageDayZero"),  QStringLiteral("ABPackageDayThree"),
        QStringLiteral("ABPackageDaySeven"), QStringLiteral("ABPackageRIG"),
        QStringLiteral("ABPackageOthers"),   QStringLiteral("MCPPackageFirst"),
        QStringLiteral("MCPPackageSecond"),  QStringLiteral("MCPPackageThird"),
        QStringLiteral("MCPPackageFourth")};
    // clang-format on
    const db::ResultSet rs =
        conn.query(QStringLiteral("SELECT * FROM Benevant.tbMedConfinementInfo WHERE IDNum = ?"),
                   {args.value(0).toString().trimmed()}, source);
    db::ProcResult r;
    QVector<QVector<QVariant>> rows;
    for (int i = 0; i < rs.rowCount(); ++i) {
        QVector<QVariant> row;
        for (int col = 0; col < rs.columnCount(); ++col) {
            const QString &name = rs.columns().at(col);
            const QVariant &v = rs.at(i, col);
            if (flags.contains(name, Qt::CaseInsensitive))
                row << QVariant(!v.isNull() && v.toInt() != 0);
            else if (dates.contains(name, Qt::CaseInsensitive))
                row << QVariant(packageDate(v));
            else
                row << QVariant(v.isNull() ? QString() : v.toString());
        }
        rows << row;
    }
    r.rows = db::ResultSet(rs.columns(), std::move(rows));
    return r;
}
