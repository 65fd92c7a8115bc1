#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace db {
class Connection;
}

// The ICD-10 search of the hospital system: the code table Benevant.tbMedICD10 with the
// codes' titles. Created at start-up and given nothing: its callers pass the connection
// with each search. Codes are compared upper-cased and trimmed; the typed text is always a
// bound value.
class ICDCodeSearch
{
public:
    ICDCodeSearch() = default;

    struct Code
    {
        QString ICDCode;
        QString Description;
    };

    // The most rows one search returns.
    static constexpr int kMaxRows = 200;

    // Codes whose code begins with the text or whose title contains it, codes before
    // titles and each in code order; at most `limit` (1 to kMaxRows) rows. An empty text
    // lists the first codes.
    QVector<Code> Search(db::Connection &c, const QString &text, int limit = 50) const;
    // The title of a code of the table; nothing when the code is not a diagnosis there.
    std::optional<QString> ValidateDiagnosis(db::Connection &c, const QString &code) const;
    // Of several codes, those that are diagnoses of the table (trimmed and upper-cased), in
    // one read; nothing is sent when every code is blank.
    QSet<QString> ValidDiagnoses(db::Connection &c, const QStringList &codes) const;
};
