#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <memory>
#include <utility>

class clsBuildFiles;

#include "platform/db/ResultSet.h"

// One department's revenue items and their insurer classification.
class clsBuildDepartment
{
public:
    clsBuildDepartment(const clsBuildFiles &owner, QString code)
        : m_owner(owner)
        , m_code(std::move(code))
    {}

    // The items whose code or name begins with the text (any case; all for ""), in twelve
    // columns: Code, Description, M, NM, RB, PH, OT, OR, A, B, C, D ("X" where marked).
    // `compensableFlag`: the last column is "NC", the other-revenue item's compensable flag.
    db::ResultSet ListItems(const QString &search, bool compensableFlag = false) const;
    // Stores a value for the covered item with that code: "1" to "4" its type, "A" to "D"
    // its category, "" only the coverage.
    void UpdateClassification(const QString &code, const QString &value) const;

    const QString &code() const { return m_code; }

private:
    const clsBuildFiles &m_owner;
    QString m_code;
};

// Build-file component: revenue items per hospital department and their classification.
// One program-wide instance, connected at start-up with the login's connection string.
class clsBuildFiles
{
public:
    clsBuildFiles();
    ~clsBuildFiles();
    clsBuildFiles(const clsBuildFiles &) = delete;
    clsBuildFiles &operator=(const clsBuildFiles &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // The departments.
    const clsBuildDepartment &CTScan() const { return m_ctScan; }
    const clsBuildDepartment &DrugsSupplies() const { return m_drugsSupplies; }
    const clsBuildDepartment &HeartStation() const { return m_heartStation; }
    const clsBuildDepartment &Laboratory() const { return m_laboratory; }
    const clsBuildDepartment &Nuclear() const { return m_nuclear; }
    const clsBuildDepartment &PhysicalTherapy() const { return m_physicalTherapy; }
    const clsBuildDepartment &Respiratory() const { return m_respiratory; }
    const clsBuildDepartment &Xray() const { return m_xray; }
    const clsBuildDepartment &Ultrasound() const { return m_ultrasound; }
    const clsBuildDepartment &OtherRevenue() const { return m_otherRevenue; }
    const clsBuildDepartment &RevenueCenters() const { return m_revenueCenters; }

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
    clsBuildDepartment m_ctScan{*this, QStringLiteral("CT")};
    clsBuildDepartment m_drugsSupplies{*this, QStringLiteral("INV")};
    clsBuildDepartment m_heartStation{*this, QStringLiteral("HS")};
    clsBuildDepartment m_laboratory{*this, QStringLiteral("LB")};
    clsBuildDepartment m_nuclear{*this, QStringLiteral("NU")};
    clsBuildDepartment m_physicalTherapy{*this, QStringLiteral("PT")};
    clsBuildDepartment m_respiratory{*this, QStringLiteral("PA")};
    clsBuildDepartment m_xray{*this, QStringLiteral("XR")};
    clsBuildDepartment m_ultrasound{*this, QStringLiteral("US")};
    clsBuildDepartment m_otherRevenue{*this, QStringLiteral("OT")};
    clsBuildDepartment m_revenueCenters{*this, QStringLiteral("RC")};
};
