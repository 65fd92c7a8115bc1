/*
 * Looks up diagnosis codes in the ICD-10 table on a connection the caller passes in, and keeps no
 * state between calls. Search matches parts of codes and titles with LIKE, while the two
 * validating methods accept only a whole code, one at a time or as a set.
 */
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Connection.h"

#include <algorithm>

namespace {

// A LIKE pattern that matches the text literally: the wildcards a clerk may type are
// escaped.
QString literal(const QString &text)
{
    QString p = text;
    // The backslash must be doubled first. "10%" becomes "10\%"; with the order reversed, the new
    // backslash would itself be doubled and the percent sign would be a wildcard again.
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return p;
}

} // namespace

QVector<ICDCodeSearch::Code> ICDCodeSearch::Search(db::Connection &c, const QString &text,
                                                   int limit) const
{
    const QString t = literal(text.trimmed().toUpper());
    // The values follow the placeholders in order: "j1" gives "J1%" for the sort column, "J1%" for
    // the code and "%J1%" for the title. A row matching both ways appears once, among the codes.
    // The limit is clamped, so 0 asks for 1 row and 500 for 200.
    db::ResultSet rs = c.query(
        QStringLiteral("SELECT ICDCode, Description, "
                       "CASE WHEN UPPER(ICDCode) LIKE ? ESCAPE '\\' THEN 0 ELSE 1 END AS ByTitle "
                       "FROM Benevant.tbMedICD10 "
                       "WHERE UPPER(ICDCode) LIKE ? ESCAPE '\\' OR UPPER(COALESCE(Description, "
                       "'')) LIKE ? ESCAPE '\\' "
                       "ORDER BY ByTitle, ICDCode LIMIT ?"),
        {t + QLatin1Char('%'), t + QLatin1Char('%'), QLatin1Char('%') + t + QLatin1Char('%'),
         std::clamp(limit, 1, kMaxRows)},
        QStringLiteral("ICDCodeSearch.Search"));
    QVector<Code> codes;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        codes.push_back(
            {rs.text(QStringLiteral("ICDCode")), rs.text(QStringLiteral("Description"))});
    return codes;
}

std::optional<QString> ICDCodeSearch::ValidateDiagnosis(db::Connection &c,
                                                        const QString &code) const
{
    const QString t = code.trimmed().toUpper();
    if (t.isEmpty())
        return std::nullopt;
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT Description FROM Benevant.tbMedICD10 WHERE UPPER(ICDCode) = ?"), {t},
        QStringLiteral("ICDCodeSearch.ValidateDiagnosis"));
    if (rs.isEmpty())
        return std::nullopt;
    // A code found with an empty title still returns a value, so callers should test the optional
    // and not the text.
    return rs.text(QStringLiteral("Description"));
}

QSet<QString> ICDCodeSearch::ValidDiagnoses(db::Connection &c, const QStringList &codes) const
{
    // The set removes repeats. Its iteration order is not fixed, which does no harm because the IN
    // list and the result have no order either.
    QSet<QString> wanted;
    for (const QString &code : codes)
        if (const QString t = code.trimmed().toUpper(); !t.isEmpty())
            wanted.insert(t);
    QSet<QString> valid;
    if (wanted.isEmpty())
        return valid;
    QStringList marks;
    db::Params p;
    for (const QString &t : wanted) {
        marks << QStringLiteral("?");
        p.add(t);
    }
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT UPPER(ICDCode) AS Code FROM Benevant.tbMedICD10 WHERE UPPER(ICDCode) IN (%1)")
            .arg(marks.join(QStringLiteral(", "))),
        p, QStringLiteral("ICDCodeSearch.ValidateDiagnosis"));
    // The query returns the codes upper-cased, so callers must compare with trimmed, upper-cased
    // codes of their own.
    for (const auto &row : rs.rows())
        valid.insert(row.value(0).toString().trimmed());
    return valid;
}
