/*
 * Carries out the database work of the hospital settings, signatory, purging, member and employer,
 * footnote, letter and quality-objective windows. Most methods are one query or one procedure call
 * on the shared connection, and parameters are passed by position. Purging, deleting and
 * generating the quality objectives take several steps, so each of these opens a transaction and
 * commits only at its end; leaving early by return or exception skips that commit.
 */
#include "master_files/MasterFilesDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"

namespace master_files {

namespace {

QString backquoted(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('\''), QLatin1Char('`'));
}

// A missing date goes to the procedure as an empty string, not as null.
QString mdy(const std::optional<QDate> &d) { return d ? db::date::toMdy(*d) : QString(); }

// Keeps "no row" (nullopt) apart from "row with empty text" (an empty string). The queries passed
// in wrap their column in COALESCE, so a null text also arrives as empty and nullopt means only
// that the row is missing.
std::optional<QString> firstText(const db::ResultSet &rs)
{
    if (rs.isEmpty())
        return std::nullopt;
    return rs.at(0, 0).toString();
}

} // namespace

std::optional<HospitalRow> MasterFilesDb::hospital()
{
    // The row with the lowest HospitalID is taken as the hospital's record.
    // purgeReportEmployeeCode uses the same ordering and must keep it to read the same row.
    const db::ResultSet rs = m_conn.query(
        QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF, COALESCE(AccountNum, '') AS AccountNum, "
                       "COALESCE(NewBornPackageID, '') AS PackageID, COALESCE(Administrator, '') "
                       "AS Administrator, "
                       "COALESCE(AdminTitle, '') AS AdminTitle, FormsImplementationDate, "
                       "BenefitsImplementationDate, "
                       "ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD "
                       "FROM Benevant.tbMedHospital ORDER BY HospitalID LIMIT 1"),
        {}, QStringLiteral("hospital record"));
    if (rs.isEmpty())
        return std::nullopt;
    HospitalRow h;
    h.pcf = db::text::plain(rs.money(QStringLiteral("PCF")));
    h.accountNum = rs.text(QStringLiteral("AccountNum"));
    h.packageId = rs.text(QStringLiteral("PackageID"));
    h.administrator = rs.text(QStringLiteral("Administrator"));
    h.adminTitle = rs.text(QStringLiteral("AdminTitle"));
    // Drops the time part and turns a value that yields no date into nullopt, which is how the
    // window learns that no date is recorded.
    auto day = [&](const char *c) -> std::optional<QDate> {
        const auto d = db::date::fromVariant(rs.value(QLatin1String(c)));
        if (!d)
            return std::nullopt;
        return d->date();
    };
    h.formsDate = day("FormsImplementationDate");
    h.benefitsDate = day("BenefitsImplementationDate");
    h.phase1 = rs.integer(QStringLiteral("ActivatePhase1")) != 0;
    h.phase1_2 = rs.integer(QStringLiteral("ActivatePhase1_2")) != 0;
    h.reportDescription = rs.integer(QStringLiteral("isAllowShowReportDescription")) != 0;
    h.mssd = rs.text(QStringLiteral("MSSD"));
    return h;
}

void MasterFilesDb::updateHospital(const HospitalUpdate &u)
{
    auto bit = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    // The arguments are positional and follow the order of HospitalUpdate, so a field added or
    // moved there must be changed here too. The account number and package ID are trimmed but keep
    // their apostrophes, unlike the free texts.
    m_conn.call(QStringLiteral("Benevant..Medic_UpdateHospitalInfo"),
                {backquoted(u.name), backquoted(u.address), backquoted(u.accreditation),
                 backquoted(u.beds), backquoted(u.category), u.pcf, u.accountNum.trimmed(),
                 u.packageId.trimmed(), backquoted(u.administrator), backquoted(u.adminTitle),
                 mdy(u.formsDate), mdy(u.benefitsDate), bit(u.phase1), bit(u.phase1_2),
                 bit(u.reportDescription), backquoted(u.mssd)});
}

QString MasterFilesDb::purgeReportEmployeeCode()
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT PurgeReportEmployeeCode FROM Benevant.tbMedHospital "
                                    "ORDER BY HospitalID LIMIT 1"),
                     {}, QStringLiteral("purge report user"));
    // The fixed code is used only when the table has no row; a row with a blank field returns that
    // blank.
    return rs.isEmpty() ? QStringLiteral("0419")
                        : rs.text(QStringLiteral("PurgeReportEmployeeCode"));
}

db::ResultSet MasterFilesDb::signatories()
{
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_SignatoryList"));
}

