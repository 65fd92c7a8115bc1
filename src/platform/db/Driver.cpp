/*
 * Works on statement text for the drivers and words the messages for refused values.
 * countPlaceholders, numberPlaceholders and isPlainRead share one walk, scanCode, so a "?" or a
 * keyword inside a string or comment does not count. Each gives the walk a callback that takes the
 * index by reference and may move it past what it has consumed. No state is kept between calls
 * apart from a constant set of words.
 */
#include "platform/db/Driver.h"

#include <QLocale>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace db::detail {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Walks a statement's text, calling `onCode(i)` for each character outside quoted text
// ('...', "...") and comments (-- to the line end, /* ... */). `onCode` may advance i.
template <typename F> void scanCode(const QString &sql, F &&onCode)
{
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            // A doubled quote, as in 'it''s', closes and at once reopens, so the rest stays
            // quoted. A quote never closed hides everything after it.
            if (c == quote)
                quote = QChar();
            continue;
        }
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i + 1 < sql.size() && sql[i + 1] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? int(sql.size()) : end + 1;
        } else {
            onCode(i);
        }
    }
}

} // namespace

QString valueText(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // QString::number would write "nan" and "inf"; these are the spellings PostgreSQL reads.
        if (std::isnan(d))
            return QStringLiteral("NaN");
        if (std::isinf(d))
            return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    default:
        return v.toString();
    }
}

int countPlaceholders(const QString &sql)
{
    int n = 0;
    scanCode(sql, [&](int &i) {
        if (sql[i] == QLatin1Char('?'))
            ++n;
    });
    return n;
}

// With names {x}, "a = ? AND b = :x AND c = ? AND d = :x" becomes "a = $1 AND b = $3 AND c = $2
// AND d = $3", and order holds {0}.
QString numberPlaceholders(const QString &sql, const QStringList &names, std::vector<int> &order)
{
    order.clear();
    // Counted ahead of the walk because names are numbered after all the "?", even those that come
    // later in the text.
    const int positional = countPlaceholders(sql);
    QString out;
    out.reserve(sql.size() + 16);
    // Where the text not yet copied to `out` begins. Copying in stretches carries quoted text and
    // comments over unchanged.
    int copied = 0;
    int nextPositional = 0;
    scanCode(sql, [&](int &i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('?')) {
            out += QStringView(sql).mid(copied, i - copied);
            out += QLatin1Char('$') + QString::number(++nextPositional);
            copied = i + 1;
            return;
        }
        if (c != QLatin1Char(':') || names.isEmpty())
            return;
        // "::" is a cast, not a name.
        if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char(':')) {
            ++i;
            return;
        }
        if (i + 1 >= sql.size() || !isNameStart(sql[i + 1]) ||
            (i > 0 && sql[i - 1] == QLatin1Char(':')))
            return;
        int end = i + 1;
        while (end < sql.size() && isNameChar(sql[end]))
            ++end;
        // Names match by exact case; one not in the list stays in the text as written.
        const int index = int(names.indexOf(sql.mid(i + 1, end - i - 1)));
        if (index < 0)
            return;
        auto it = std::find(order.begin(), order.end(), index);
        // A new name is appended and takes the last place; a known one reuses its place in
        // `order`.
        const int number = positional + 1 +
                           int(it == order.end() ? (order.push_back(index), order.size() - 1)
                                                 : it - order.begin());
        out += QStringView(sql).mid(copied, i - copied);
        out += QLatin1Char('$') + QString::number(number);
        copied = end;
        // The walk's own step then lands on the first character after the name.
        i = end - 1;
    });
    out += QStringView(sql).mid(copied);
    return out;
}

