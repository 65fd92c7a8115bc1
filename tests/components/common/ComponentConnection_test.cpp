// Every in-house component connects itself from the login's connection string: it accepts
// the demo hospital, refuses an unreachable database set or a missing table, and raises
// on a text that is no connection string or on tables it cannot read.
#include "components/buildfiles/clsBuildFiles.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/rvs/clsRVS.h"
#include "components/zipcodes/clsZipCodeList.h"
#include "components/zipcodes/clsZipCodes.h"

#include "support/TestDb.h"

#include <QTemporaryDir>

#include <functional>

namespace {

struct Component
{
    const char *name;
    const char *table;   // a table it needs
    const char *column;  // a column it reads there
    std::function<bool(QString &)> init;
};

template <typename T>
std::function<bool(QString &)> initOf()
{
    return [](QString &cs) {
        T component;
        return component.InitConnection(cs);
    };
}

const std::vector<Component> &components()
{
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
        QString noServer = QStringLiteral("Backend=postgres;Host=127.0.0.1;Port=1;Database=benevant");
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
        fresh.connect()->execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Renamed%2")
                                     .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column)));
        QString cs = fresh.info().toConnectionString();
        EXPECT_THROW(c.init(cs), db::DbError) << c.name;
    }
}
