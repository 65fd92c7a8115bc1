/*
 * Starts the program on a test database as the clerk, adds a second transmittal to the demo day,
 * and gives the tests short helpers that read the tables with plain SQL. SetUpDb() relies on
 * transmittal 0012 being in the demo data, since demoType() takes the member type from it, and
 * gives that type's claims to 0013. The helpers don't go through EClaimsDb, so they check its work
 * independently. Login, claims and settings live in global state, which TearDownDb() clears.
 */
#pragma once

// The export on the demo hospital: the clerk logged in, the demo day of two numbered
// transmittals, and the clerk's staged set read as another workstation sees it.

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "support/StartedProgram.h"

#include "platform/db/DateText.h"

#include <QDate>
#include <QStringList>

class EClaimsTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal assertion inside startProgram() leaves only that function, so set-up has to stop
        // here by itself.
        if (HasFatalFailure())
            return;
        // A second numbered transmittal of the demo day: two more claims of its member type.
        const QStringList more = column(
            QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate IS NULL AND "
                           "MemberType = ? AND SUBSTR(IDNum, LENGTH(IDNum), 1) NOT IN ('B', 'D') "
                           "ORDER BY IDNum LIMIT 2"),
            {demoType().toInt()});
        // With fewer than two free claims, 0013 would be too small or missing, and later tests
        // would fail for reasons hard to trace.
        ASSERT_EQ(more.size(), 2);
        for (const QString &id : more)
            conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ?, "
                                          "TransmittalNum = '0013' WHERE IDNum = ?"),
                           {QDateTime(demoDay(), QTime(0, 0)), id});
    }
    void TearDownDb() override
    {
        app::State().claims.reset();
        app::State().login.reset();
        // Puts default settings back, so values loaded for this hospital don't carry over into the
        // next test.
        app::Settings() = app::HospitalSettings{};
    }

    // Gives the first column of the first row as text. No row and a null value both come back as
    // an empty string.
    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    QStringList column(const QString &sql, const db::Params &p = {})
    {
        QStringList out;
        const db::ResultSet rs = conn().query(sql, p);
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
    QString employee() { return app::EmployeeCode(); }
    // Gives one entry per stored row, so a number staged twice appears twice.
    QStringList staged(const QString &user)
    {
        return column(QStringLiteral("SELECT TransmittalNum FROM Benevant.tbmed_dumpXMLTransmittal "
                                     "WHERE UserID = ? ORDER BY TransmittalNum"),
                      {user});
    }
    int stagedRows(const QString &user)
    {
        return one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmed_dumpXMLTransmittal WHERE "
                                  "UserID = ?"),
                   {user})
            .toInt();
    }
    // The demo's day of two numbered transmittals, and its member type.
    static QDate demoDay() { return QDate(2026, 11, 24); }
    static QString demoDayText() { return db::date::toMdy(demoDay()); }
    QString demoType()
    {
        return one(QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE "
                                  "TransmittalNum = '0012'"));
    }
    QStringList claimsOf(const QString &number)
    {
        return column(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE "
                                     "TransmittalNum = ? ORDER BY IDNum"),
                      {number});
    }
};
