/*
 * Prepares the shared state that claim-form tests read, and gives them helpers to seed rows, fill
 * a claim and inspect a report's parameters. Set-up signs in, runs the settings loaders, then
 * overwrites chosen values and empties the lookup results and printing work data; tear-down puts
 * the settings back and empties both again. A test can supply an admission as database rows
 * through admit and diagnosis, as the in-memory claims component through claim, or both, since
 * their names, dates and diagnosis texts are built to agree. The values a filler leaves on the
 * report from form are read back with value or values.
 */
#pragma once

// The claim-form fillers on a fixture of their own: a clerk logged in on the demo hospital,
// the era dates fixed, admissions of the test's own numbers, and a form template declaring
// the 214 positions in order.

#include "support/SignedInClerk.h"
#include "support/TestDb.h"

#include "printing/ClaimFormWorkData.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/lookups/LookupResults.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <memory>

class PrintingTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Copied before anything can change the settings or return early, so m_settings already
        // holds the real values whenever TearDownDb assigns them back.
        m_settings = app::Settings();
        testdb::signInClerk(database(), testdb::Claims);
        // A fatal assertion inside a helper only returns from that helper, so set-up has to test
        // for it here or it would run the loaders without a signed-in clerk.
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        app::LoadHospitalInfo();
        app::LoadHospitalSettings();
        app::LoadHospitalFlags();
        // Assigned after the loaders so that nothing they load can replace it; results that depend
        // on the current date then don't vary with the day of the run.
        s.ServerDate = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        auto &st = app::Settings();
        st.FormsImplementationDate = QDateTime(QDate(2010, 1, 1), QTime(0, 0));
        st.ACRFormsImplementationDate = QDateTime(QDate(2015, 1, 1), QTime(0, 0));
        st.ClientName = QStringLiteral("YBAV");
        st.isAllowCashMeds = false;
        st.IsAllowEditPatientDays = false;
        st.isAllowSignatoryUserAccount = false;
        st.IsAllowShowPerformedDate = false;
        st.isAllowOperationDate = false;
        // These objects outlive a single test, so leftovers from an earlier one would otherwise be
        // visible here.
        app::lookups::Results() = {};
        printing::WorkData() = {};
    }
    void TearDownDb() override
    {
        app::Settings() = m_settings;
        testdb::signOutClerk();
        app::lookups::Results() = {};
        printing::WorkData() = {};
    }

    // An admission of the hospital's records and its claim row.
    void admit(const QString &id, const QDate &admitted,
               const QString &hospNum = QStringLiteral("HT-1"))
    {
        // Discharge is three days after admission at 14:00, the same stay that claim builds:
        // admitted 2026-11-20 gives 2026-11-23 14:00 in both.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, ?, ?)"),
                       {id, hospNum, QDateTime(admitted, QTime(8, 30)),
                        QDateTime(admitted.addDays(3), QTime(14, 0)), QStringLiteral("R-101")});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, "
                                      "LastName, FirstName, AdmissionDate) VALUES (?, ?, ?, ?, ?)"),
                       {id, hospNum, QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"),
                        QDateTime(admitted, QTime(8, 30))});
    }
    void diagnosis(const QString &id, int line, const QString &laterality = {},
                   const QString &rvs = {})
    {
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, "
                                      "Diagnosis, ICDCode, Laterality, RelatedOperation, "
                                      "DateOfOperation, RVSCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {id, line, QStringLiteral("DX %1 OF %2").arg(line).arg(id),
                        QStringLiteral("J%1").arg(line), laterality,
                        QStringLiteral("OP %1").arg(line),
                        QStringLiteral("01/0%1/2020").arg(line % 9 + 1), rvs});
    }

    // The claim in the claims component as a load leaves it (no database round trip).
    clsBenevant &claim(const QString &id, const QDate &admitted, int diagnoses)
    {
        // This is the one component held in the application state, so a second call overwrites the
        // first claim and earlier references show the new one.
        clsBenevant &c = *app::State().claims;
        c.clearClaim();
        c.IDNum = id;
        c.HospitalNumber = QStringLiteral("HT-1");
        // Padded with a blank on each side, unlike the name admit stores, so expected values must
        // allow for whether the code under test trims it.
        c.LastName = QStringLiteral(" DELA CRUZ ");
        c.FirstName = QStringLiteral("JUAN");
        c.Age = QStringLiteral("35");
        c.Sex = QStringLiteral("M");
        c.AdmissionDate = QDateTime(admitted, QTime(8, 30));
        // The discharge date is text here, not a QDateTime, for example "11/23/2026 14:00:00".
        c.DischargeDate = admitted.addDays(3).toString(QStringLiteral("MM/dd/yyyy")) +
                          QStringLiteral(" 14:00:00");
        c.Diagnosis.FinalDiagnoses.clear();
        // Keys start at 1 and match the line numbers passed to diagnosis; a count of 0 leaves the
        // list empty.
        for (int i = 1; i <= diagnoses; ++i)
            c.Diagnosis.FinalDiagnoses.Add(i, QStringLiteral("DX %1 OF %2").arg(i).arg(id),
                                           QStringLiteral("J%1").arg(i));
        return c;
    }

    // A form declaring positions 1 to 214, as every claim form 2 template does.
    static std::unique_ptr<report::Report> form()
    {
        QString t = QStringLiteral("report \"Form\"\n");
        for (int i = 1; i <= 214; ++i)
            t += QStringLiteral("parameter P%1 text\n").arg(i);
        t += QStringLiteral("reportheader height=1\n  text 0 0 1 0.2 \"x\"\n");
        return report::Report::fromText(t, QStringLiteral("Form.brt"));
    }
    static QStringList values(report::Report &r, int position)
    {
        QStringList out;
        for (const QVariant &v : r.parameterFields().item(position).currentValues())
            out << v.toString();
        return out;
    }
    static QString value(report::Report &r, int position)
    {
        const QStringList v = values(r, position);
        return v.isEmpty() ? QStringLiteral("<none>") : v.join(QLatin1Char('|'));
    }

private:
    app::HospitalSettings m_settings;
};
