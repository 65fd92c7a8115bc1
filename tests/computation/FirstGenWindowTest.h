/*
 * Prepares first-generation claims in the database and opens their windows on them. The in-patient
 * and out-patient helpers pick an existing row, rewrite its dates and member type, and return its
 * id. A test hands that id to the matching open helper together with an action to run on the
 * window, then checks the grid cells or the stored computation. Set-up needs the login made by the
 * base fixture, because the clsRVS kept in the application state connects with its connection
 * string.
 */
#pragma once

// The oldest era's computation windows on the demo hospital: an admission or a visit of
// 2008, member type SSS (code 1), billed as the case-rate fixture bills it.

#include "ComputationWindowTest.h"

#include "computation/frmMedComputation.h"
#include "computation/frmMedComputationOP.h"

#include "components/rvs/clsRVS.h"

class FirstGenTest : public ComputationWindowTest
{
protected:
    void SetUpDb() override
    {
        ComputationWindowTest::SetUpDb();
        // A fatal assertion in the base only returns from the base's own function, so without this
        // check the login would be read after a failed set-up.
        if (HasFatalFailure())
            return;
        // The visit window's kept letter starts empty in every test.
        frmMedComputationOP::SavedCaseType.clear();
        QString cs = app::State().login->ConnectionString();
        app::State().rvs = std::make_unique<clsRVS>();
        ASSERT_TRUE(app::State().rvs->InitConnection(cs));
    }
    void TearDownDb() override
    {
        // Released in the reverse order of set-up, before the base fixture is taken down.
        app::State().rvs.reset();
        ComputationWindowTest::TearDownDb();
    }
    // A discharged in-patient admission of 06/01/2008 to 06/05/2008 without a computation.
    QString inPatient(int skip = 0)
    {
        const QString id = newAdmission(skip);
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ?, DcrDate = ?, "
                                      "MemberType = 1 WHERE IDNum = ?"),
                       {QDateTime(QDate(2008, 6, 1), QTime(8, 0)),
                        QDateTime(QDate(2008, 6, 5), QTime(10, 0)), id});
        return id;
    }
    // A closed out-patient visit of 03/10/2008 without a computation, billed 2,500.50 drugs,
    // 1,800.25 others and 4,000.00 O.R.
    QString outPatient(int skip = 0)
    {
        // Ordering by IDNum makes the choice repeatable: skip 0 takes the lowest matching id and
        // skip 1 the next, so one test can use several visits.
        db::ResultSet rs = conn().query(QStringLiteral(
            "SELECT o.IDNum AS v FROM Patient_Data.tbOutPatient o WHERE o.DcrDate IS NOT NULL "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = o.IDNum) "
            "AND o.InvoiceNumber IS NULL ORDER BY o.IDNum"));
        // skip counts from zero, so skip 2 needs at least three rows. A fatal ASSERT can't be used
        // in a function that returns a value.
        EXPECT_GT(rs.rowCount(), skip);
        rs.move(skip);
        const QString id = rs.text(QStringLiteral("v"));
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET AdmDate = ?, "
                                      "DcrDate = ?, MemberType = 1, BillingDate = NULL "
                                      "WHERE IDNum = ?"),
                       {QDateTime(QDate(2008, 3, 10), QTime(8, 0)),
                        QDateTime(QDate(2008, 3, 10), QTime(11, 0)), id});
        // The charges are dated 09:00, between the admission at 08:00 and the discharge at 11:00
        // set above.
        testdb::billVisit(conn(), id, QDateTime(QDate(2008, 3, 10), QTime(9, 0)));
        return id;
    }

    app::WindowResult openIn(const QString &id, std::function<void(frmMedComputation &)> action)
    {
        return openWindow<frmMedComputation>(QStringLiteral("frmMedComputation"), id,
                                             std::move(action));
    }
    app::WindowResult openOut(const QString &id, std::function<void(frmMedComputationOP &)> action)
    {
        return openWindow<frmMedComputationOP>(QStringLiteral("frmMedComputationOP"), id,
                                               std::move(action));
    }
    // Reads grid rows 1 to rows, leaving out row 0; with rows 3 the list holds rows 1, 2 and 3.
    static QStringList column(const computation::FirstGenWindow &w, int col, int rows)
    {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << w.geCompute->TextMatrix(r, col);
        return out;
    }
    QString actualColumn(const QString &id, const QString &col)
    {
        // The column name is put into the SQL text because a placeholder can bind a value but not
        // a name; the id is bound.
        return first(
            QStringLiteral("SELECT %1 AS v FROM Benevant.tbMedActual WHERE IDNum = ?").arg(col),
            {id});
    }
};
