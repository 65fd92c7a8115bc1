/*
 * Fills the program-wide HospitalSettings, and a few fields of State(), from the database. Two
 * tables drive it: kSources says where a read finds its row, and kFields says which column goes
 * into which member. load() joins them: it collects the columns of one read, runs one query and
 * copies the values through the readInto overload that fits each member's type. A new setting
 * therefore normally takes a member and a kFields row, with no new query code. The server date,
 * the employee name and the start-up check run their own queries.
 */
#include "app/SettingsLoaders.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "platform/db/Connection.h"

#include <variant>

namespace app {

namespace {

// The reads of the settings, one statement each.
enum class Read { PCF, Hospital, EClaims, Flags, HospitalInfo, BuildFile, Phases };

// Where a read finds its row: the first row of a table by its key, or what a procedure
// returns.
struct Source
{
    Read read;
    const char *what; // names the read in an error; a procedure names itself
    const char *from; // the table, or the procedure
    const char *key;  // orders the table's rows; none for a procedure
};

// clang-format off
constexpr Source kSources[] = {
    {Read::PCF,          "hospital PCF",               "Benevant.tbMedHospital",               "HospitalID"},
    {Read::Hospital,     "hospital settings",          "Benevant.tbMedHospital",               "HospitalID"},
    {Read::EClaims,      "electronic-claims settings", "Benevant.tbMedEClaimsSetting",         "SettingID"},
    {Read::Flags,        nullptr,                      "Benevant..Medic_ValidateHospitalInfo", nullptr},
    {Read::HospitalInfo, "hospital information",       "Patient_Data.tbHospitalInfo",          "HospitalID"},
    {Read::BuildFile,    "build-file setting",         "Build_File.tbcoBuildFileSetting",      "SettingID"},
    {Read::Phases,       "hospital phases",            "Benevant.tbMedHospital",               "HospitalID"},
};
// clang-format on

const Source &sourceOf(Read read)
{
    // The search relies on each Read enumerator having its row in kSources. A new enumerator needs
    // one too, because running past the loop is undefined behaviour where Q_UNREACHABLE is only a
    // compiler hint.
    for (const Source &s : kSources)
        if (s.read == read)
            return s;
    Q_UNREACHABLE();
}

// A settings field and the column it copies. The field's type is the kind of read: text,
// flag, date-time, small integer, or money to the cent; a null reads as the kind's default.
using S = HospitalSettings;
using Member = std::variant<QString S::*, bool S::*, QDateTime S::*, qint16 S::*, db::Money S::*>;

// One row ties a column to a member for one read. The column name is spelled out because it can
// differ from the member's: PasswordKeyFile goes into InsurerPasswordKeyFile, and ExportFolder
// into EClaimsExportFolder. Values are fetched by name, so the order of rows within a read does
// not matter.
struct Field
{
    Read read;
    const char *column;
    Member member;
};

// clang-format off
const Field kFields[] = {
    {Read::PCF,          "PCF",                            &S::PCF},

    {Read::Hospital,     "HospitalCode",                   &S::HospitalCode},
    {Read::Hospital,     "ACRFormsImplementationDate",     &S::ACRFormsImplementationDate},
    {Read::Hospital,     "isPart34onEntry",                &S::isPart34onEntry},
    {Read::Hospital,     "isAllowNewTransmital",           &S::isAllowNewTransmital},
    {Read::Hospital,     "isAlloSeniorDiscountVlda",       &S::isAlloSeniorDiscountVlda},
    {Read::Hospital,     "HospitalRegion",                 &S::HospitalRegion},

    {Read::EClaims,      "XMLNumPrefix",                   &S::XMLNumPrefix},
    {Read::EClaims,      "HospitalMailingAddress",         &S::HospitalMailingAddress},
    {Read::EClaims,      "InsurerWebAddress",              &S::InsurerWebAddress},
    {Read::EClaims,      "InsurerUserName",                &S::InsurerUserName},
    {Read::EClaims,      "PasswordKeyFile",                &S::InsurerPasswordKeyFile},
    {Read::EClaims,      "ExportFolder",                   &S::EClaimsExportFolder},

    {Read::Flags,        "Administrator",                  &S::Administrator},
    {Read::Flags,        "AdminTitle",                     &S::AdminTitle},
    {Read::Flags,        "isAllowCashMeds",                &S::isAllowCashMeds},
    {Read::Flags,        "isAllowOperationDate",           &S::isAllowOperationDate},
    {Read::Flags,        "isAllowUpdateSlashingCharges",   &S::isAllowUpdateSlashingCharges},
    {Read::Flags,        "isAllowDistributeSlashing",      &S::isAllowDistributeSlashing},
    {Read::Flags,        "isAllowPrintOutDiagnosis",       &S::isAllowPrintOutDiagnosis},
    {Read::Flags,        "AllowedPrintOutDiagnosis",       &S::AllowedPrintOutDiagnosis},
    {Read::Flags,        "isAllowTentativeTransmittal",    &S::isAllowTentativeTransmittal},
    {Read::Flags,        "isAllowShowElapsedClaims",       &S::isAllowShowElapsedClaims},
    {Read::Flags,        "isAllowShowRTHClaims",           &S::isAllowShowRTHClaims},
    {Read::Flags,        "isAllowMaximize",                &S::isAllowMaximize},
    {Read::Flags,        "isAllowPrintPartV",              &S::isAllowPrintPartV},
    {Read::Flags,        "isAllowUpdateDoctorPF",          &S::isAllowUpdateDoctorPF},
    {Read::Flags,        "isAllowLateSubmission",          &S::isAllowLateSubmission},
    {Read::Flags,        "isAllowTransmittalRefiled",      &S::isAllowTransmittalRefiled},
    {Read::Flags,        "SlashingForm",                   &S::SlashingForm},
    {Read::Flags,        "isAllowSlashing",                &S::isAllowSlashing},
    {Read::Flags,        "isAllowSignatoryUserAccount",    &S::isAllowSignatoryUserAccount},
    {Read::Flags,        "isAllowPatientAutomaticCompute", &S::isAllowPatientAutomaticCompute},
    {Read::Flags,        "isAllowEntryAutomaticCompute",   &S::isAllowEntryAutomaticCompute},
    {Read::Flags,        "isAllowBuildFileNew",            &S::isAllowBuildFileNew},
    {Read::Flags,        "IsAllowIndexNumber",             &S::IsAllowIndexNumber},
    {Read::Flags,        "isAllowDirectAutomaticCompute",  &S::isAllowDirectAutomaticCompute},
    {Read::Flags,        "IsAllowDeleteTransmittal",       &S::IsAllowDeleteTransmittal},
    {Read::Flags,        "IsAllowShowPerformedDate",       &S::IsAllowShowPerformedDate},
    {Read::Flags,        "IsAllowLockedFormsPrinting",     &S::IsAllowLockedFormsPrinting},
    {Read::Flags,        "FormsImplementationDate",        &S::FormsImplementationDate},
    {Read::Flags,        "IsAllowSeparatePart45",          &S::IsAllowSeparatePart45},
    {Read::Flags,        "IsAllowEditPatientDays",         &S::IsAllowEditPatientDays},
    {Read::Flags,        "IsAllowPart23Signatory",         &S::IsAllowPart23Signatory},
    {Read::Flags,        "AccountNum",                     &S::AccountNum},
    {Read::Flags,        "BenefitsImplementationDate",     &S::BenefitsImplementationDate},
    {Read::Flags,        "isAllowNewSearchingCaseRate",    &S::isAllowNewSearchingCaseRate},
    {Read::Flags,        "isallowSplitCaserate",           &S::isallowSplitCaserate},

    {Read::HospitalInfo, "Company",                        &S::Company},
    {Read::HospitalInfo, "Address1",                       &S::Address1},
    {Read::HospitalInfo, "ClientName",                     &S::ClientName},

    {Read::BuildFile,    "isAllowUserVerification",        &S::isAllowUserVerification},

    {Read::Phases,       "ActivatePhase1",                 &S::ActivatePhase1},
    {Read::Phases,       "ActivatePhase1_2",               &S::ActivatePhase1_2},
    {Read::Phases,       "isAllowShowReportDescription",   &S::isAllowShowReportDescription},
};
// clang-format on

void readInto(const db::ResultSet &rs, const QString &column, QString &field)
{
    field = rs.text(column);
}
void readInto(const db::ResultSet &rs, const QString &column, bool &field)
{
    field = rs.flag(column);
}
void readInto(const db::ResultSet &rs, const QString &column, QDateTime &field)
{
    field = rs.dateTime(column);
}
void readInto(const db::ResultSet &rs, const QString &column, qint16 &field)
{
    // The field has 16 bits, so the column's values have to stay within -32768 to 32767.
    field = qint16(rs.integer(column));
}
void readInto(const db::ResultSet &rs, const QString &column, db::Money &field)
{
    // Rounding here means later arithmetic starts from whole cents: a stored 12.346 becomes 12.35.
    field = rs.money(column).rounded(2);
}

// The columns of a table's first row.
db::ResultSet firstRow(db::Connection &c, const char *what, const Source &table,
                       const QStringList &columns)
{
    // Table and column names cannot be bound as parameters, so they are put into the text; they
    // come from constants in this source, and no user input may be passed this way. For Read::PCF
    // the result is SELECT PCF FROM Benevant.tbMedHospital ORDER BY HospitalID LIMIT 1. The
    // ordering makes the choice repeatable: the row with the lowest key is taken when the table
    // holds several.
    return c.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1")
                       .arg(columns.join(QStringLiteral(", ")), QLatin1String(table.from),
                            QLatin1String(table.key)),
                   {}, QLatin1String(what));
}

// Runs the read and copies each of its columns into its field; a read without a row leaves
// every field as it was.
void load(db::Connection &c, Read read)
{
    const Source &source = sourceOf(read);
    QStringList columns;
    // The list shapes the SELECT of a table read. A procedure decides its own columns, so for it
    // the list goes unused and the names matter only in the copy loop below.
    for (const Field &f : kFields)
        if (f.read == read)
            columns << QLatin1String(f.column);
    // A null key marks a procedure. Its null `what` is never turned into a string, because only
    // the table branch uses it.
    const db::ResultSet rs = source.key ? firstRow(c, source.what, source, columns)
                                        : c.callQuery(QLatin1String(source.from));
    // Leaving before Settings() is touched keeps the earlier values, which are the defaults on a
    // first load and the previous load's values on a later one.
    if (rs.rowCount() == 0)
        return;
    HospitalSettings &s = Settings();
    for (const Field &f : kFields) {
        if (f.read != read)
            continue;
        const QString column = QLatin1String(f.column);
        // The lambda is compiled once for each pointer type in Member, and s.*member then selects
        // the readInto overload. The overloads take non-const references, which rule out
        // conversions, so a type added to Member without its own overload does not compile.
        std::visit([&](auto member) { readInto(rs, column, s.*member); }, f.member);
    }
}

} // namespace

