#include "main_window/MainLookups.h"

#include "app/AppState.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/Connection.h"

namespace main_window::lookups {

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
