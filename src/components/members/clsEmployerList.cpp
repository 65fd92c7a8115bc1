#include "components/members/clsEmployerList.h"

#include "components/common/ComponentConnection.h"
#include "components/common/ComponentPickList.h"

#include "platform/db/DbError.h"
#include "platform/db/SearchText.h"

clsEmployerList::clsEmployerList() = default;
clsEmployerList::~clsEmployerList() = default;

bool clsEmployerList::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Benevant.tbMedEmployer")},
        QStringLiteral(
            "SELECT EmployerNum, EmployerName, Address FROM Benevant.tbMedEmployer LIMIT 1"));
    return m_conn != nullptr;
}

db::ResultSet clsEmployerList::Employers(const QString &typed) const
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("clsEmployerList"),
                          QStringLiteral("The employer list is not connected."));
    return db::search::prefixRows(
        *m_conn,
        QStringLiteral("SELECT EmployerNum AS \"Employer #\", EmployerName AS \"Name of Employer\" "
                       "FROM Benevant.tbMedEmployer"),
        {QStringLiteral("EmployerNum"), QStringLiteral("EmployerName")}, QStringLiteral("2, 1"),
        typed, QStringLiteral("employer list"));
}

QString clsEmployerList::ShowList(QWidget *parent) const
{
    ComponentPickList list(
        QStringLiteral("frmEmployerList"), QStringLiteral("Employer List"),
        {QStringLiteral("<Employer #|<Name of Employer"), 1800, 5200},
        [this](const QString &typed) { return Employers(typed); }, parent);
    return showPickList(list, QString());
}
