#pragma once

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace master_files {

// The hospital's own record as its window shows it.
struct HospitalRow
{
    QString pcf; // "#########0.00"
    QString accountNum, packageId, administrator, adminTitle, mssd;
    std::optional<QDate> formsDate, benefitsDate; // none: empty in the record
    bool phase1 = false, phase1_2 = false, reportDescription = false;
};

// What the hospital window saves, in the order the update procedure takes it.
struct HospitalUpdate
{
    QString name, address, accreditation, beds, category, pcf, accountNum, packageId, administrator,
        adminTitle;
    std::optional<QDate> formsDate, benefitsDate;
    bool phase1 = false, phase1_2 = false, reportDescription = false;
    QString mssd;
};

// The outcome of purging one claim.
enum class PurgeOutcome { Purged, NotTagged };

// What deleting a member or an employer came to.
enum class DeleteOutcome { Deleted, NamedByClaims, NamedByForm1, NamedByMembers, Gone };

// The data of the hospital settings and master-file windows: every statement they need.
// Errors are db::DbError; writes that belong together are one transaction.
class MasterFilesDb
{
public:
    explicit MasterFilesDb(db::Connection &c)
        : m_conn(c)
    {}

    // ---- hospital record
    std::optional<HospitalRow> hospital();
    // Apostrophes of the free texts become backquotes here, as the record keeps them.
    void updateHospital(const HospitalUpdate &u);
    QString purgeReportEmployeeCode();

    // ---- signatories
    db::ResultSet signatories();
    int nextSignatoryCode();
    // The code the database took.
    int addSignatory(const QString &name, const QString &capacity, int code, bool transmittal);
    void editSignatory(const QString &name, const QString &capacity, int code, bool active,
                       bool transmittal);
    void deleteSignatory(const QString &code);
    void activateSignatory(const QString &code);

    // ---- purging
    db::ResultSet purgeList(const QString &start, const QString &end, int kind,
                            const QString &lastName);
    void tagForPurging(const QString &idNum, bool tag, const QString &employeeCode);
    // Purges the claim in one transaction, only while the database still holds its tag.
    PurgeOutcome purge(const QString &idNum, const QString &employeeCode);

    // ---- members and employers
    // The members (or employers) whose number or name begins with `text`, those found by
    // number first (Medic_MembersList, Medic_EmployersList): the rows after the first
    // `offset`, at most `count`. Columns: number, name.
    db::ResultSet list(bool members, const QString &text, int offset, int count);
    DeleteOutcome remove(bool members, const QString &number);

    // ---- statement footnote
    std::optional<QString> soaFooter(const QString &idNum);
    void setSoaFooter(const QString &idNum, const QString &footer);

    // ---- underpayment letter
    db::ResultSet letterFormats();
    std::optional<QString> formatText(const QString &code);
    void saveFormatText(const QString &code, const QString &text);
    std::optional<QString> savedLetter(const QString &idNum);
    void saveLetter(const QString &idNum, const QString &text, const QString &employeeCode);

    // ---- compensable medicines and quality objectives
    db::ResultSet compensableMedicines();
    // Empties the table and fills the months (first days), all in one transaction: a failure
    // keeps the table as it was.
    // `done` hears after each month how many are done.
    void generateQualityObjective(const QVector<QDate> &months,
                                  const std::function<void(int)> &done = {});

private:
    db::Connection &m_conn;
};

} // namespace master_files
