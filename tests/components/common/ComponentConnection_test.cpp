// Every in-house component connects itself from the login's connection string: it accepts
// the demo hospital, refuses an unreachable database set or a missing table, and raises
// on a text that is no connection string or on tables it cannot read. The components of one
// database set share one connection, the login's when there is one, and check it once.
#include "components/buildfiles/clsBuildFiles.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/login/clsCurrentUser.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/rvs/clsRVS.h"
#include "components/zipcodes/clsZipCodeList.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/StatementLog.h"

#include "support/TestDb.h"

#include <QTemporaryDir>

#include <functional>

namespace {

struct Component
{
    const char *name;
    const char *table;  // a table it needs
    const char *column; // a column it reads there
    std::function<bool(QString &)> init;
};

template <typename T> std::function<bool(QString &)> initOf()
{
    return [](QString &cs) {
        T component;
        return component.InitConnection(cs);
    };
}

const std::vector<Component> &components()
{
    // clang-format off
    static const std::vector<Component> list = {
        {"clsBenevant", "Benevant.tbMedPatient", "HospNum", initOf<clsBenevant>()},
        {"clsDoctorMaster", "Build_File.tbcoDoctor", "TIN", initOf<clsDoctorMaster>()},
        {"clsDoctorList", "Build_File.tbcoDoctor", "Specialization", initOf<clsDoctorList>()},
        {"clsZipCodes", "Patient_Data.tbZipCode", "Town", initOf<clsZipCodes>()},
        {"clsZipCodeList", "Patient_Data.tbZipCode", "Province", initOf<clsZipCodeList>()},
        {"clsBenevantType", "Benevant.tbMedTypeRates", "DrugsCeiling", initOf<clsBenevantType>()},
        {"clsPatient", "Patient_Data.tbMaster", "SSSGSIS",
         [](QString &cs) {
             clsPatient p;
             p.OpenConnection(cs);
             return p.ActiveConnection() != nullptr;
         }},
        {"clsMemberList", "Benevant.tbMedMember", "MemberType", initOf<clsMemberList>()},
        {"clsEmployerList", "Benevant.tbMedEmployer", "EmployerName", initOf<clsEmployerList>()},
        {"clsBuildFiles", "Build_File.tbcoRevenueCode", "LGRP", initOf<clsBuildFiles>()},
        {"clsRVS", "Benevant.tbMedRVS", "NewUnit", initOf<clsRVS>()},
    };
    // clang-format on
    return list;
}

class Connect : public DbTest
{
};

} // namespace

TEST_F(Connect, every_component_accepts_the_demo_hospital)
{
    for (const Component &c : components()) {
        QString cs = conn().connectionString();
        EXPECT_TRUE(c.init(cs)) << c.name;
    }
}

TEST_F(Connect, unreachable_databases_are_refused_and_garbage_raises)
{
    QTemporaryDir empty;
    for (const Component &c : components()) {
        QString nowhere = QStringLiteral("Backend=sqlite;Dir=%1/none").arg(empty.path());
        EXPECT_FALSE(c.init(nowhere)) << c.name;
        QString noServer =
            QStringLiteral("Backend=postgres;Host=127.0.0.1;Port=1;Database=benevant");
        EXPECT_FALSE(c.init(noServer)) << c.name;
        QString garbage = QStringLiteral("not a connection string");
        EXPECT_THROW(c.init(garbage), db::DbError) << c.name;
    }
}

TEST_F(Connect, a_missing_table_is_refused)
{
    for (const Component &c : components()) {
        testdb::FreshDatabase fresh;
        const QString table = QString::fromLatin1(c.table);
        fresh.connect()->execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2Gone")
                                     .arg(table, table.section(QLatin1Char('.'), 1)));
        QString cs = fresh.info().toConnectionString();
        EXPECT_FALSE(c.init(cs)) << c.name;
    }
}

TEST_F(Connect, an_unreadable_table_raises)
{
    for (const Component &c : components()) {
        testdb::FreshDatabase fresh;
        fresh.connect()->execute(
            QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Renamed%2")
                .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column)));
        QString cs = fresh.info().toConnectionString();
        EXPECT_THROW(c.init(cs), db::DbError) << c.name;
    }
}

TEST_F(Connect, the_components_share_the_logins_connection_and_check_it_once)
{
    clsCurrentUser login;
    login.setConnectionInfo(database().info());
    ASSERT_EQ(login.Login(QStringLiteral("CLERK"), QStringLiteral("clerk")),
              clsCurrentUser::LoginResult::Accepted);
    db::Connection *shared = login.SQLConnection();
    QString cs = login.ConnectionString();

    clsDoctorMaster master;
    clsDoctorList doctors;
    clsZipCodes zip;
    clsRVS rvs;
    clsPatient patient;
    {
        db::StatementCapture capture;
        ASSERT_TRUE(master.InitConnection(cs));
        ASSERT_TRUE(doctors.InitConnection(cs));
        ASSERT_TRUE(zip.InitConnection(cs));
        ASSERT_TRUE(rvs.InitConnection(cs));
        patient.OpenConnection(cs);
        for (const auto &st : capture.statements())
            EXPECT_EQ(st.connection, shared) << st.text.toStdString();
        // The tables of the seven databases in one read, then each component's probe.
        EXPECT_EQ(capture.statements().size(), 1u + 5u);
    }
    for (db::Connection *c : {master.Connection(), doctors.Connection(), zip.Connection(),
                              rvs.Connection(), patient.ActiveConnection()})
        EXPECT_EQ(c, shared);

    // Connected again (a second sign-in's start-up): nothing is read twice.
    clsDoctorMaster again;
    shared->resetStatementCount();
    ASSERT_TRUE(again.InitConnection(cs));
    EXPECT_EQ(shared->statementCount(), 0u);
    EXPECT_EQ(again.Connection(), shared);
}

TEST_F(Connect, components_without_a_login_open_one_connection_they_share)
{
    QString cs = conn().connectionString();
    clsZipCodes zip;
    clsZipCodeList zipList;
    ASSERT_TRUE(zip.InitConnection(cs));
    ASSERT_TRUE(zipList.InitConnection(cs));
    ASSERT_NE(zip.Connection(), nullptr);
    EXPECT_NE(zip.Connection(), &conn());
    EXPECT_EQ(zipList.Connection(), zip.Connection());
    // Each works on its own: the first one gone leaves the other connected.
    db::Connection *shared = zip.Connection();
    {
        clsZipCodes gone;
        ASSERT_TRUE(gone.InitConnection(cs));
        EXPECT_EQ(gone.Connection(), shared);
    }
    const QString code =
        conn()
            .query(QStringLiteral("SELECT MIN(ZipCode) AS z FROM Patient_Data.tbZipCode"))
            .text(QStringLiteral("z"));
    ASSERT_FALSE(code.isEmpty());
    EXPECT_FALSE(zip.Location(code).isEmpty());
}
