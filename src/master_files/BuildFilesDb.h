#pragma once

#include "platform/db/ResultSet.h"

#include <QString>

namespace db {
class Connection;
}

// What the classification window and the change-log window read and write beyond the
// build-file component: the operating-room and supplies lists, the not-covered updates, the
// change log, and the other-revenue items' sections and compensable flag.
namespace master_files {

class BuildFilesDb
{
public:
    explicit BuildFilesDb(db::Connection &c)
        : m_c(c)
    {}

    // Benevant..MedicBuild_OR / MedicBuild_Supplies: the twelve-column lists.
    db::ResultSet operatingRoomItems(const QString &search);
    db::ResultSet supplies(const QString &search);
    // One of the departments' not-covered procedures (MedicUpdate_...NonMed), given by name.
    void updateNotCovered(const QString &procedure, const QString &code, const QString &value);
    void insertLog(const QString &code, const QString &section, const QString &employeeCode,
                   const QString &remarks);

    // The other-revenue item's SectionID; empty when the item has no row.
    QString otherRevenueSection(const QString &code);
    // The other-revenue item's OtherSectionID; empty when the item has no row.
    QString otherRevenueKind(const QString &code);
    // Sets the other-revenue item's NM_Compensable to 'Y' or 'N'.
    void setCompensable(const QString &code, bool compensable);

    // Benevant..Medic_GetBuildFileLog: key, section code, mode ("1" employee, "2" date).
    db::ResultSet buildFileLog(const QString &key, const QString &section, const QString &mode);

private:
    db::Connection &m_c;
};

} // namespace master_files
