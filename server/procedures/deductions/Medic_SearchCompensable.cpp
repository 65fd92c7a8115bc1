#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

// One user's work rows of a claim in one charge category (admission number, user, category:
// "0" all, "1" room and board, "2" drugs, "3" x-ray, laboratory and others, "4" operating
// room), in the slashing lists' columns.
BENEVANT_PROCEDURE("Benevant..Medic_SearchCompensable", 3)
{
    const QString category = args.value(2).toString().trimmed();
    const bool all = category.isEmpty() || category == QLatin1String("0");
    db::Params params{args.value(0).toString().trimmed(), args.value(1).toString().trimmed()};
    if (!all)
        params.add(category);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT %1 FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
                       "AND d.UserID = ?%2 ORDER BY d.Position, d.Description, d.RefNum")
            .arg(procedures::deductions::workRowColumns(false),
                 all ? QString() : QStringLiteral(" AND d.Position = ?")),
        params, source);
    return r;
}
