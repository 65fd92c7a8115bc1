/*
 * Turns lists, check boxes and dates into the flat texts a maternity record is stored as, splits
 * stored texts back, and moves the record through two stored procedures. Joining and splitting a
 * field need the same box count on both sides. MaternityDb converts nothing itself, so callers
 * build the texts before save and split them after load.
 */
#include "computation/MaternityRecord.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"

namespace computation::maternity {

QString joinList(const QStringList &items) { return items.join(kSeparator); }

QStringList splitList(const QString &stored, int n, const QString &field)
{
    QStringList out;
    QString rest = stored;
    // Only n - 1 separators are consumed, so "a;b;c" over two boxes gives "a" and "b;c". With n =
    // 4, "a;b" throws at i = 1 and reports 2 items.
    for (int i = 0; i < n - 1; ++i) {
        const auto at = rest.indexOf(kSeparator);
        if (at < 0)
            throw std::runtime_error(QStringLiteral("%1 holds %2 items where %3 were expected.")
                                         .arg(field)
                                         .arg(i + 1)
                                         .arg(n)
                                         .toStdString());
        out << rest.left(at);
        rest = rest.mid(at + 1);
    }
    out << rest;
    return out;
}

QString joinFlags(const QVector<bool> &ticked)
{
    QString s;
    for (bool t : ticked)
        s += t ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QVector<bool> splitFlags(const QString &stored, int n, const QString &field)
{
    // Only a short string is refused; characters past n are ignored, and any character but '1'
    // reads as unticked.
    if (stored.size() < n)
        throw std::runtime_error(QStringLiteral("%1 holds %2 flags where %3 were expected.")
                                     .arg(field)
                                     .arg(stored.size())
                                     .arg(n)
                                     .toStdString());
    QVector<bool> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = stored.at(i) == QLatin1Char('1');
    return out;
}

QString dateTimeText(const QDate &d, const QTime &t)
{
    return db::text::mdy(d) + QLatin1Char(' ') + db::text::time24(t);
}

std::optional<db::ResultSet> MaternityDb::load(const QString &idNum)
{
    db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetMaternityInfo"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    rs.moveFirst();
    return rs;
}

void MaternityDb::save(const QString &idNum, const QStringList &fields)
{
    QVariantList args{idNum};
    for (const QString &f : fields)
        args << f;
    m_c.call(QStringLiteral("Benevant..Medic_SaveMaternity"), args);
}

} // namespace computation::maternity
