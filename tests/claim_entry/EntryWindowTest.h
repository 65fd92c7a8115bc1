/*
 * Gives each test a signed-in clerk and writes a complete claim straight into the tables with SQL,
 * so that a window can be opened on it. A test picks an admission with one of the id helpers,
 * passes it to storeClaim and compares what a window shows or saves with the StoredClaim it gets
 * back. The clerk, the settings and the components live in the global app::State() and
 * app::Settings(), so the helpers work only between SetUpDb and TearDownDb. TearDownDb itself
 * deletes no rows; storeClaim clears the rows it is about to insert.
 */
#pragma once

// The case-rate entry window on the demo hospital, with the components it reaches
// connected, and a claim stored row by row as the claims tables keep it.

#include "claim_entry/EntryTestRows.h"
#include "claim_entry/frmEntryACR.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/zipcodes/clsZipCodes.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include "platform/ui/GridEntry.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <utility>

namespace entrytest {

// Shows each page of the window in turn, as the clerk does before working on all of them (a
// page is built on its first showing), and goes back to the first.
inline void showEveryPage(EntryWindow &w)
{
    // The count is read again on each turn, so a page appended while another is being shown gets
    // its turn too.
    for (int page = 0; page < w.stMed->count(); ++page)
        w.stMed->setCurrentIndex(page);
    w.stMed->setCurrentIndex(0);
}

} // namespace entrytest

