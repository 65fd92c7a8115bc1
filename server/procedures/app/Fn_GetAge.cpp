#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

#include <algorithm>

// Arguments: birth date and reference date, both "mm/dd/yyyy". The age in whole years on
// the reference date, as text; an unreadable date gives null. Column: Age.
BENEVANT_PROCEDURE("Patient_Data..Fn_GetAge", 2)
{
    const auto birth = db::date::fromMdy(args.value(0).toString());
    const auto on = db::date::fromMdy(args.value(1).toString());
    QVariant age = db::Params::null();
    if (birth && on) {
        int years = on->year() - birth->year();
        if (on->month() < birth->month() ||
            (on->month() == birth->month() && on->day() < birth->day()))
            --years;
        age = QString::number(std::max(0, years));
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Age")}, {{age}});
    return r;
}