void LoadPCF(db::Connection &c) { load(c, Read::PCF); }

void LoadHospitalSettings(db::Connection &c)
{
    // Two queries run here, one after the other. If the second throws, the fields of the first
    // have already been stored.
    load(c, Read::Hospital);
    LoadEClaimsSettings(c);
}

// The values are stored as they are read; XMLNumPrefix is not checked here, so a caller that
// depends on its form has to ask IsValidXMLNumPrefix.
void LoadEClaimsSettings(db::Connection &c) { load(c, Read::EClaims); }

bool IsValidXMLNumPrefix(const QString &prefix)
{
    if (prefix.size() != 6)
        return false;
    // The comparison admits ASCII digits only, whereas QChar::isDigit would also accept the digits
    // of other scripts. "012345" passes with its leading zero; "12345" fails on length and
    // "12-456" on the dash.
    for (const QChar ch : prefix)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

// This read goes through callQuery, as its kSources row has no key. The procedure's result has to
// carry the column names listed under Read::Flags in kFields.
void LoadHospitalFlags(db::Connection &c) { load(c, Read::Flags); }

void LoadServerDate(db::Connection &c)
{
    QDateTime now = c.serverNow();
    // The three-argument QTime has zero milliseconds, so 14:05:09.730 becomes 14:05:09. The
    // fraction is cut off, not rounded, and the date stays as it was.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    State().ServerDate = now;
}

void LoadHospitalInfo(db::Connection &c) { load(c, Read::HospitalInfo); }

void LoadBuildFileSetting(db::Connection &c)
{
    // Set before the query, so the flag is true even when the read throws or finds no row.
    // RequireSupervisor answers with this flag, and while verification is off it does so without
    // opening the sign-in window.
    State().TransactionValidated = true;
    load(c, Read::BuildFile);
}

void LoadHospitalPhases(db::Connection &c) { load(c, Read::Phases); }

QString GetEmployeeName(db::Connection &c, const QString &employeeCode)
{
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT LastName, FirstName FROM Password.tbpasswordmaster WHERE EmployeeID = ?"),
        {employeeCode}, QStringLiteral("employee name"));
    // Stays empty when no employee has the code.
    QString name;
    if (rs.rowCount() > 0)
        name = rs.text(QStringLiteral("LastName")) + QStringLiteral(" , ") +
               rs.text(QStringLiteral("FirstName"));
    // Stored in both cases, so an unknown code also clears the name left by an earlier call.
    State().CurrentUserName = name;
    return name;
}

