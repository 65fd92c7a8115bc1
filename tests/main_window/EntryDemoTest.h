#pragma once

// The demo hospital's admissions of one claim-form era, read as the entry windows read them:
// the hospital's era dates, a count of rows, the computation's doctor list.

#include "support/TestDb.h"

#include <QStringList>

class EntryDemoTest : public DbTest
{
protected:
    QDate setting(const char *column)
    {
        return conn()
            .query(QStringLiteral("SELECT %1 AS d FROM Benevant.tbMedHospital LIMIT 1")
                       .arg(QLatin1String(column)))
            .dateTime(QStringLiteral("d"))
            .date();
    }
    int count(const QString &sql, const QString &id)
    {
        return conn().query(sql, {id}).integer(QStringLiteral("n"));
    }
    QStringList doctorTypes(const QString &id)
    {
        QStringList out;
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..Medic_ListActualDoctor"), {id});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
};