int MasterFilesDb::nextSignatoryCode()
{
    const db::ResultSet rs =
        m_conn.query(QStringLiteral("SELECT MAX(Code) AS Code FROM Benevant.tbMedSignatory"), {},
                     QStringLiteral("signatory code"));
    // One above the highest code: 7 gives 8, and no row gives 1. Nothing is reserved, so the
    // number is only a proposal until addSignatory has run.
    return (rs.isEmpty() ? 0 : rs.integer(QStringLiteral("Code"))) + 1;
}

int MasterFilesDb::addSignatory(const QString &name, const QString &capacity, int code,
                                bool transmittal)
{
    const db::ResultSet rs =
        m_conn.callQuery(QStringLiteral("Benevant..Medic_SignatoryAdd"),
                         {name.trimmed(), capacity.trimmed(), QString::number(code),
                          transmittal ? QStringLiteral("1") : QStringLiteral("0")});
    // The procedure may answer with a different code from the one proposed, so callers should go
    // on with the returned value. The proposed code is returned only when the procedure sends no
    // row.
    return rs.isEmpty() ? code : rs.integer(QStringLiteral("Code"));
}

void MasterFilesDb::editSignatory(const QString &name, const QString &capacity, int code,
                                  bool active, bool transmittal)
{
    m_conn.call(QStringLiteral("Benevant..Medic_SignatoryEdit"),
                {name.trimmed(), capacity.trimmed(), QString::number(code),
                 active ? QStringLiteral("1") : QStringLiteral("0"),
                 transmittal ? QStringLiteral("1") : QStringLiteral("0")});
}

void MasterFilesDb::deleteSignatory(const QString &code)
{
    m_conn.call(QStringLiteral("Benevant..Medic_SignatoryDelete"), {code.trimmed()});
}

void MasterFilesDb::activateSignatory(const QString &code)
{
    m_conn.call(QStringLiteral("Benevant..Medic_SignatoryUpdate"), {code});
}

db::ResultSet MasterFilesDb::purgeList(const QString &start, const QString &end, int kind,
                                       const QString &lastName)
{
    return m_conn.callQuery(QStringLiteral("Benevant.dbo.Medic_PatientLoadForPurging"),
                            {start, end, QString::number(kind), lastName});
}

void MasterFilesDb::tagForPurging(const QString &idNum, bool tag, const QString &employeeCode)
{
    // The tag flag comes first and the admission number last, which differs from the order of this
    // method's own parameters.
    m_conn.call(QStringLiteral("Benevant..Medic_TagForPurging"),
                {tag ? QStringLiteral("1") : QStringLiteral("0"), employeeCode, idNum});
}

PurgeOutcome MasterFilesDb::purge(const QString &idNum, const QString &employeeCode)
{
    db::Transaction tx(m_conn);
    // Holds the row while the claim goes, so another workstation cannot untag it half-way.
    const int held = m_conn.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET ForPurging = "
                                                   "'1' WHERE IDNum = ? AND ForPurging = '1'"),
                                    {idNum.trimmed()}, QStringLiteral("purge tag"));
    // The update matches only a row already tagged '1' and writes the same value back, so its row
    // count serves as the test. Zero means that the claim is untagged or does not exist, and the
    // purge procedure is then not called.
    if (held == 0)
        return PurgeOutcome::NotTagged;
    m_conn.call(QStringLiteral("Benevant.dbo.Medic_PurgeMarkedPermanently"), {idNum, employeeCode});
    tx.commit();
    return PurgeOutcome::Purged;
}

db::ResultSet MasterFilesDb::list(bool members, const QString &text, int offset, int count)
{
    // Every member type.
    return members ? m_conn.callQuery(QStringLiteral("Benevant..Medic_MembersList"),
                                      {text, QString(), offset, count})
                   : m_conn.callQuery(QStringLiteral("Benevant..Medic_EmployersList"),
                                      {text, offset, count});
}

