#pragma once

// The claim form 1 window on one admitted patient of its own (hospital number 990001,
// admission 9900001), the demo clerk signed in with the member types.

#include "followup/frmForm1Entry.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/lookups/GeneralLookups.h"
#include "support/Prompts.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QPushButton>

using uitest::PromptScript;

class Form1Test : public DbTest
{
protected:
    const QString hosp = QStringLiteral("990001");
    const QString id = QStringLiteral("9900001");
    QString vldaCode, vldaDescription;

    void SetUpDb() override
    {
        standInMemberAccount();
        testdb::signInClerk(database(), testdb::MemberTypes | testdb::Claims);
        app::State().TransactionValidated = true;
        app::HospitalSettings &s = app::Settings();
        saved = s;
        s.isAllowUserVerification = false;
        s.ActivatePhase1 = false;
        s.ClientName = QStringLiteral("ZZZ");
        s.HospitalCode = QStringLiteral("H0001");
        run("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, "
            "BirthDate, Address, "
            "Barangay, ZipCode) VALUES ('990001', 'DELA CRUZ', 'ANA', 'REYES', '1980-05-10 "
            "00:00:00', '12 RIZAL ST', "
            "'POBLACION', '1100')");
        run("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, "
            "RoomID) VALUES "
            "('9900001', '990001', '2026-12-01 08:00:00', '2026-12-05 10:00:00', 'A-77', '301')");
        run("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum) VALUES ('9900001', '990001')");
        const db::ResultSet v =
            conn().query(QStringLiteral("SELECT VLDACode, VLDADescription FROM "
                                        "Benevant.tbAdmVLDATable ORDER BY VLDACode LIMIT 1"));
        ASSERT_FALSE(v.isEmpty());
        vldaCode = v.text(QStringLiteral("VLDACode"));
        vldaDescription = v.text(QStringLiteral("VLDADescription"));
    }
    void TearDownDb() override
    {
        if (frmForm1Entry *w = frmForm1Entry::current()) {
            w->setDirty(false);
            delete w;
        }
        app::Settings() = saved;
        app::State().Form1IDNum.clear();
        app::State().Form1LookupNum.clear();
        testdb::signOutClerk();
    }

    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    int count(const QString &sql, const db::Params &p = {})
    {
        return conn().query(sql, p).value(0).toInt();
    }
    QString clerkName() { return app::lookups::GetUserName(app::EmployeeCode()); }

    frmForm1Entry *openWith(const QString &admission)
    {
        app::State().Form1IDNum = admission;
        app::State().Form1LookupNum = admission;
        return frmForm1Entry::open();
    }
    // The patient search as the clerk uses it: the search window lists the patient, the
    // clerk double-clicks its first row.
    // Chooses in the patient search the row of admission `idNum`, or the first row.
    void pickPatient(frmForm1Entry *w, const QString &text, const QString &idNum = QString());

    // A stored member with a claim form 1 for the admission and `lines` confinements elsewhere.
    void storeForm1(int lines);
    static void standInMemberAccount();

private:
    app::HospitalSettings saved;
};
