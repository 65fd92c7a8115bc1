/*
 * Tells whether typed age and date texts can be stored, taking blank text as storable.
 */
#include "claim_entry/record/EntryChecks.h"

#include "platform/db/DateText.h"

#include <QRegularExpression>

namespace claim_record {

bool isStorableAge(const QString &text)
{
    // So "120" and "5M" pass, while "1234" and "5 m" fail.
    static const QRegularExpression age(QStringLiteral("^\\d{1,3}( ?[DM])?$"));
    const QString t = text.trimmed();
    return t.isEmpty() || age.match(t).hasMatch();
}

bool isStorableDate(const QString &text)
{
    return text.trimmed().isEmpty() || db::date::fromMdy(text).has_value();
}

} // namespace claim_record
