/*
 * Turns an existing admission or visit into a known fee-for-service claim and opens the matching
 * window on it. A test first gets an id from one of the era helpers, then passes it with an action
 * to the open helper, which registers the action and sends the request through the window
 * dispatcher. The remaining helpers read back the window's grid, the log remarks and the number of
 * stored computations. The out-patient fixture derives from the in-patient one and shares its
 * helpers, apart from the grid reader.
 */
#pragma once

// The fee-for-service computation windows, in-patient and out-patient, on the demo hospital:
// a claim of their era billed over the categories, and the windows opened as the main window
// opens them.

#include "ComputationWindowTest.h"

#include "computation/frmMedComputationNew.h"
#include "computation/frmMedComputationOPNew.h"

class NewComputationWindow : public ComputationWindowTest
{
protected:
    // A discharged admission of the fee-for-service era without a computation, member type 1,
    // three days from 05/01/2010, its bill open and billed 11,300.75 over the four categories.
    QString eraAdmission()
    {
        // The start date is included and the end date is not: an admission of 2009-04-05
        // qualifies, one of 2011-09-01 does not. MIN makes the choice repeatable.
        const QString id = first(QStringLiteral(
            "SELECT MIN(p.IDNum) AS v FROM Patient_Data.tbPatient p WHERE p.AdmDate >= "
            "'2009-04-05' AND p.AdmDate < '2011-09-01' AND p.InvoiceNumber IS NULL AND NOT EXISTS "
            "(SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum)"));
        // MIN yields NULL when no row qualifies, which is caught here as an empty id.
        EXPECT_FALSE(id.isEmpty());
        // The new dates stay inside the range searched above, so the claim remains in its era.
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = "
                                      "'2010-05-01 09:00:00', DcrDate = '2010-05-04 10:00:00', "
                                      "MemberType = 1, AccountNum = '20001' WHERE IDNum = ?"),
                       {id});
        conn().execute(QStringLiteral("DELETE FROM Billing.tbCashORMaster WHERE IDNum = ?"), {id});
        // Old log entries are removed so that logRemarks returns only what the test itself caused
        // to be logged.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
                       {id});
        openBill(id);
        testdb::billAdmission(conn(), id, QDateTime(QDate(2010, 5, 2), QTime(9, 0)));
        return id;
    }

    app::WindowResult openNew(const QString &id, std::function<void(frmMedComputationNew &)> action)
    {
        // The action is registered before the window is opened because open() comes back with the
        // window's result, too late to act on the window.
        uitest::onNextWindow<frmMedComputationNew>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmMedComputationNew");
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r);
    }

    // A visit of the fee-for-service era without a computation, member type 1, registered
    // 05/01/2010, billed 8,300.75 for drugs, laboratory and the operating room.
    QString eraVisit()
    {
        // Unlike the admission search, this one doesn't filter on InvoiceNumber; the update below
        // clears it instead.
        const QString id = first(QStringLiteral(
            "SELECT MIN(o.IDNum) AS v FROM Patient_Data.tbOutPatient o WHERE o.AdmDate >= "
            "'2009-04-05' AND o.AdmDate < '2011-09-01' AND NOT EXISTS (SELECT 1 FROM "
            "Benevant.tbMedActual a WHERE a.IDNum = o.IDNum)"));
        EXPECT_FALSE(id.isEmpty());
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET AdmDate = "
                                      "'2010-05-01 09:00:00', MemberType = 1, AccountNum = "
                                      "'20001', InvoiceNumber = NULL WHERE IDNum = ?"),
                       {id});
        // Charged at 10:00, an hour after the registration time set above.
        testdb::billVisit(conn(), id, QDateTime(QDate(2010, 5, 1), QTime(10, 0)));
        return id;
    }

    app::WindowResult openOp(const QString &id,
                             std::function<void(frmMedComputationOPNew &)> action)
    {
        uitest::onNextWindow<frmMedComputationOPNew>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmMedComputationOPNew");
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r);
    }

    static QStringList column(frmMedComputationNew &w, int col)
    {
        QStringList out;
        for (int r = 1; r <= 5; ++r)
            out << w.geCompute->TextMatrix(r, col);
        return out;
    }

    // Joins the remarks in the order they were logged: entries A and B give "A|B", one entry has
    // no bar, and no entry gives an empty string.
    QString logRemarks(const QString &id)
    {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT Remarks FROM Benevant.tbMedComputedLog WHERE IDNum = ? ORDER "
                           "BY DateLogged"),
            {id});
        for (const auto &r : rs.rows())
            out << r[0].toString();
        return out.join(QLatin1Char('|'));
    }

    int computations(const QString &id)
    {
        // COUNT returns a row even when nothing matches, so a claim without a computation gives 0.
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("n"));
    }
};

class OpNewComputationWindow : public NewComputationWindow
{
protected:
    // Hides the base fixture's column, whose parameter is the in-patient window; a test on this
    // fixture that wants that one must qualify the name. Four rows are read here against five
    // there.
    static QStringList column(frmMedComputationOPNew &w, int col)
    {
        QStringList out;
        for (int r = 1; r <= 4; ++r)
            out << w.geCompute->TextMatrix(r, col);
        return out;
    }
};