bool isPlainRead(const QString &sql)
{
    // Texts the walk below could misread: backslash escapes, dollar quoting, nested comments.
    if (sql.contains(QLatin1Char('\\')))
        return false;
    // A "$" before a digit is a numbered placeholder and may pass; any other could open a
    // dollar-quoted string, whose contents the walk would read as code.
    for (int i = sql.indexOf(QLatin1Char('$')); i >= 0; i = sql.indexOf(QLatin1Char('$'), i + 1))
        if (i + 1 >= sql.size() || !sql[i + 1].isDigit())
            return false;
    for (int i = sql.indexOf(QLatin1String("/*")); i >= 0;
         i = sql.indexOf(QLatin1String("/*"), i + 2)) {
        const int end = sql.indexOf(QLatin1String("*/"), i + 2);
        const int inner = sql.indexOf(QLatin1String("/*"), i + 2);
        if (inner >= 0 && (end < 0 || inner < end))
            return false;
    }
    // Words that write, lock rows, make a table or run something else.
    static const QSet<QString> refused = {
        QStringLiteral("insert"), QStringLiteral("update"), QStringLiteral("delete"),
        QStringLiteral("merge"),  QStringLiteral("into"),   QStringLiteral("share"),
        QStringLiteral("call"),   QStringLiteral("copy"),
    };
    bool first = true, plain = true, ended = false;
    scanCode(sql, [&](int &i) {
        const QChar c = sql[i];
        if (!plain || c.isSpace())
            return;
        if (c == QLatin1Char(';')) {
            ended = true; // only empty statements may follow
            return;
        }
        if (ended) {
            plain = false;
            return;
        }
        // Neither a symbol nor a letter that continues a number, as in "1e5", starts a word. If it
        // is the first thing in the statement, such as an opening bracket, the text is refused.
        if (!isNameStart(c) || (i > 0 && isNameChar(sql[i - 1]))) {
            plain = !first;
            first = false;
            return;
        }
        int end = i + 1;
        while (end < sql.size() && isNameChar(sql[end]))
            ++end;
        // Whole words are compared, so "updated_at" passes while "FOR UPDATE" is refused. A column
        // named "share" is refused too, which only costs the use of a cursor.
        const QString word = sql.mid(i, end - i).toLower();
        i = end - 1;
        if (first)
            plain = word == QLatin1String("select") || word == QLatin1String("with");
        else if (refused.contains(word))
            plain = false;
        first = false;
    });
    // `first` is still set when the text held no code at all, and that is not a read.
    return plain && !first;
}

QString refusalText(Refusal what, const QString &table, const QString &column,
                    const QString &constraint)
{
    // SQLite names no table for a broken rule or a missing row: neither backend does.
    const bool tableSaid = what != Refusal::Rule && what != Refusal::NoSuchRow;
    // With a table but no column the sentence opens "A value of Claims"; with a column as well,
    // "The Amount of Claims".
    const QString of =
        table.isEmpty() || !tableSaid ? QString() : QStringLiteral(" of %1").arg(table);
    const QString field = column.isEmpty() ? QStringLiteral("A value%1").arg(of)
                                           : QStringLiteral("The %1%2").arg(column, of);
    switch (what) {
    case Refusal::TooLong:
        return QStringLiteral("%1 is longer than its column can hold.").arg(field);
    case Refusal::OutOfRange:
        return QStringLiteral("%1 is a number past the range its column can hold.").arg(field);
    case Refusal::DateOutOfRange:
        return QStringLiteral("%1 is a date past the range its column can hold.").arg(field);
    case Refusal::Missing:
        return QStringLiteral("%1 must be given.").arg(field);
    case Refusal::KeyTaken:
        return QStringLiteral("%1 is already stored: another row holds it%2.")
            .arg(field, constraint.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(constraint));
    case Refusal::NoSuchRow:
        return QStringLiteral("%1 names a row that is not stored%2.")
            .arg(field, constraint.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(constraint));
    case Refusal::Rule:
        return QStringLiteral("%1 breaks the rule %2.")
            .arg(field, constraint.isEmpty() ? QStringLiteral("of its table") : constraint);
    }
    // Reached only by a value outside the enum, as each named case returns above.
    return field;
}

} // namespace db::detail