DeleteOutcome MasterFilesDb::remove(bool members, const QString &number)
{
    const QString source =
        members ? QStringLiteral("delete member") : QStringLiteral("delete employer");
    // True when at least one row carries the number; LIMIT 1 stops the search at the first, since
    // only existence matters.
    auto named = [&](const char *sql) {
        return !m_conn.query(QLatin1String(sql), {number}, source).isEmpty();
    };
    // The reference checks and the delete share one transaction, and the first hit decides the
    // outcome. A member named by both a claim and a Form 1 row is therefore reported as
    // NamedByClaims, and nothing is deleted.
    db::Transaction tx(m_conn);
    if (members) {
        if (named("SELECT 1 FROM Benevant.tbMedPatient WHERE MemberNumber = ? LIMIT 1"))
            return DeleteOutcome::NamedByClaims;
        if (named("SELECT 1 FROM Benevant.tbMedForm1 WHERE MemberNumber = ? LIMIT 1"))
            return DeleteOutcome::NamedByForm1;
    } else {
        if (named("SELECT 1 FROM Benevant.tbMedPatient WHERE EmployerNum = ? LIMIT 1"))
            return DeleteOutcome::NamedByClaims;
        if (named("SELECT 1 FROM Benevant.tbMedMember WHERE EmployerNum = ? LIMIT 1"))
            return DeleteOutcome::NamedByMembers;
    }
    const int n = m_conn.execute(
        members ? QStringLiteral("DELETE FROM Benevant.tbMedMember WHERE MemberNumber = ?")
                : QStringLiteral("DELETE FROM Benevant.tbMedEmployer WHERE EmployerNum = ?"),
        {number}, source);
    tx.commit();
    // Zero deleted rows means that no record had this number by the time of the delete, for
    // instance because another workstation removed it first.
    return n > 0 ? DeleteOutcome::Deleted : DeleteOutcome::Gone;
}

std::optional<QString> MasterFilesDb::soaFooter(const QString &idNum)
{
    return firstText(m_conn.query(
        QStringLiteral("SELECT COALESCE(SOAFooter, '') FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum}, QStringLiteral("statement footnote")));
}

void MasterFilesDb::setSoaFooter(const QString &idNum, const QString &footer)
{
    // Only an existing claim row is changed; an unknown IDNum writes nothing and raises no error
    // here.
    m_conn.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"),
                   {footer, idNum}, QStringLiteral("statement footnote"));
}

db::ResultSet MasterFilesDb::letterFormats()
{
    return m_conn.query(
        QStringLiteral("SELECT code, Description FROM Benevant.tbMedDefaultDocument ORDER BY code"),
        {}, QStringLiteral("letter formats"));
}

std::optional<QString> MasterFilesDb::formatText(const QString &code)
{
    return firstText(m_conn.query(
        QStringLiteral(
            "SELECT COALESCE(Document, '') FROM Benevant.tbMedDefaultDocument WHERE code = ?"),
        {code}, QStringLiteral("letter format")));
}

void MasterFilesDb::saveFormatText(const QString &code, const QString &text)
{
    // This is an update only, so it cannot create a format: `code` has to be one that
    // letterFormats lists.
    m_conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedDefaultDocument SET Document = ? WHERE code = ?"),
        {text, code}, QStringLiteral("letter format"));
}

std::optional<QString> MasterFilesDb::savedLetter(const QString &idNum)
{
    // nullopt tells the caller that no letter is saved for this claim, whereas an empty string is
    // a saved letter without text.
    return firstText(m_conn.query(
        QStringLiteral(
            "SELECT COALESCE(Document, '') FROM Benevant.tbMedLetterOfUnderpaid WHERE Idnum = ?"),
        {idNum}, QStringLiteral("underpayment letter")));
}

void MasterFilesDb::saveLetter(const QString &idNum, const QString &text,
                               const QString &employeeCode)
{
    m_conn.call(QStringLiteral("Benevant..Medic_SaveLetterUnderPayment"),
                {idNum.trimmed(), text, employeeCode});
}

db::ResultSet MasterFilesDb::compensableMedicines()
{
    return m_conn.callQuery(QStringLiteral("Benevant..Medic_ViewCompensableMed"));
}

void MasterFilesDb::generateQualityObjective(const QVector<QDate> &months,
                                             const std::function<void(int)> &done)
{
    db::Transaction tx(m_conn);
    // Clearing belongs inside the transaction: if a later month fails, the commit is not reached
    // and the cleared rows are not lost. An empty `months` still commits the clearing and so
    // leaves the table empty.
    m_conn.call(QStringLiteral("Benevant..MedicRep_ClearQualityObjective"));
    int n = 0;
    for (const QDate &m : months) {
        // The day is always sent as 01, whatever day `m` holds: any date in March goes as 03/01/
        // followed by the four-digit year.
        m_conn.call(QStringLiteral("Benevant..MedicRep_GenerateQualityObjective"),
                    {m.toString(QStringLiteral("MM")) + QStringLiteral("/01/") +
                     m.toString(QStringLiteral("yyyy"))});
        // The callback runs before the commit, so the count it receives is progress and not saved
        // work. An exception thrown from it leaves the loop and skips the commit as well.
        if (done)
            done(++n);
    }
    tx.commit();
}

} // namespace master_files