QStringList MissingHospitalSettings(db::Connection &c)
{
    // These are looked up in the row itself because load() replaces a null with a default, after
    // which a missing date could not be told from the settings alone. The three are checked in
    // tbMedHospital, although load() takes the last two from the flags procedure.
    const QStringList dates = {QStringLiteral("ACRFormsImplementationDate"),
                               QStringLiteral("FormsImplementationDate"),
                               QStringLiteral("BenefitsImplementationDate")};
    const db::ResultSet rs =
        firstRow(c, "hospital settings check", sourceOf(Read::Hospital), dates);
    // Without a row there are no columns to test, so the missing record is reported as the single
    // item.
    if (rs.rowCount() == 0)
        return {QStringLiteral("the hospital settings record (Benevant.tbMedHospital has no row)")};
    QStringList missing;
    for (const QString &column : dates) {
        // Only null counts as missing; a date that is present is not judged further. With
        // FormsImplementationDate alone null, the list holds just that column name.
        if (rs.isNull(column))
            missing << column;
    }
    return missing;
}

// The overloads without a connection fetch Db() anew on each call, so they follow whatever
// connection it gives at that moment.
void LoadPCF() { LoadPCF(Db()); }
void LoadHospitalSettings() { LoadHospitalSettings(Db()); }
void LoadHospitalFlags() { LoadHospitalFlags(Db()); }
void LoadServerDate() { LoadServerDate(Db()); }
void LoadHospitalInfo() { LoadHospitalInfo(Db()); }
void LoadBuildFileSetting() { LoadBuildFileSetting(Db()); }
void LoadHospitalPhases() { LoadHospitalPhases(Db()); }
QString GetEmployeeName(const QString &employeeCode) { return GetEmployeeName(Db(), employeeCode); }

} // namespace app
