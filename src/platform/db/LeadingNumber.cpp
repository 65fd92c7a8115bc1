/*
 * Picks out the number a text begins with: " 12.5 mg" gives "12.5", "mg" gives a null string.
 */
#include "platform/db/LeadingNumber.h"

#include <QRegularExpression>

namespace db {

QString leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace db
