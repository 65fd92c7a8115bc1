#include "main_window/MainLookups.h"

#include "app/AppState.h"
#include "app/SettingsLoaders.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

namespace main_window::lookups {

namespace {

bool allDigits(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

// The table that holds an admission number's row: digits an in-patient admission, a
// trailing "B" an out-patient visit, a trailing "D" a direct-filing claim.
QString admissionTable(const QString &idNum)
{
    if (allDigits(idNum))
        return QStringLiteral("Patient_Data.tbPatient");
    if (idNum.size() > 1 && allDigits(idNum.left(idNum.size() - 1))) {
        if (idNum.endsWith(QLatin1Char('B')))
            return QStringLiteral("Patient_Data.tbOutPatient");
        if (idNum.endsWith(QLatin1Char('D')))
            return QStringLiteral("Benevant.tbMedPatient");
    }
    return QString();
}

} // namespace

QString GetAdmissionDate(const QString &idNum)
{
    const QString table = admissionTable(idNum);
    if (table.isEmpty())
        return QString();
    const QString column = table == QLatin1String("Benevant.tbMedPatient") ? QStringLiteral("AdmissionDate")
                                                                            : QStringLiteral("AdmDate");
    const db::ResultSet rs = app::Db().query(
        QStringLiteral("SELECT %1 AS AdmDate FROM %2 WHERE IDNum = ?").arg(column, table), {idNum},
        QStringLiteral("admission date"));
    if (rs.isEmpty() || rs.isNull(QStringLiteral("AdmDate")))
        return QString();
    return db::date::toMdy(rs.date(QStringLiteral("AdmDate")));
}

int GetConfinementCount(const QString &hospNum, const QString &startDate, bool owwa)
{
    const db::ResultSet rs = app::Db().callQuery(owwa ? QStringLiteral("Benevant..Medic_PatientCountConfinementNoticeOWWA")
                                                      : QStringLiteral("Benevant..Medic_PatientCountConfinementNotice"),
                                                 {hospNum, startDate});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPeriod"));
}

QString GetERFlag(const QString &idNum)
{
    const db::ResultSet rs = app::Db().query(
        QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND ERNum IS NOT NULL AND ERNum <> ''"),
        {idNum}, QStringLiteral("ER flag"));
    return rs.isEmpty() ? QString() : QStringLiteral("W/ ER");
}

QString GetPackageName(const QString &idNum)
{
    const QString id = idNum.trimmed();
    const QString table = allDigits(id) ? QStringLiteral("Patient_Data.tbPatient2") : QStringLiteral("Patient_Data.tbOutPatient");
    const db::ResultSet rs = app::Db().query(
        QStringLiteral("SELECT k.Package FROM %1 p JOIN Benevant.tbMedPackage k ON k.PackageID = p.PackageID "
                       "WHERE p.IDNum = ? AND p.PackageID > 1").arg(table),
        {id}, QStringLiteral("package name"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package")).trimmed();
}

bool IsTransmitted(const QString &idNum)
{
    const db::ResultSet rs = app::Db().query(QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                                             {idNum.trimmed()}, QStringLiteral("transmitted"));
    return !rs.isEmpty() && !rs.isNull(QStringLiteral("TransDate"))
           && !rs.text(QStringLiteral("TransDate")).trimmed().isEmpty();
}

QString GetClaimUserID(const QString &idNum)
{
    const db::ResultSet rs = app::Db().query(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual WHERE IDNum = ?"),
                                             {idNum}, QStringLiteral("claim user"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("UserID"));
}

QString GetEmployeeName(const QString &employeeCode)
{
    return app::GetEmployeeName(employeeCode);
}

void LoadServerDate()
{
    app::LoadServerDate();
}

QStringList memberTypeDescriptions()
{
    QStringList out;
    if (const auto &types = app::State().memberTypes) {
        const colMemberTypes &list = types->MemberTypes();
        for (int i = 1; i <= list.Count(); ++i)
            out << list.Item(i).Description;
        return out;
    }
    db::ResultSet rs = app::Db().query(QStringLiteral("SELECT Name FROM Benevant.tbMedType ORDER BY code"), {},
                                       QStringLiteral("member types"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name"));
    return out;
}

QString hospitalNumberOf(const QString &idNum)
{
    bool numeric = false;
    idNum.trimmed().toDouble(&numeric);
    const QString table = numeric ? QStringLiteral("Patient_Data.tbPatient") : QStringLiteral("Patient_Data.tbOutPatient");
    const db::ResultSet rs = app::Db().query(QStringLiteral("SELECT HospNum FROM %1 WHERE IDNum = ?").arg(table), {idNum},
                                             QStringLiteral("hospital number"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("HospNum"));
}

QString GetPTB(const QString &idNum)
{
    const db::ResultSet rs = app::Db().query(QStringLiteral("SELECT isPTB FROM Benevant.tbMedActual WHERE IDNum = ?"),
                                             {idNum}, QStringLiteral("PTB answer"));
    if (rs.isEmpty())
        return QString();
    return rs.text(QStringLiteral("isPTB"), QStringLiteral("Y"));
}

} // namespace main_window::lookups