// Test classes derive from this and call the helpers in their bodies. An override of SetUpDb or
// TearDownDb has to call the one here, or the sign-in and the restored settings are lost.
class EntryWindowTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Copied before the sign-in, so that whatever the sign-in or the test changes in the
        // shared settings is undone by TearDownDb.
        m_settings = app::Settings();
        // The flags name the components the helpers and windows rely on: doctorName, for one, uses
        // app::State().doctorMaster without a null check.
        testdb::signInClerk(database(), testdb::Claims | testdb::DoctorMaster |
                                            testdb::MemberTypes | testdb::Patient |
                                            testdb::IcdSearch);
    }
    void TearDownDb() override
    {
        // Only useZipCodes fills this, but it is global, so it is reset after every test;
        // otherwise the next test would start with a component it never asked for.
        app::State().zipCodes.reset();
        testdb::signOutClerk();
        app::Settings() = m_settings;
    }

    // Connects the zip-code component; a zip code of the demo hospital and its place.
    std::pair<QString, QString> useZipCodes()
    {
        auto zips = std::make_unique<clsZipCodes>();
        QString cs = app::State().login->ConnectionString();
        EXPECT_TRUE(zips->InitConnection(cs));
        // Ownership passes to the global state and the local pointer is empty from here on, which
        // is why the place is looked up through app::State().
        app::State().zipCodes = std::move(zips);
        const QString zip =
            first(QStringLiteral("SELECT MIN(ZipCode) AS v FROM Patient_Data.tbZipCode"));
        const QString place = app::State().zipCodes->Location(zip);
        EXPECT_FALSE(place.isEmpty());
        return {zip, place};
    }

    QString first(const QString &sql) { return conn().query(sql).text(QStringLiteral("v")); }
    QString inPatient()
    {
        return first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Patient_Data.tbPatient"));
    }
    // A discharged admission no earlier step gave a claim form 1.
    QString dischargedInPatient()
    {
        // A claim form 1 row rules an admission out. storeClaim deletes that row and writes none
        // back, so an admission it has stored can be picked again here.
        return first(QStringLiteral(
            "SELECT MIN(p.IDNum) AS v FROM Patient_Data.tbPatient p WHERE p.DcrDate IS NOT NULL "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedForm1 f WHERE f.IDNum = p.IDNum)"));
    }
    QString outPatient()
    {
        return first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Patient_Data.tbOutPatient"));
    }
    QStringList doctorIds(int n)
    {
        // The fixed order gives the same ids in the same places on every call. A table with fewer
        // than n doctors gives a shorter list, with no error.
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DoctorID FROM Build_File.tbcoDoctor ORDER BY DoctorID LIMIT %1")
                .arg(n));
        QStringList ids;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            ids << rs.text(QStringLiteral("DoctorID"));
        return ids;
    }
    QString doctorName(const QString &id)
    {
        // Load is given a local variable, so whatever it does to its argument the caller's id
        // stays as it was. An id that does not load gives an empty name.
        QString code = id;
        return app::State().doctorMaster->Load(code) ? app::State().doctorMaster->DocName
                                                     : QString();
    }

    // A stored claim of the admission: header, member and employer, diagnoses with their
    // details, charges, doctors, computed claim, footer remarks and confinement details.
    struct StoredClaim
    {
        QString id, hospNum;
        // Both come from the admission and go unchanged into the claim header; discharged has no
        // date when the admission has no DcrDate, which inPatient does not rule out.
        QDateTime admitted, discharged;
        QStringList doctors; // physician 1, surgeon 1, anesthesiologist 1
    };
    StoredClaim storeClaim(const QString &id)
    {
        db::Connection &c = conn();
        StoredClaim s;
        s.id = id;
        const db::ResultSet adm = c.query(
            QStringLiteral(
                "SELECT HospNum, AdmDate, DcrDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
            {id});
        s.hospNum = adm.text(QStringLiteral("HospNum"));
        s.admitted = adm.dateTime(QStringLiteral("AdmDate"));
        s.discharged = adm.dateTime(QStringLiteral("DcrDate"));
        s.doctors = doctorIds(3);
        // Clearing first lets a test store the same admission twice without doubled rows.
        entryrows::forget(c, id,
                          {"tbMedPatient", "tbMedActual", "tbMedDiagnosis", "tbMedDoctors",
                           "tbMedClaimCharges", "tbMedFooterRemarks", "tbMedConfinementInfo",
                           "tbMedForm1"});
        // Member and employer rows are keyed by their own numbers, not by IDNum, so forget cannot
        // remove them. The numbers are fixed, so claims stored for two admissions share one member
        // and one employer.
        c.execute(
            QStringLiteral("DELETE FROM Benevant.tbMedMember WHERE MemberNumber = 'TM-0001'"));
        c.execute(
            QStringLiteral("DELETE FROM Benevant.tbMedEmployer WHERE EmployerNum = 'TE-0001'"));
        // The admission gets the same member type, 2, as the claim header and the member row
        // below.
        c.execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET MemberType = 2 WHERE IDNum = ?"),
            {id});
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, "
                                 "FirstName, MiddleName, Street, Barangay, "
                                 "ZipCode, Province, Age, Sex, Relationship, PatientCondition, "
                                 "CaseType, IsPTB, AdmissionDate, "
                                 "DischargeDate, AdmittingDiagnosis, MemberNumber, MemberType, "
                                 "EmployerNum, isClaimStored, IllnessCode, "
                                 "RVS, FirstICDRVS, SecondICDRVS) VALUES (?, ?, 'STORED', "
                                 "'PATRICIA', 'ONE', '12 MABINI ST.', "
                                 "'SAN ROQUE', '', 'CEBU CITY', '34', 'F', 'S', 'D', 'C', 1, ?, ?, "
                                 "'HIGH GRADE FEVER', 'TM-0001', 2, "
                                 "'TE-0001', 1, 'ILL-7', '90935', 'A91', 'J18.9')"),
                  {id, s.hospNum, s.admitted, s.discharged});
        c.execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MiddleName, "
            "MemberType, EmployerNum, Street, Barangay, ZipCode, TownProvince, BirthDate) VALUES "
            "('TM-0001', 'STORED', 'MARIO', 'DOS', 2, 'TE-0001', '12 MABINI ST.', 'SAN ROQUE', '', "
            "'CEBU CITY', '1980-04-05 00:00:00')"));
        c.execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName, Address) VALUES "
            "('TE-0001', 'ACME TRADING', 'PIER 4, CEBU')"));
        // Diagnosis 1 has no operation and keeps empty strings, not NULL; diagnosis 2 has one,
        // dated as text with the month first, the same 4 March 2024 as the doctors' services
        // below.
        c.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, "
                "RelatedOperation, DateOfOperation, Laterality) VALUES "
                "(?, 1, 'DENGUE HAEMORRHAGIC FEVER', 'A91', '', '', '', ''), "
                "(?, 2, 'CATARACT', 'H26.9', '66984', 'PHACOEMULSIFICATION', '03/04/2024', 'R')"),
            {id, id});
        // Each actual charge is the sum of its claim and patient shares: drugs 5000.5 = 4000 +
        // 1000.5, outside 150 = 100 + 50. Keep that when changing a figure.
        c.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedClaimCharges (IDNum, ActualRoomBoard, ActualDrugs, "
                "ActualXrayLabOthers, ActualOR, ActualOutside, ClaimRoomBoard, ClaimDrugs, "
                "ClaimXrayLabOthers, "
                "ClaimOR, ClaimOutside, PatientRoomBoard, PatientDrugs, PatientXrayLabOthers, "
                "PatientOR, "
                "PatientOutside) VALUES (?, 3000, 5000.5, 1200, 0, 150, 2000, 4000, 1000, 0, 100, "
                "1000, "
                "1000.5, 200, 0, 50)"),
            {id});
        const char *doctorSql =
            "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, DocName, "
            "ServicePerformed, DatePerformed, ActualPF, BenevantPF, PatientPF) VALUES "
            "(?, ?, 1, ?, ?, ?, ?, ?, ?, ?)";
        const struct
        {
            const char *type;
            const char *services;
            int actual, insurer;
        } lines[] = {{"P", "DAILY VISITS", 3000, 2000},
                     {"S", "PHACOEMULSIFICATION", 9000, 6000},
                     {"A", "GENERAL", 4000, 2500}};
        // Line i goes with s.doctors[i], so the doctor table must hold at least three doctors. The
        // patient's share is the rest of the fee: 9000 - 6000 = 3000 for the surgeon.
        for (int i = 0; i < 3; ++i)
            c.execute(QString::fromLatin1(doctorSql),
                      {id, QString::fromLatin1(lines[i].type), s.doctors[i],
                       doctorName(s.doctors[i]), QString::fromLatin1(lines[i].services),
                       QDateTime(QDate(2024, 3, 4), QTime(0, 0)), lines[i].actual, lines[i].insurer,
                       lines[i].actual - lines[i].insurer});
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB, CaseType, "
                                 "FirstICDRVS, SecondICDRVS, "
                                 "PackageID, PaidBy, DocPaidBy, DrugsOutside, LabOutside) VALUES "
                                 "(?, 'Y', 'C', 'A91', 'J18.9', 1, 'MBC', 'AHO', 250.75, 80)"),
                  {id});
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedFooterRemarks (IDNum, FooterRemarks) "
                                 "VALUES (?, 'FOR REVIEW')"),
                  {id});
        return s;
    }

private:
    app::HospitalSettings m_settings;
};
