#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

#include <QDateTime>

namespace {

// The record's columns in the order of the procedure's 31 values after the admission number.
// clang-format off
const char *const kColumns[] = {
    "PrenatalDate", "PrenatalVitalSigns", "PrenatalAscertain", "MenstrualHistLMP", "MenarcheAge",
    "ObstetricHist", "ObstetricRisk", "MedSurgRisk", "AdmDiagnosis", "BenefitsAvailment",
    "ExpectedDeliveryDate", "VisitDate", "AOG", "Weight", "CR", "RR", "BP", "Temperature",
    "DeliveryDate", "ObstetricIndex", "AOGbyLMP", "DeliveryManner", "Presentation", "FetalOutcome",
    "Sex", "BirthWeight", "APGARScore", "PostpartumDate", "DCRDate", "PostpartumCare", "PospartumRemarks"};
// clang-format on
constexpr int kCount = int(std::size(kColumns));

enum class Kind { Text, Flag, Date, DateTime };

Kind kindOf(int i)
{
    switch (i) {
    case 0:
    case 3:
    case 10:
    case 27:
        return Kind::Date;
    case 18:
    case 28:
        return Kind::DateTime;
    case 1:
    case 2:
    case 9:
        return Kind::Flag;
    default:
        return Kind::Text;
    }
}

QVariant value(const QString &column, Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::Date: {
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (!d.isValid())
            throw db::DbError(QStringLiteral("Medic_SaveMaternity"),
                              column + QStringLiteral(" is no date: ") + text);
        return QDateTime(d, QTime(0, 0));
    }
    case Kind::DateTime: {
        const QDateTime t =
            QDateTime::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        if (!t.isValid())
            throw db::DbError(QStringLiteral("Medic_SaveMaternity"),
                              column + QStringLiteral(" is no date and time: ") + text);
        return t;
    }
    case Kind::Flag:
        return text.trimmed() == QLatin1String("1") ? 1 : 0;
    case Kind::Text:
        break;
    }
    // The record's texts are never null: an empty box is an empty text.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// Stores an admission's maternity record whole (the admission number, then the 31 values as
// texts): one record per admission, replaced by each save.
BENEVANT_PROCEDURE("Benevant..Medic_SaveMaternity", 32)
{
    const QString id = args.value(0).toString().trimmed();
    if (id.isEmpty())
        throw db::DbError(source, QStringLiteral("no admission number"));
    db::Params values{id};
    QStringList columns{QStringLiteral("IDNum")};
    QStringList marks{QStringLiteral("?")};
    for (int i = 0; i < kCount; ++i) {
        const QString column = QString::fromLatin1(kColumns[i]);
        columns << column;
        marks << QStringLiteral("?");
        values.add(value(column, kindOf(i), args.value(i + 1).toString()));
    }
    columns << QStringLiteral("DateSaved");
    marks << QStringLiteral("{{NOW}}");
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedMaternity WHERE IDNum = ?"), {id},
                 source);
    db::ProcResult r;
    // The column list is the fixed list above.
    r.affected =
        conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedMaternity (%1) VALUES (%2)")
                         .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values, source);
    tx.commit();
    return r;
}
